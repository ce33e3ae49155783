// The tile swap puzzle over the real platform library: the tiles are cut from the picture and
// dealt so that none starts home, a player's clicks swap them until each is home, the win is
// told once after the end delay, the hint blinks two tiles, a skip in the middle of a glide
// leaves nothing behind, and a level that cannot be played is refused.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "TileBoardFixture.h"
#include "qelTileGame.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"

namespace {

// Plays the tile swap puzzle through mouse presses and fixed update steps of 0.05 s, then reads
// the game's state, the drawn pixels and the calls recorded by the owner and the score keeper.
// SetUp builds the scene, but the level is handed over only in start(), so a test can still change
// the grid before that. swapByClicks and cellOfTile together let a test solve whatever deal it
// gets.
class TileGameTest : public TileBoardFixture {
protected:
    void SetUp() override {
        screen.setRect(0, 0, 1024, 768, false);
        game = new qelTileGame();
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        // The pictures have to be added before the board, because the game's first child is the
        // one that holds the location's picture.
        addPictures(game);
        board = new qelTileGameObjects();
        board->setRect(0, 0, 1024, 768, false);
        board->setGrid(kRows, kColumns);
        // The frame texture is 46 pixels wide and high against a tile's 40, so an offset of -3
        // leaves an equal border of 3 on each side.
        board->setFrameOffset({-3, -3});
        fillBoard(board);
        game->addChild(board);
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->setRandom(random);
    }
    // The board must be accepted before the game starts; without one, start() leaves the game
    // idle. Changes to the grid therefore belong before this call.
    void start() {
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board);
        game->start(u"meadow");
        ASSERT_EQ(game->state(), qelTileGame::kPlay);
    }
    xuiPoint centreOfCell(int32_t cell) const {
        const xuiPoint at = game->cellPosition(cell);
        return {at.x + kSide / 2, at.y + kSide / 2};
    }
    // Clicks the tile in one cell and then the one in another, and lets the glide end.
    void swapByClicks(int32_t first, int32_t second) {
        const xuiPoint a = centreOfCell(first), b = centreOfCell(second);
        EXPECT_TRUE(game->handleEvent(press(a.x, a.y)));
        EXPECT_TRUE(game->handleEvent(press(b.x, b.y)));
        EXPECT_EQ(game->state(), qelTileGame::kSwapping);
        // The limit of 40 frames, 2 s of game time, keeps a glide that does not end from hanging
        // the test. The state afterwards is left to the caller, since the last swap leads to
        // kEnding.
        for (int i = 0; i < 40 && game->state() == qelTileGame::kSwapping; ++i) frames(1);
    }
    // Searches the cells for the tile whose home is the given cell; -1 means that no cell holds
    // it.
    int32_t cellOfTile(int32_t home) const {
        for (int32_t cell = 0; cell < game->rules().count(); ++cell)
            if (game->rules().tileAt(cell) == home) return cell;
        return -1;
    }

    SeededRandom random{11};
    qelTileGame *game = nullptr;
    qelTileGameObjects *board = nullptr;
};

TEST_F(TileGameTest, EachCellShowsTheDealtTileCutFromThePicture) {
    start();
    frames(1);
    // The target is 400 x 300 and the picture ends at (220, 130), so each cell's centre lies
    // inside it. As the picture's cells are flat and differ in colour, one pixel tells which tile
    // is shown.
    std::unique_ptr<xuiTexture> shown = draw();
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell) {
        const int32_t home = game->rules().tileAt(cell);
        EXPECT_NE(home, cell) << "no tile starts home";
        const xuiPoint at = centreOfCell(cell);
        EXPECT_EQ(pixelAt(shown->image(), at.x, at.y), colourOf(home)) << "cell " << cell;
    }
}

TEST_F(TileGameTest, APlayerWinsByClicksAndTheWinIsToldOnceAfterTheEndDelay) {
    start();
    // Each swap brings the right tile into this cell and leaves the earlier cells alone, so one
    // pass solves the puzzle. The state is checked again for each cell because a swap may also
    // bring the other tile home.
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell)
        if (game->rules().tileAt(cell) != cell) swapByClicks(cell, cellOfTile(cell));
    EXPECT_EQ(game->state(), qelTileGame::kEnding);
    // Six is the number of tiles, not of swaps: the pass needs at most five, since the last swap
    // puts two tiles home at once.
    EXPECT_EQ(score.count("addTileGameTileSwap"), kRows * kColumns);
    EXPECT_EQ(owner.count("miniGameCompleted"), 0);
    frames(30);
    EXPECT_EQ(owner.count("miniGameCompleted"), 0) << "1.5 s of the 2 s end delay";
    frames(20);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    EXPECT_EQ(game->state(), qelTileGame::kIdle);
    frames(100);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    // The picture is revealed where the tiles were.
    std::unique_ptr<xuiTexture> shown = draw();
    EXPECT_EQ(pixelAt(shown->image(), kPicture.x + 5, kPicture.y + 5), colourOf(0));
}

