// The tile swap-and-rotate puzzle over the real platform library: tiles scrambled and turned,
// a player's clicks swap each home and turn it upright until all are locked, the win told once,
// bases that stay on the grid whatever the angles of the swapped tiles, and a skip in the
// middle of a swap that leaves no tile in the swap container.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "TileBoardFixture.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelTileSwapAndRotateGameObject.h"
#include "qelTileSwapAndRotateGameObjects.h"

namespace {

// Plays a tile game on a 1024 by 768 screen with mouse presses and judges it by its rules, its
// state, its tiles and the drawn pixels. SetUp builds the board and connects owner and score but
// deals nothing; start() brings in the random source, hands over the board and begins play.
// clickCell() runs frames until the swap or turn it caused is over, so clicks can follow one
// another directly. The skip test sends its presses itself, because it has to stop while the swap
// still runs.
class TileSwapAndRotateGameTest : public TileBoardFixture {
protected:
    void SetUp() override {
        game = new qelTileSwapAndRotateGame();
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        addPictures(game);
        picture->setAlpha(0.0f);
        paintMask(maskTexture);
        board = new qelTileSwapAndRotateGameObjects();
        board->setRect(0, 0, 1024, 768, false);
        board->rows = kRows;
        board->columns = kColumns;
        board->tileSize = {kSide, kSide};
        board->mask = &maskTexture;
        board->frameOffset = {-3, -3};
        fillBoard(board);
        swapContainer = addContainer(board, u"swapcontainer");
        game->addChild(board);
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->setOrigin(kPicture);
    }
    // The random source has to be in place before the game starts, so that the deal draws from it.
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void start(qelRandomSource &random) {
        game->setRandom(random);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board);
        game->start(u"meadow");
        ASSERT_EQ(game->state(), qelTileSwapAndRotateGame::kPlay);
    }
    xuiPoint centreOfCell(int32_t cell) const {
        const xuiPoint at = game->cellPosition(cell);
        return {at.x + kSide / 2, at.y + kSide / 2};
    }
    // The limit of 40 frames keeps an animation that never ends from hanging the test; the state
    // checks after it then fail instead. When nothing moves, no frame runs.
    void settle() {
        for (int i = 0; i < 40 && (game->state() == qelTileSwapAndRotateGame::kSwapping ||
                                   game->state() == qelTileSwapAndRotateGame::kTurning);
             ++i)
            frames(1);
    }
    void clickCell(int32_t cell, uint8_t button = 1) {
        const xuiPoint at = centreOfCell(cell);
        EXPECT_TRUE(game->handleEvent(press(at.x, at.y, button))) << "cell " << cell;
        settle();
    }
    // Searches the cells in order for the one holding the tile, the reverse of tileAt(); -1 means
    // that no cell holds it.
    int32_t cellOfTile(int32_t home) const {
        for (int32_t cell = 0; cell < game->rules().count(); ++cell)
            if (game->rules().tileAt(cell) == home) return cell;
        return -1;
    }
    // Compares base() and not rect(), since a turned tile's rect may stand a pixel off its cell.
    void expectBasesOnTheGrid() {
        for (int32_t cell = 0; cell < game->rules().count(); ++cell)
            EXPECT_EQ(game->tileInCell(cell)->base(), game->cellPosition(cell)) << "cell " << cell;
    }

    qelTileSwapAndRotateGame *game = nullptr;
    qelTileSwapAndRotateGameObjects *board = nullptr;
    xuiContainer *swapContainer = nullptr;
};

TEST_F(TileSwapAndRotateGameTest, EachCellShowsADealtTileOfAnotherCell) {
    SeededRandom random(21);
    start(random);
    frames(1);
    std::unique_ptr<xuiTexture> shown = draw();
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell) {
        const int32_t home = game->rules().tileAt(cell);
        EXPECT_NE(home, cell);
        const xuiPoint at = centreOfCell(cell);
        EXPECT_EQ(pixelAt(shown->image(), at.x, at.y), colourOf(home)) << "cell " << cell;
    }
}

TEST_F(TileSwapAndRotateGameTest, APlayerSwapsAndTurnsEveryTileHomeAndTheWinIsToldOnce) {
    for (uint32_t seed : {2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        owner.calls.clear();
        game->reset();
        start(random);
        // Cells are solved in rising order, so a swap never disturbs a finished one: at cell 3,
        // tiles 0 to 2 are already home and tile 3 can only be in cell 4 or later.
        for (int32_t cell = 0; cell < kRows * kColumns; ++cell) {
            if (game->rules().tileAt(cell) != cell) {
                clickCell(cellOfTile(cell));
                clickCell(cell);
                expectBasesOnTheGrid();
            }
            // Four quarter turns make a full circle, so a tile still unlocked after them fails the
            // next check. One that is already upright takes no click.
            for (int turns = 0; turns < 4 && !game->rules().isLocked(cell); ++turns) clickCell(cell, 4);
            EXPECT_TRUE(game->rules().isLocked(cell)) << cell;
        }
        EXPECT_EQ(game->state(), qelTileSwapAndRotateGame::kEnding);
        // The score is not cleared between rounds while the owner's calls are, so the count grows
        // with the seed: seed 2 expects one board of tiles, seed 3 two and seed 4 three.
        EXPECT_EQ(score.count("addTileRotationInPlace"), kRows * kColumns * int(seed - 1));
        frames(50);
        EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    }
}

TEST_F(TileSwapAndRotateGameTest, ClickingTheSelectedTileAgainTurnsIt) {
    ScriptedRandom random({1, 16384});  // scrambled in one cycle, every tile at 180
    start(random);
    const int32_t home = game->rules().tileAt(0);
    clickCell(0);
    EXPECT_EQ(game->state(), qelTileSwapAndRotateGame::kSelected);
    clickCell(0);
    // A turn takes 90 degrees off, so the dealt 180 becomes 90.
    EXPECT_EQ(game->rules().angle(home), 90.0f);
    EXPECT_EQ(game->state(), qelTileSwapAndRotateGame::kPlay);
    // At 90 degrees the tile stands a pixel up; it is still in its cell.
    EXPECT_EQ(game->tileInCell(0)->rect().y, game->cellPosition(0).y - 1);
}

TEST_F(TileSwapAndRotateGameTest, ASkipDuringASwapLeavesNoTileInTheSwapContainer) {
    SeededRandom random(8);
    start(random);
    const xuiPoint a = centreOfCell(0), b = centreOfCell(1);
    // Pressed directly, since clickCell() would run the swap to its end.
    game->handleEvent(press(a.x, a.y));
    game->handleEvent(press(b.x, b.y));
    frames(2);
    EXPECT_EQ(game->state(), qelTileSwapAndRotateGame::kSwapping);
    game->complete();
    frames(50);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    game->reset();
    for (int i = 0; i < swapContainer->childCount(); ++i)
        EXPECT_FALSE(swapContainer->childAt(i)->isKindOf(qelTileSwapAndRotateGameObject::kKind));
}

TEST_F(TileSwapAndRotateGameTest, ALevelThatCannotBePlayedIsRefused) {
    // The removed container comes back to the caller, which deletes it; swapContainer must not be
    // used after this.
    delete board->removeChildAt(board->indexOf(swapContainer));
    game->setLevelBoard(board);
    EXPECT_EQ(game->board(), nullptr);
    SeededRandom random(1);
    game->start(u"meadow");
    EXPECT_EQ(game->state(), qelTileSwapAndRotateGame::kIdle);
}

}  // namespace
