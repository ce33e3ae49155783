// The jigsaws in the real game, headless. The sixth mission's jigsaw, entered from a save that
// places the player in it: its help closed, every piece picked up where the deal put it, turned
// upright and carried home, the win and the place game that follows. The final jigsaw after the
// last mission: left with half its pieces home, started again from its beginning, then solved,
// handing over to the final puzzle; and lost to its clock with half its pieces home, played
// again with those still home. The runs fix the seed of the game's starts, so the deal is known
// beforehand: dealt here by the game's own nodes from the game's archive with the same level and
// seed. Frames are read back at each step and the save file after each run.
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
#include "qelScoringTable.h"

namespace {

constexpr int kMission = 6;
constexpr uint32_t kSeed = 20261219;
// The final jigsaw's level and the placeholder its board takes.
constexpr const char16_t *kFinalLevel = u"jigsaw.fjs";
constexpr const char16_t *kFinalBoard = u"finaljswgamepuzzle";
// The final jigsaw's clock: its limit, and its warning dialog that long before the end; a frame
// is 33 ms of the game's time. The clock starts with the adventure button and stands while a
// dialog is open; the dialogs are clicked a second after they open.
constexpr double kClockSeconds = 1800.0, kWarningSeconds = 180.0, kFrameSeconds = 0.033;
constexpr int kOpenFrames = 30;
// From the loss dialog's OK to the final jigsaw faded in again.
constexpr int kRestartFrames = 60;

// The frames the clock takes to run that long.
constexpr int clockFrames(double seconds) { return int(seconds / kFrameSeconds) + 1; }

using Move = JigSawPieces::Move;

class JigSawInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override { fixRandomSeed(kSeed); }

    // The final jigsaw entered from the adventure, its help closed with OK and the pointer moved
    // away, its first frame captured.
    RouteScript finalJigsawShown(const std::string &shot) const {
        RouteScript route;
        route.adventure()
            .after(JigSawPieces::kFinalFrames)
            .dialogOk()
            .after(1)
            .move(kAwayX, kAwayY)
            .after(1)
            .capture(capture(shot));
        return route;
    }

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
    expectInSceneGame(file, "in the place game");
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the pieces scored";
}

