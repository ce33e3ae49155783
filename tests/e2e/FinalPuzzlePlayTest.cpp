// The final stages in the real game, headless, from a save after the last mission: the final
// jigsaw's help, shown every time with the clock waiting, and the jigsaw solved, then the final puzzle's block puzzle
// behind its doors, its knights and help, its four stages each solved by flicks, the end-mission dialog and from its
// button the main menu, with the story restarted in the save. And the final puzzle left in the middle: the next start
// goes back to the final jigsaw, and once that is solved the final puzzle starts again at its
// first stage. The jigsaw's deal is known beforehand (the runs fix the seed); the stages have no
// deal and are laid out here by the game's own nodes from the game's archive.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FinalPuzzleFlicks.h"
#include "JigSawPieces.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "qelFinalJigSawGame.h"

namespace {

constexpr uint32_t kSeed = 20261219;
// From the end-mission dialog's button to the main menu.
constexpr int kMenuFrames = 120;
// The final puzzle's board.
const ScreenRect kBoard{287, 159, 450, 450};
// The device panel's clock, and a wait of more than a second of it.
const ScreenRect kClock{880, 692, 118, 48};
constexpr int kHelpWaitFrames = 45;

class FinalStagesInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override {
        fixRandomSeed(kSeed);
        jigsaw = JigSawPieces::dealt<qelFinalJigSawGame>(u"jigsaw.fjs", u"finaljswgamepuzzle", {}, kSeed);
        ASSERT_GE(jigsaw.size(), 2u);
        ASSERT_EQ(flicks.stages(), qelFinalBlockPuzzleGame::kStages);
        for (int stage = 1; stage <= flicks.stages(); ++stage) ASSERT_FALSE(flicks.flicks(stage).empty());
        PlayerSave().atFinalStage(PlayerSave::FinalStage::kPuzzle).firstTimeFlagsCleared().writeTo(home);
    }

    // From the launch: the adventure button, the final jigsaw's help captured twice a while apart
    // and closed, the jigsaw's first frame captured, the jigsaw solved, and the final puzzle's
    // help closed.
    RouteScript toFinalPuzzle(const std::string &jigsawFrame) const {
        RouteScript route;
        route.adventure().after(JigSawPieces::kFinalFrames).capture(capture("jigsawhelp.png"));
        route.after(kHelpWaitFrames).capture(capture("jigsawhelplater.png")).dialogOk();
        route.after(1).move(kAwayX, kAwayY).after(1).capture(jigsawFrame);
        JigSawPieces::place(route, jigsaw);
        route.after(JigSawPieces::kFinalEndFrames + FinalPuzzleFlicks::kIntroFrames)
            .capture(capture("help.png"))
            .dialogOk();
        return route.after(FinalPuzzleFlicks::kPlayFrames);
    }
    // The stage's first frame captured with the pointer away, then its flicks and the wait for
    // the next stage.
    void playStage(RouteScript &route, int stage, const std::string &frame) const {
        route.move(kAwayX, kAwayY).after(1).capture(frame);
        flicks.write(route, stage);
        route.after(stage < flicks.stages() ? FinalPuzzleFlicks::kStageFrames : FinalPuzzleFlicks::kEndFrames);
    }

    std::vector<JigSawPieces::Move> jigsaw;
    const FinalPuzzleFlicks flicks = FinalPuzzleFlicks::ofLevel(u"finalpuzzle.kql");
};

