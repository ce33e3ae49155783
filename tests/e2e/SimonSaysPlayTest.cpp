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
#include "StageFiles.h"
#include "qelRandomSource.h"
#include "qelSimonSaysGame.h"
#include "qelSimonSaysRules.h"
#include "xuiRandom.h"

namespace {

constexpr int kMission = 7;
constexpr uint32_t kSeed = 20261219;
constexpr double kFramesPerSecond = 1.0 / 0.033;
// From the adventure button to the help dialog over the faded-in screen.
constexpr int kHelpFrames = 150;
// Between two pads clicked back: a pad's light takes 0.7 s, a pad is not clicked while lit.
constexpr int kPadFrames = 25;
// Slack after a round is shown, and after the last round for the end and the next game.
constexpr int kSlackFrames = 30;
constexpr int kEndFrames = 150;

int frames(double seconds) { return int(seconds * kFramesPerSecond + 0.5); }

// The level's pads (their centres, in order) and the game's timing, as the staged data has them.
struct Board {
    std::vector<ScreenRect> pads;
    ScreenRect meter;
    int firstLength = 0;
    int rounds = 0;
    double createDelay = 0, playDelay = 0, between = 0, lit = 0;

    // The frames a round of that length takes from the start of its delay until the player's
    // turn: the delay before it is built, then each pad lit in turn.
    int roundFrames(double delay, int length) const { return frames(delay + playDelay + (length - 1) * between + lit); }
};

Board boardOf(const StageRow &level) {
    Board board;
    const std::string file = level.at("minigame");
    for (const StageRow &pad : tableRows(file, "qz:simonsaysgameobject"))
        board.pads.push_back(
            {std::stoi(pad.at("x")), std::stoi(pad.at("y")), std::stoi(pad.at("w")), std::stoi(pad.at("h"))});
    board.firstLength = std::stoi(elementById(file, "simonpads").at("startingsequencelength"));
    const StageRow meter = elementById(file, "simonmeter");
    board.meter = {std::stoi(meter.at("x")), std::stoi(meter.at("y")), std::stoi(meter.at("framew")),
                   std::stoi(meter.at("frameh"))};
    const StageRow game = elementById("envs.kqe", "simonsaysgame");
    board.rounds = std::stoi(game.at("numrounds"));
    board.createDelay = std::stod(game.at("createdelaytime"));
    board.playDelay = std::stod(game.at("playdelaytime"));
    board.between = std::stod(game.at("periodbetweenanim"));
    board.lit = std::stod(game.at("animperiod"));
    return board;
}

// The pads of each round under the seed: the game draws a whole new sequence for each round,
// one pad longer than the last.
std::vector<std::vector<int32_t>> roundsOf(const Board &board) {
    std::vector<std::vector<int32_t>> rounds;
    xuiRandomSeed(kSeed);
    for (int round = 0; round < board.rounds; ++round)
        rounds.push_back(qelSimonSaysRules::buildSequence(board.firstLength + round, int32_t(board.pads.size()),
                                                          qelRandomSource::engine()));
    return rounds;
}

class SimonSaysInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override { fixRandomSeed(kSeed); }
};

// Every round clicked back in its order wins the game: the meter fills round by round, and the
// spot the difference follows.
TEST_F(SimonSaysInTheGame, EveryRoundClickedBackWinsTheGameAndSpotTheDifferenceFollows) {
    const StageRow level = missionLevels().at(kMission - 1).back();
    const Board board = boardOf(level);
    ASSERT_GE(board.pads.size(), 2u);
    ASSERT_GT(board.rounds, 0);
    const std::vector<std::vector<int32_t>> rounds = roundsOf(board);
    PlayerSave().inMiniGame(kMission).writeTo(home);

    // The help closed, the first round is shown; each round answered, the next is built after the
    // correct dialog's delay and shown.
    RouteScript route = toPlay(kHelpFrames, board.roundFrames(board.createDelay, board.firstLength) + kSlackFrames,
                               capture("help.png"), capture("start.png"));
    for (size_t round = 0; round < rounds.size(); ++round) {
        for (const int32_t pad : rounds[round]) route.click(board.pads.at(size_t(pad))).after(kPadFrames);
        route.move(kAwayX, kAwayY).after(1).capture(capture("round" + std::to_string(round + 1) + ".png"));
        if (round + 1 < rounds.size())
            route.after(board.roundFrames(qelSimonSaysGame::kNextRoundDelay, int(rounds[round + 1].size())) +
                        kSlackFrames);
    }
    route.after(kEndFrames).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png");
    ASSERT_TRUE(help.loaded() && start.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    RgbaPixels before = start;
    for (size_t round = 0; round < rounds.size(); ++round) {
        const RgbaPixels after = frameOf("round" + std::to_string(round + 1) + ".png");
        ASSERT_TRUE(after.loaded());
        EXPECT_GT(changes(before, after, board.meter), 0) << "the meter after round " << round + 1;
        before = after;
    }
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    EXPECT_EQ(attribute(file, "isminigame"), "false");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "true") << "in spot the difference";
}

}  // namespace