// The final jigsaw left with half its pieces home starts again from its beginning (the same
// deal, as the seed is the same, and nothing home), and solved it hands over to the final
// puzzle.
TEST_F(JigSawInTheGame, TheFinalJigSawLeftHalfwayStartsAgainAndSolvedHandsOverToTheFinalPuzzle) {
    const std::vector<Move> moves = JigSawPieces::dealt<qelFinalJigSawGame>(kFinalLevel, kFinalBoard, {}, kSeed);
    ASSERT_GE(moves.size(), 2u);
    for (const Move &move : moves) ASSERT_GE(move.pick.x, 0) << "a piece without paint left of the tray";
    PlayerSave().atFinalStage(PlayerSave::FinalStage::kJigsaw).firstTimeFlagsCleared().writeTo(home);
    const std::vector<Move> half(moves.begin(), moves.begin() + long(moves.size() / 2));

    RouteScript left = finalJigsawShown("start.png");
    JigSawPieces::place(left, half);
    left.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("left", left);
    const std::string leftSave = save();

    RouteScript again = finalJigsawShown("again.png");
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

// The final jigsaw lost to its clock with half its pieces home: the loss dialog's OK starts it
// again with those pieces still home and the others dealt anew, where the player picks them up
// and carries them home; the clock and the score begin again from the jigsaw's start.
TEST_F(JigSawInTheGame, TheFinalJigSawLostToItsClockStartsAgainWithThePlacedPiecesStillHome) {
    const std::vector<Move> moves = JigSawPieces::dealt<qelFinalJigSawGame>(kFinalLevel, kFinalBoard, {}, kSeed);
    ASSERT_GE(moves.size(), 3u);
    const size_t placed = moves.size() / 2;
    const std::vector<Move> first(moves.begin(), moves.begin() + long(placed));
    const std::vector<Move> again =
        JigSawPieces::dealtAgain<qelFinalJigSawGame>(kFinalLevel, kFinalBoard, {}, kSeed, placed);
    ASSERT_EQ(again.size(), moves.size() - placed);
    for (const Move &move : again) ASSERT_GE(move.pick.x, 0) << "a piece without paint left of the tray";
    // All but the last: the jigsaw stays unsolved.
    const std::vector<Move> carried(again.begin(), again.end() - 1);
    PlayerSave().atFinalStage(PlayerSave::FinalStage::kJigsaw).firstTimeFlagsCleared().writeTo(home);

    RouteScript route = finalJigsawShown("start.png");
    JigSawPieces::place(route, first);
    // Once the placed pieces' score pop-ups have risen off them.
    constexpr int kPopupRiseFrames = 30;
    route.move(kAwayX, kAwayY).after(kPopupRiseFrames).capture(capture("placed.png"));
    // The clock waits under the final jigsaw's help until its OK.
    route
        .at(RouteScript::kMenuFrame + JigSawPieces::kFinalFrames + clockFrames(kClockSeconds - kWarningSeconds) +
            kOpenFrames)
        .capture(capture("warning.png"))
        .dialogOk();
    route.after(clockFrames(kWarningSeconds) - kOpenFrames).capture(capture("running.png"));
    route.after(2 * kOpenFrames).capture(capture("lost.png")).dialogOk();
    route.after(kRestartFrames).capture(capture("restarthelp.png")).dialogOk();
    route.after(1).move(kAwayX, kAwayY).after(1).capture(capture("restarted.png"));
    JigSawPieces::place(route, carried);
    route.move(kAwayX, kAwayY).after(1).capture(capture("carried.png")).quit();
    play("lost", route);

    const RgbaPixels start = frameOf("start.png"), before = frameOf("placed.png"), warning = frameOf("warning.png"),
                     running = frameOf("running.png"), lost = frameOf("lost.png"), restarted = frameOf("restarted.png"),
                     after = frameOf("carried.png");
    ASSERT_TRUE(start.loaded() && before.loaded() && warning.loaded() && running.loaded() && lost.loaded() &&
                restarted.loaded() && after.loaded());
    EXPECT_TRUE(showsDialogFrame(warning)) << "the clock's warning";
    EXPECT_FALSE(showsDialogFrame(running)) << "the clock still running a second before its end";
    EXPECT_TRUE(showsDialogFrame(lost)) << "the jigsaw lost at the clock's end";
    EXPECT_TRUE(showsDialogFrame(frameOf("restarthelp.png"))) << "the final jigsaw's help again";
    EXPECT_FALSE(showsDialogFrame(restarted)) << "the loss dialog closed";
    for (const Move &move : first)
        EXPECT_TRUE(changedAround(start, restarted, move.home.x, move.home.y) &&
                    !changedAround(before, restarted, move.home.x, move.home.y))
            << "a piece placed before the loss still home at " << move.home.x << "," << move.home.y;
    for (const Move &move : again)
        EXPECT_FALSE(changedAround(start, restarted, move.home.x, move.home.y))
            << "a loose piece's place still empty at " << move.home.x << "," << move.home.y;
    EXPECT_TRUE(pickedUp(restarted, after, carried)) << "the pieces picked up where the new deal put them";
    for (const Move &move : carried)
        EXPECT_TRUE(changedAround(restarted, after, move.home.x, move.home.y))
            << "a piece of the new deal carried home to " << move.home.x << "," << move.home.y;

    const std::string file = save();
    EXPECT_EQ(attribute(file, "isfinaljigsaw"), "true");
    EXPECT_EQ(attribute(file, "isfinalpuzzle"), "false");
    EXPECT_LT(std::stod(attribute(file, "leveltime")), kWarningSeconds) << "the clock started again";
    // The score kept by the panel back at the save's score (0), then the carried pieces', each
    // with at most its speed bonus: the pieces placed before the loss count no more.
    qelScoringTable scoring;
    ASSERT_TRUE(scoring.load(u"scoring.xml"));
    const int levelScore = std::stoi(attribute(file, "levelscore")), count = int(carried.size());
    EXPECT_GE(levelScore, count * scoring[qelScoringTable::kJigsawPieceInPlace]);
    EXPECT_LE(levelScore,
              count * (scoring[qelScoringTable::kJigsawPieceInPlace] + scoring[qelScoringTable::kJigsawSpeedBonus]));
}

}  // namespace
