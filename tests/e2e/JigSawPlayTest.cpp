// The jigsaws in the real game, headless. The sixth mission's jigsaw, entered from a save that
// places the player in it: its help closed, every piece picked up where the deal put it, turned
// upright and carried home, the win and the place game that follows. The final jigsaw after the
// last mission: left with half its pieces home, started again from its beginning, then solved,
// handing over to the final puzzle. The runs fix the seed of the game's starts, so the deal is
// known beforehand: dealt here by the game's own nodes from the game's archive with the same
// level and seed. Frames are read back at each step and the save file after each run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JigSawPieces.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelFinalJigSawGame.h"
#include "qelJigSawGame.h"

namespace {

constexpr int kMission = 6;
constexpr uint32_t kSeed = 20261219;

using Move = JigSawPieces::Move;

class JigSawInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override { fixRandomSeed(kSeed); }

    // Whether every piece of the moves has left the place it was dealt to between the frames.
    static bool pickedUp(const RgbaPixels &before, const RgbaPixels &after, const std::vector<Move> &moves) {
        for (const Move &move : moves)
            if (!changedAround(before, after, move.pick.x, move.pick.y)) return false;
        return true;
    }
};

// The mission's jigsaw solved piece by piece: each piece home where it belongs, the place game
// next, the pieces scored.
TEST_F(JigSawInTheGame, EveryPieceCarriedHomeWinsTheJigsawAndThePlaceGameFollows) {
    const StageRow level = missionLevels().at(kMission - 1).back();
    const std::vector<Move> moves = JigSawPieces::dealt<qelJigSawGame>(osToUtf16(level.at("minigame")), nullptr,
                                                                       osToUtf16(level.at("location")), kSeed);
    ASSERT_GE(moves.size(), 2u);
    for (const Move &move : moves) ASSERT_GE(move.pick.x, 0) << "a piece without paint left of the tray";
    PlayerSave().inMiniGame(kMission).writeTo(home);

    RouteScript route =
        toPlay(JigSawPieces::kHelpFrames, JigSawPieces::kDoorsFrames, capture("help.png"), capture("start.png"));
    const std::vector<Move> first(moves.begin(), moves.begin() + long(moves.size() / 2));
    const std::vector<Move> rest(moves.begin() + long(moves.size() / 2), moves.end());
    JigSawPieces::place(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("middle.png"));
    JigSawPieces::place(route, rest);
    route.after(JigSawPieces::kEndFrames).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png"), middle = frameOf("middle.png");
    ASSERT_TRUE(help.loaded() && start.loaded() && middle.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    EXPECT_FALSE(showsDialogFrame(start)) << "the help closed";
    EXPECT_TRUE(pickedUp(start, middle, first)) << "the first half of the pieces carried off";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    EXPECT_EQ(attribute(file, "isminigame"), "false");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "true") << "in the place game";
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the pieces scored";
}

// The final jigsaw left with half its pieces home starts again from its beginning (the same
// deal, as the seed is the same, and nothing home), and solved it hands over to the final
// puzzle.
TEST_F(JigSawInTheGame, TheFinalJigSawLeftHalfwayStartsAgainAndSolvedHandsOverToTheFinalPuzzle) {
    const std::vector<Move> moves =
        JigSawPieces::dealt<qelFinalJigSawGame>(u"jigsaw.fjs", u"finaljswgamepuzzle", {}, kSeed);
    ASSERT_GE(moves.size(), 2u);
    for (const Move &move : moves) ASSERT_GE(move.pick.x, 0) << "a piece without paint left of the tray";
    PlayerSave().atFinalStage(PlayerSave::FinalStage::kJigsaw).firstTimeFlagsCleared().writeTo(home);
    const std::vector<Move> half(moves.begin(), moves.begin() + long(moves.size() / 2));

    RouteScript left;
    left.adventure().after(JigSawPieces::kFinalFrames).move(kAwayX, kAwayY).after(1).capture(capture("start.png"));
    JigSawPieces::place(left, half);
    left.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("left", left);
    const std::string leftSave = save();

    RouteScript again;
    again.adventure().after(JigSawPieces::kFinalFrames).move(kAwayX, kAwayY).after(1).capture(capture("again.png"));
    JigSawPieces::place(again, moves);
    again.move(kAwayX, kAwayY).after(1).capture(capture("solved.png"));
    again.after(JigSawPieces::kFinalEndFrames).quit();
    play("again", again);

    const RgbaPixels start = frameOf("start.png"), halfway = frameOf("left.png"), restart = frameOf("again.png"),
                     solved = frameOf("solved.png");
    ASSERT_TRUE(start.loaded() && halfway.loaded() && restart.loaded() && solved.loaded());
    EXPECT_TRUE(pickedUp(start, halfway, half)) << "half the pieces carried off before the window closed";
    // Below the device panel's bar and left of the tray: the pieces and the picture they cover.
    EXPECT_EQ(changes(start, restart, ScreenRect{0, 48, JigSawPieces::kTrayLeft, 720}), 0)
        << "the same deal, nothing home";
    EXPECT_TRUE(pickedUp(restart, solved, moves)) << "every piece carried off";
    EXPECT_EQ(attribute(leftSave, "isfinaljigsaw"), "true");
    EXPECT_EQ(attribute(leftSave, "isfinalpuzzle"), "false");
    const std::string file = save();
    EXPECT_EQ(attribute(file, "isfinaljigsaw"), "false");
    EXPECT_EQ(attribute(file, "isfinalpuzzle"), "true") << "handed over to the final puzzle";
}

}  // namespace
