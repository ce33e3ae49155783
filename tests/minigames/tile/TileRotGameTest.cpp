// The tile rotation puzzle over the real platform library: masked tiles cut from the picture
// and turned, clicks that turn them until every row and column has locked, the win told once,
// and a click on the pixel a turned tile reaches into a locked neighbour's cell.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "TileBoardFixture.h"
#include "qelTileRotGame.h"
#include "qelTileRotGameObject.h"
#include "qelTileRotGameObjects.h"

namespace {

// The board is built in SetUp but handed to the game only by start, so a test can change its rows,
// columns or mask before the game judges it.
class TileRotGameTest : public TileBoardFixture {
protected:
    void SetUp() override {
        game = new qelTileRotGame();
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        addPictures(game);
        // Only the tiles show until the end reveals the picture.
        picture->setAlpha(0.0f);
        paintMask(maskTexture);
        board = new qelTileRotGameObjects();
        board->setRect(0, 0, 1024, 768, false);
        board->rows = kRows;
        board->columns = kColumns;
        board->tileSize = {kSide, kSide};
        board->square = true;
        board->mask = &maskTexture;
        board->frameOffset = {-3, -3};
        fillBoard(board);
        // The overlay goes into the board's first child, so fillBoard has to have run before this
        // line.
        addImage(xuiCast<xuiContainer>(board->childAt(0)), u"tile_background_overlay", &frameTexture);
        game->addChild(board);
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
    }
    // The random source is set before the game starts, because the deal draws from it. The
    // assertions leave only this helper when they fail; the calling test goes on.
    void start(qelRandomSource &random) {
        game->setRandom(random);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board);
        game->start(u"meadow");
        ASSERT_EQ(game->state(), qelTileRotGame::kPlay);
    }
    // A click that turns the tile at the point; the frames until the turn has ended.
    void click(int32_t x, int32_t y, uint8_t button = 1) {
        // Frames run one at a time and stop as soon as the turn is over. The limit of 20 keeps a
        // turn that never ends from hanging the test.
        EXPECT_TRUE(game->handleEvent(press(x, y, button)));
        for (int i = 0; i < 20 && game->state() == qelTileRotGame::kTurning; ++i) frames(1);
    }
    xuiPoint centreOfCell(int32_t cell) const {
        const xuiPoint at = game->cellPosition(cell);
        return {at.x + kSide / 2, at.y + kSide / 2};
    }

    qelTileRotGame *game = nullptr;
    qelTileRotGameObjects *board = nullptr;
};

TEST_F(TileRotGameTest, EachCellShowsItsMaskedPieceTurned) {
    SeededRandom random(5);
    start(random);
    frames(1);
    std::unique_ptr<xuiTexture> shown = draw();
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell) {
        const float angle = game->rules().angle(cell);
        // An upright start at 360 needs the topmost draw, which this seed is expected not to give,
        // so only the three turned angles are accepted.
        EXPECT_TRUE(angle == 90 || angle == 180 || angle == 270) << angle;
        const xuiPoint at = centreOfCell(cell);
        // The middle of a cell is compared because a tile turns about it: the same piece must show
        // there at any of the three angles.
        EXPECT_EQ(pixelAt(shown->image(), at.x, at.y), colourOf(cell)) << "cell " << cell;
    }
}

TEST_F(TileRotGameTest, ClicksTurnTilesUntilEveryLineLocksAndTheWinIsToldOnce) {
    SeededRandom random(9);
    start(random);
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell)
        for (int turns = 0; turns < 4 && !game->rules().isLocked(cell); ++turns) {
            if (qelTileMotion::isUpright(game->rules().angle(cell))) break;
            const xuiPoint at = centreOfCell(cell);
            click(at.x, at.y);
        }
    EXPECT_EQ(game->state(), qelTileRotGame::kEnding);
    EXPECT_GE(score.count("addTileRotationInPlace"), 1);
    frames(50);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    // Another 50 frames run after the win was told, to show that the ending does not report it
    // again.
    frames(50);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
}

// From 180, button 1 goes to 90 and button 4 brings it back to 180; button 3 is not taken at all.
TEST_F(TileRotGameTest, TheLeftButtonTurnsAgainstTheClockAndButtonFourWithIt) {
    ScriptedRandom random({16384});  // every tile at 180
    start(random);
    const xuiPoint at = centreOfCell(0);
    click(at.x, at.y, 1);
    EXPECT_EQ(game->rules().angle(0), 90.0f);
    click(at.x, at.y, 4);
    EXPECT_EQ(game->rules().angle(0), 180.0f);
    EXPECT_FALSE(game->handleEvent(press(at.x, at.y, 3)));
    // The event is sent directly because the click helper would wait for the turn to end, and the
    // second press has to arrive during it.
    EXPECT_TRUE(game->handleEvent(press(at.x, at.y, 1)));
    EXPECT_FALSE(game->handleEvent(press(at.x, at.y, 1))) << "no click while a tile turns";
}

TEST_F(TileRotGameTest, APixelReachingIntoALockedCellTurnsNothingAndPlayGoesOn) {
    // With one row, each column is a single tile, so cell 0 can lock by itself while cell 1 stays
    // turned.
    board->rows = 1;
    board->columns = 2;
    ScriptedRandom random({32767, 16384});  // cell 0 upright at 360, cell 1 at 180
    start(random);
    const xuiPoint first = centreOfCell(0);
    // The tile is dealt upright but nothing has tested its line yet. Four clicks take it from 360
    // through 270, 180 and 90 to 0, and the last one completes its column and locks it.
    for (int turn = 0; turn < 4; ++turn) click(first.x, first.y);
    ASSERT_TRUE(game->rules().isLocked(0));
    // The tile at 180 stands a pixel up and left, over the locked cell's last column.
    const xuiPoint second = game->cellPosition(1);
    EXPECT_FALSE(game->handleEvent(press(second.x - 1, second.y + 5)));
    frames(10);
    EXPECT_EQ(game->state(), qelTileRotGame::kPlay);
    const xuiPoint inside = centreOfCell(1);
    // Two quarter turns take the tile from 180 to 0, which finishes the last open column and with
    // it the puzzle.
    click(inside.x, inside.y);
    click(inside.x, inside.y);
    EXPECT_EQ(game->state(), qelTileRotGame::kEnding);
}

TEST_F(TileRotGameTest, ALevelThatCannotBePlayedIsRefused) {
    struct Case {
        const char *name;
        void (*spoil)(qelTileRotGameObjects &);
    };
    // Each entry spoils one thing only, so a refusal can be put down to it. The size cases spoil
    // one dimension each, the width with 0 and the height with 100000.
    const Case cases[] = {
        {"no mask", [](qelTileRotGameObjects &b) { b.mask = nullptr; }},
        {"tile size 0",
         [](qelTileRotGameObjects &b) {
             b.tileSize = {0, 40};
         }},
        {"huge tiles",
         [](qelTileRotGameObjects &b) {
             b.tileSize = {40, 100000};
         }},
        {"no columns", [](qelTileRotGameObjects &b) { b.columns = 0; }},
    };
    for (const Case &c : cases) {
        c.spoil(*board);
        game->setLevelBoard(board);
        EXPECT_EQ(game->board(), nullptr) << c.name;
        // All three fields that a case may touch are put back, so the next case starts from a
        // playable board.
        board->mask = &maskTexture;
        board->tileSize = {kSide, kSide};
        board->columns = kColumns;
    }
}

}  // namespace
