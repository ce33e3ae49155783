// The block puzzle of the eleventh mission in the real game, headless, entered from a save that
// places the player in it: its help closed, the blocks dragged out of the key block's way, the
// key block dragged out through the exit, the location's picture revealed and the mission's spot
// the difference after. The level has no random deal: it is laid out here by the game's own
// nodes from the game's archive, and a search over the game's rules finds the moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BlockPuzzleMoves.h"
#include "DemoLevelScreen.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelBlockPuzzleDescriptor.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleNumbers.h"

namespace {

constexpr int kMission = 11;
// From the adventure button to the puzzle's help dialog over its faded-in screen, and from its OK
// to the doors open.
constexpr int kHelpFrames = 150;
constexpr int kDoorsFrames = 60;
// After the key block's exit: the check mark (1 s), the dissolve (1 s) and the next screen.
constexpr int kRevealFrames = 10, kReveals = 8;
constexpr int kEndFrames = 150;
// Where the game lays the location's picture under the grid.
constexpr int kPictureX = 212, kPictureY = 120;

// The grid of blocks over the location's picture.
const ScreenRect kGrid{kPictureX, kPictureY, 600, 450};

class BlockPuzzleInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override {
        ASSERT_EQ(level.at("minigame"), "levels/blocks1.bpg");
        DemoLevelScreen<qelBlockPuzzleGame, qelBlockPuzzleDescriptor> screen(osToUtf16(level.at("minigame")).c_str(),
                                                                             kKindBlockPuzzleGameBoard);
        qelBlockPuzzleGame *game = screen.game();
        ASSERT_TRUE(game);
        game->setLevelBoard(screen.board());
        game->start(osToUtf16(level.at("location")));
        moves = std::make_unique<BlockPuzzleMoves>(*game);
        game->setLevelBoard(nullptr);
        ASSERT_GE(moves->moves().size(), 2u) << "a level that takes thought, and can be won";
        PlayerSave().inMiniGame(kMission).writeTo(home);
    }

    RouteScript toPuzzle(const std::string &start) const {
        return toPlay(kHelpFrames, kDoorsFrames, capture("help.png"), capture(start));
    }

    const StageRow level = missionLevels().at(kMission - 1).back();
    std::unique_ptr<BlockPuzzleMoves> moves;
};

// Whether the frame shows the location's picture at its points across the grid, but for the
// check mark in the middle.
bool showsLocation(const RgbaPixels &frame, const RgbaPixels &picture) {
    int shown = 0, points = 0;
    for (int y = 20; y < picture.height; y += 60)
        for (int x = 20; x < picture.width; x += 60, ++points)
            shown += near(frame.at(kPictureX + x, kPictureY + y), picture.at(x, y), 8);
    return shown * 10 >= points * 8;
}

// Every block dragged where the search puts it and the key block out through the exit win the
// puzzle: the blocks leave their cells, the picture stands whole, the mission goes on to its
// spot the difference.
TEST_F(BlockPuzzleInTheGame, TheKeyBlockDraggedOutWinsAndSpotTheDifferenceFollows) {
    const RgbaPixels picture = loadPng(kStage + "art/minigame/minigame_" + level.at("location") + ".png");
    ASSERT_TRUE(picture.loaded());
    RouteScript route = toPuzzle("start.png");
    moves->write(route);
    route.move(kAwayX, kAwayY).after(1).capture(capture("freed.png"));
    moves->writeKeyExit(route);
    std::vector<std::string> reveals;
    for (int n = 0; n < kReveals; ++n) {
        reveals.push_back("reveal" + std::to_string(n) + ".png");
        route.after(kRevealFrames).capture(capture(reveals.back()));
    }
    route.after(kEndFrames).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png"), freed = frameOf("freed.png");
    ASSERT_TRUE(help.loaded() && start.loaded() && freed.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    EXPECT_FALSE(showsDialogFrame(start)) << "the help closed";
    EXPECT_FALSE(showsLocation(start, picture)) << "the blocks stand over the picture";
    for (const BlockPuzzleMoves::Move &move : moves->moves()) {
        const qelBlockPuzzleRules::Piece &piece = moves->pieces()[move.block];
        EXPECT_TRUE(changedAround(start, freed, moves->centreX(piece), moves->centreY(piece)))
            << "block " << move.block << " dragged off its cell";
    }
    int whole = 0;
    for (const std::string &reveal : reveals) whole += showsLocation(frameOf(reveal), picture);
    EXPECT_GT(whole, 0) << "the picture revealed";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    expectInSceneGame(file, "in spot the difference");
    EXPECT_EQ(attribute(file, "isfirsttimeblockpuzzlegame"), "false") << "its help seen";
}

// Closing the window with half the moves made keeps the player in the mini-game; the next start
// enters it again from its beginning, every block back on the cell the level gives it.
TEST_F(BlockPuzzleInTheGame, LeftInTheMiddleIsEnteredAgainFromItsBeginning) {
    RouteScript first = toPuzzle("start.png");
    moves->write(first, 0, moves->moves().size() / 2);
    first.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("first", first);
    EXPECT_EQ(attribute(save(), "isminigame"), "true");

    // Its help was seen in the first run.
    RouteScript second;
    second.adventure().after(kHelpFrames + kDoorsFrames).move(kAwayX, kAwayY).after(1).capture(capture("again.png"));
    play("again", second.quit());
    const RgbaPixels start = frameOf("start.png"), left = frameOf("left.png"), again = frameOf("again.png");
    ASSERT_TRUE(start.loaded() && left.loaded() && again.loaded());
    EXPECT_GT(changes(start, left, kGrid), 0) << "blocks dragged off their cells";
    EXPECT_EQ(changes(start, again, kGrid), 0) << "every block back on its cell";
    EXPECT_EQ(attribute(save(), "isminigame"), "true");
}

}  // namespace