TEST_F(TileGameTest, ClicksOnTheSelectedTileOrBesideTheTilesChangeNothing) {
    start();
    const xuiPoint a = centreOfCell(0);
    EXPECT_TRUE(game->handleEvent(press(a.x, a.y)));
    EXPECT_FALSE(game->handleEvent(press(a.x, a.y)));
    EXPECT_FALSE(game->handleEvent(press(kPicture.x - 5, kPicture.y)));
    // Button 3 on the selected tile must not act as a click, so the selection made by the first
    // press remains.
    EXPECT_FALSE(game->handleEvent(press(a.x, a.y, 3)));
    EXPECT_EQ(game->state(), qelTileGame::kSelected);
}

TEST_F(TileGameTest, TheHintBlinksTwoTilesForTwoSecondsAndWaitsForAGlide) {
    start();
    game->showHint();
    EXPECT_EQ(game->state(), qelTileGame::kHinting);
    EXPECT_EQ(score.count("subtractHintPenalty"), 1);
    frames(3);
    int dimmed = 0;
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell) dimmed += game->tileInCell(cell)->alpha() < 1.0f;
    EXPECT_EQ(dimmed, 2);
    // This makes 38 frames, or 1.9 s, so the hint still runs; three more reach 2.05 s and end it.
    frames(35);
    EXPECT_EQ(game->state(), qelTileGame::kHinting);
    frames(3);
    EXPECT_EQ(game->state(), qelTileGame::kPlay);
    for (int32_t cell = 0; cell < kRows * kColumns; ++cell) EXPECT_EQ(game->tileInCell(cell)->alpha(), 1.0f);

    const xuiPoint a = centreOfCell(0), b = centreOfCell(1);
    game->handleEvent(press(a.x, a.y));
    game->handleEvent(press(b.x, b.y));
    // The refused hint must not cost anything either, so the penalty count stays at the one from
    // before.
    game->showHint();
    EXPECT_EQ(game->state(), qelTileGame::kSwapping) << "a hint does not break a glide";
    EXPECT_EQ(score.count("subtractHintPenalty"), 1);
}

TEST_F(TileGameTest, ASkipDuringAGlideEndsOnceAndTheResetLeavesNoTileBehind) {
    start();
    const xuiPoint a = centreOfCell(0), b = centreOfCell(1);
    game->handleEvent(press(a.x, a.y));
    game->handleEvent(press(b.x, b.y));
    // Two frames are 0.1 s, which leaves the pair in mid-glide when the skip comes.
    frames(2);
    game->complete();
    game->complete();
    frames(50);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    // Counted after the win is told but before the reset: the gliding pair are still direct
    // children of the board, beside its containers, until reset() removes them.
    const int before = board->childCount();
    game->reset();
    EXPECT_EQ(board->childCount(), before - 2) << "the gliding pair left the board";
    // Index 1 is the objects container because fillBoard adds the frames first.
    EXPECT_EQ(xuiCast<xuiContainer>(board->childAt(1))->childCount(), 0) << "objects";
}

TEST_F(TileGameTest, ASingleTileIsNeverHomeAndOnlyASkipEndsIt) {
    board->setGrid(1, 1);
    start();
    EXPECT_EQ(game->rules().count(), 1);
    // With one cell there is nowhere else to deal the tile. Counting it as home would win the
    // puzzle without a move, so atHome() is false and 5 s of updates bring no win.
    EXPECT_FALSE(game->tileInCell(0)->atHome());
    frames(100);
    EXPECT_EQ(owner.count("miniGameCompleted"), 0);
    game->complete();
    frames(50);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
}

TEST_F(TileGameTest, ALevelThatCannotBePlayedIsRefused) {
    struct Case {
        const char *name;
        int32_t rows, columns;
        const char16_t *removed;
    };
    // The case that removes the objects container comes last, because the cases share one board
    // and the container is not put back.
    const Case cases[] = {
        {"no rows", 0, 3, nullptr},
        {"too many columns", 2, 400, nullptr},
        {"negative", -1, 3, nullptr},
        {"no objects", 2, 3, u"objects"},
    };
    for (const Case &c : cases) {
        board->setGrid(c.rows, c.columns);
        if (c.removed)
            for (int i = 0; i < board->childCount(); ++i)
                if (board->childAt(i)->id() == c.removed) delete board->removeChildAt(i);
        // A refusal must leave the board alive, as the next case changes and offers it again.
        game->setLevelBoard(board);
        EXPECT_EQ(game->board(), nullptr) << c.name;
        game->start(u"meadow");
        EXPECT_EQ(game->state(), qelTileGame::kIdle) << c.name;
        EXPECT_EQ(game->rules().count(), 0) << c.name;
    }
}

}  // namespace