// The four stages in order, each a new board; after the fourth the end-mission dialog, and its
// button leads to the main menu with the story restarted: mission 1, level 1, the restart to
// be asked at the next adventure and both unlimited modes open.
TEST_F(FinalStagesInTheGame, FourStagesSolvedEndTheGameAndRestartTheStory) {
    RouteScript route = toFinalPuzzle(capture("jigsaw.png"));
    std::vector<std::string> stages;
    for (int stage = 1; stage <= flicks.stages(); ++stage) {
        stages.push_back("stage" + std::to_string(stage) + ".png");
        playStage(route, stage, capture(stages.back()));
    }
    route.capture(capture("end.png")).dialogOk().after(kMenuFrames).capture(capture("menu.png")).quit();
    play("end", route);

    const RgbaPixels jigsawHelp = frameOf("jigsawhelp.png"), jigsawHelpLater = frameOf("jigsawhelplater.png");
    ASSERT_TRUE(jigsawHelp.loaded() && jigsawHelpLater.loaded());
    EXPECT_TRUE(showsDialogFrame(jigsawHelp)) << "the final jigsaw's help";
    EXPECT_EQ(changes(jigsawHelp, jigsawHelpLater, kClock), 0) << "the clock waits while the help is up";
    EXPECT_FALSE(showsDialogFrame(frameOf("jigsaw.png"))) << "the final jigsaw's help closed";
    EXPECT_TRUE(showsDialogFrame(frameOf("help.png"))) << "the final puzzle's help";
    for (size_t n = 0; n < stages.size(); ++n) {
        const RgbaPixels shown = frameOf(stages[n]);
        ASSERT_TRUE(shown.loaded());
        EXPECT_FALSE(showsDialogFrame(shown)) << stages[n] << ": nothing over the board";
        if (n > 0) {
            EXPECT_GT(changes(frameOf(stages[n - 1]), shown, kBoard), 0) << stages[n] << ": a new board";
        }
    }
    EXPECT_TRUE(showsDialogFrame(frameOf("end.png"))) << "the end-mission dialog";
    const RgbaPixels menu = frameOf("menu.png"), menuBack = loadPng(kStage + "art/title_back.png");
    ASSERT_TRUE(menu.loaded() && menuBack.loaded());
    EXPECT_FALSE(showsDialogFrame(menu)) << "the dialog closed";
    for (const auto &[x, y] : {std::pair(60, 300), std::pair(960, 600), std::pair(200, 740)})
        EXPECT_TRUE(showsPicture(menu, menuBack, x, y)) << "the main menu at " << x << "," << y;
    const std::string file = save();
    const std::pair<const char *, const char *> restarted[] = {
        {"mission", "1"},
        {"level", "1"},
        {"score", "0"},
        {"isgamerestarted", "true"},
        {"isunlimitedsafunlocked", "true"},
        {"isunlimitedbonusunlocked", "true"},
        {"isfinaljigsaw", "false"},
        {"isfinalpuzzle", "false"},
        {"finalpuzzle", "stage1"},
        {"isfirsttimerestartgame", "true"},
        {"gamesplayed", "1"},
    };
    for (const auto &[name, value] : restarted) EXPECT_EQ(attribute(file, name), value) << name;
}

// The window closed in the second stage: the save stands in the final puzzle, yet the next start
// goes back to the final jigsaw, dealt as before with nothing home; solved again, it hands over
// to the final puzzle at its first stage.
TEST_F(FinalStagesInTheGame, LeftInTheMiddleGoesBackToTheJigsawThenTheFirstStage) {
    RouteScript left = toFinalPuzzle(capture("jigsaw.png"));
    playStage(left, 1, capture("stage1.png"));
    left.move(kAwayX, kAwayY).after(1).capture(capture("stage2.png")).quit();
    play("left", left);
    const std::string leftSave = save();

    RouteScript again = toFinalPuzzle(capture("jigsawagain.png"));
    again.move(kAwayX, kAwayY).after(1).capture(capture("again.png")).quit();
    play("again", again);

    EXPECT_EQ(attribute(leftSave, "isfinalpuzzle"), "true");
    EXPECT_EQ(attribute(leftSave, "isfinaljigsaw"), "false");
    const RgbaPixels jigsawFrame = frameOf("jigsaw.png"), jigsawAgain = frameOf("jigsawagain.png");
    const RgbaPixels first = frameOf("stage1.png"), second = frameOf("stage2.png"), restart = frameOf("again.png");
    ASSERT_TRUE(jigsawFrame.loaded() && jigsawAgain.loaded() && first.loaded() && second.loaded() && restart.loaded());
    // Below the device panel's bar and left of the tray: the pieces and the picture they cover.
    EXPECT_EQ(changes(jigsawFrame, jigsawAgain, ScreenRect{0, 48, JigSawPieces::kTrayLeft, 720}), 0)
        << "the final jigsaw again, the same deal, nothing home";
    EXPECT_GT(changes(first, second, kBoard), 0) << "the second stage's board";
    EXPECT_EQ(changes(first, restart, kBoard), 0) << "the first stage's board again";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "isfinalpuzzle"), "true");
    EXPECT_EQ(attribute(file, "isfinaljigsaw"), "false");
}

}  // namespace
