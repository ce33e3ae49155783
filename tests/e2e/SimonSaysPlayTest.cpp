// Simon says in the real game, headless, as the seventh mission's mini-game, entered from a save
// that places the player in it. The runs fix the seed of the game's starts, so the pads each
// round lights are known beforehand: drawn here by the game's own rules with the same seed, round
// after round. Its help closed, each round's pads clicked back in their order once the game has
// shown them, the win and the spot the difference that follows. Frames are read back at each
// step and the save file after the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "SimonSaysBoard.h"
#include "StageFiles.h"

namespace {

constexpr int kMission = 7;
constexpr uint32_t kSeed = 20261219;

class SimonSaysInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override { fixRandomSeed(kSeed); }
};

// Every round clicked back in its order wins the game: the meter fills round by round, and the
// spot the difference follows.
TEST_F(SimonSaysInTheGame, EveryRoundClickedBackWinsTheGameAndSpotTheDifferenceFollows) {
    const StageRow level = missionLevels().at(kMission - 1).back();
    const SimonSaysBoard board(level);
    ASSERT_GE(board.pads(), 2u);
    ASSERT_GT(board.rounds(), 0);
    const std::vector<std::vector<int32_t>> rounds = board.roundsOf(kSeed);
    PlayerSave().inMiniGame(kMission).writeTo(home);

    // The help closed, the first round is shown; each round answered, the next is built after the
    // correct dialog's delay and shown.
    RouteScript route =
        toPlay(SimonSaysBoard::kHelpFrames, board.firstRoundFrames(), capture("help.png"), capture("start.png"));
    for (size_t round = 0; round < rounds.size(); ++round) {
        board.answer(route, rounds[round]);
        route.move(kAwayX, kAwayY).after(1).capture(capture("round" + std::to_string(round + 1) + ".png"));
        if (round + 1 < rounds.size()) board.awaitRound(route, rounds[round + 1].size());
    }
    route.after(SimonSaysBoard::kEndFrames).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png");
    ASSERT_TRUE(help.loaded() && start.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    RgbaPixels before = start;
    for (size_t round = 0; round < rounds.size(); ++round) {
        const RgbaPixels after = frameOf("round" + std::to_string(round + 1) + ".png");
        ASSERT_TRUE(after.loaded());
        EXPECT_GT(changes(before, after, board.meter()), 0) << "the meter after round " << round + 1;
        before = after;
    }
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    expectInSceneGame(file, "in spot the difference");
}

}  // namespace
