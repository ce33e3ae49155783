// The block puzzle's game node over the real platform library: a small board built here, its
// blocks painted opaque only where a hit counts, and the player's presses, drags and drops.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BlockPuzzleFixtures.h"
#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "RecordingApplication.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "xuiImage.h"

namespace {

using Rules = qelBlockPuzzleRules;
using Block = qelBlockPuzzleGameBlock;

// A 4 x 4 board of 50-pixel cells from (0, 0): the key block on row 1, a vertical block at
// column 2 and a stone at (3, 3). Each face is opaque but for a transparent top-left corner of
// 10 x 10.
class BlockPuzzleGameTest : public PackedArchiveTest {
protected:
    void SetUp() override {
        m_board = new qelBlockPuzzleGameBoard;
        m_board->setGrid(4, 4, 50, 50);
        m_board->setRect(0, 0, 1024, 768, false);
        m_game.addChild(new xuiContainer);
        m_game.addChild(m_board);
        m_game.setOwner(&m_app);
        m_game.setFlag(xuiNode::kNodeFlagsAll, true);
        key = add(Rules::kHorizontal, 1, 0, 2, true);
        upright = add(Rules::kVertical, 0, 2, 2, false);
        stone = add(Rules::kFixed, 3, 3, 1, false);
        m_game.setLevelBoard(m_board);
        m_game.start(u"nowhere");
    }

    Block *add(int32_t direction, int32_t row, int32_t col, int32_t length, bool isKey) {
        const bool across = direction == Rules::kHorizontal;
        const int32_t w = across ? 50 * length : 50, h = across ? 50 : 50 * length;
        m_textures.push_back(squareTexture(w, h, {0, 0, w, h}, 0x806040));
        xuiDrawContext paint(m_textures.back().get());
        paint.setClipRect({0, 0, w, h});
        paint.clearRect({0, 0, 10, 10}, 0);
        auto *block = new Block;
        block->setTexture(Block::kTextureNormal, m_textures.back().get());
        block->setLayout(row, col, 0, 0, length);
        block->setDirection(direction);
        block->setKey(isKey);
        m_board->addChild(block);
        return block;
    }

    void send(xuiEventType type, int32_t x, int32_t y) { sendPointer(m_game, type, x, y); }
    void run(float seconds) { runFrames(m_game, seconds); }

    RecordingApplication m_app;
    qelBlockPuzzleGame m_game;
    qelBlockPuzzleGameBoard *m_board = nullptr;
    std::vector<std::unique_ptr<xuiTexture>> m_textures;
    Block *key = nullptr;
    Block *upright = nullptr;
    Block *stone = nullptr;
};

TEST_F(BlockPuzzleGameTest, APressTakesTheBlockUnderAnOpaquePixel) {
    struct PressCase {
        const char *name;
        int32_t x, y;
        Block *taken;
    };
    const PressCase cases[] = {
        {"the key block's face", 30, 70, key},
        {"the vertical block's face", 120, 60, upright},
        {"a transparent corner of the key block", 3, 53, nullptr},
        {"a stone never moves", 170, 170, nullptr},
        {"an empty cell", 60, 170, nullptr},
    };
    for (const PressCase &c : cases) {
        send(xuiEventMouseMotion, c.x, c.y);
        Block *hovered = c.taken;
        for (Block *block : {key, upright})
            EXPECT_EQ(block->look(), block == hovered ? Block::kOver : Block::kNormal) << c.name;
        EXPECT_EQ(stone->look(), Block::kNormal) << c.name << ": a stone is never highlighted";
        send(xuiEventMouseButtonDown, c.x, c.y);
        EXPECT_EQ(m_game.heldBlock(), hovered) << c.name;
        if (hovered) {
            EXPECT_EQ(hovered->look(), Block::kDown) << c.name;
        }
        send(xuiEventMouseButtonUp, c.x, c.y);
        run(0.2f);
    }
}

TEST_F(BlockPuzzleGameTest, ADraggedBlockIsHeldBackAndSnapsToTheNearestCell) {
    send(xuiEventMouseButtonDown, 30, 70);
    for (int32_t x = 30; x <= 130; x += 20) send(xuiEventMouseMotion, x, 70);
    EXPECT_EQ(key->rect().x, 0) << "the vertical block stands in the way";
    send(xuiEventMouseButtonUp, 130, 70);
    run(0.2f);
    // Down, past its end: it stops with its bottom on the board's bottom.
    send(xuiEventMouseButtonDown, 120, 60);
    for (int32_t y = 60; y <= 300; y += 20) send(xuiEventMouseMotion, 120, y);
    EXPECT_EQ(upright->rect().y, 100);
    send(xuiEventMouseMotion, 120, 270);
    EXPECT_EQ(upright->rect().y, 75) << "half a cell back: the anchor followed the pointer while it was held back";
    send(xuiEventMouseButtonUp, 120, 270);
    EXPECT_EQ(upright->row(), 1) << "one and a half cells down settles on the upper cell";
    EXPECT_EQ(upright->motion(), Block::kSnapping);
    send(xuiEventMouseButtonDown, 120, 100);
    EXPECT_EQ(m_game.heldBlock(), nullptr) << "not taken while it snaps";
    run(0.2f);
    EXPECT_EQ(upright->rect().y, 50);
    EXPECT_EQ(m_game.rules().cellAt(2, 0), Rules::kEmpty);
    EXPECT_EQ(m_game.rules().cellAt(2, 2), 1);
}

TEST_F(BlockPuzzleGameTest, TheKeyBlockLeavingWinsOnceAndDissolvesIntoThePicture) {
    // The vertical block out of the key's row, then the key block dropped past the edge.
    send(xuiEventMouseButtonDown, 120, 60);
    for (int32_t y = 60; y <= 160; y += 20) send(xuiEventMouseMotion, 120, y);
    send(xuiEventMouseButtonUp, 120, 160);
    run(0.2f);
    ASSERT_EQ(upright->row(), 2);
    send(xuiEventMouseButtonDown, 30, 70);
    for (int32_t x = 30; x <= 190; x += 20) send(xuiEventMouseMotion, x, 70);
    EXPECT_EQ(m_game.state(), qelBlockPuzzleGame::kHolding) << "partly outside is no win yet";
    send(xuiEventMouseMotion, 210, 70);
    send(xuiEventMouseMotion, 230, 70);
    send(xuiEventMouseButtonUp, 230, 70);
    run(0.2f);
    EXPECT_EQ(key->col(), 4);
    // Dropped with its left edge on the right edge; without a check mark to wait for, the
    // dissolve begins at once.
    EXPECT_EQ(m_game.state(), qelBlockPuzzleGame::kDissolving);
    m_game.complete();
    run(2.0f);
    EXPECT_EQ(m_app.count("miniGameCompleted"), 1);
    for (const Block *block : m_game.blocks()) EXPECT_LE(block->alpha(), 0.0f);
}

TEST_F(BlockPuzzleGameTest, SkipEndsTheGameTheSameWay) {
    m_game.complete();
    send(xuiEventMouseButtonDown, 30, 70);
    EXPECT_EQ(m_game.heldBlock(), nullptr) << "nothing is taken after the end";
    run(2.0f);
    EXPECT_EQ(m_app.count("miniGameCompleted"), 1);
}

TEST_F(BlockPuzzleGameTest, ARefusedBoardStillEndsOnSkip) {
    auto *empty = new qelBlockPuzzleGameBoard;
    empty->setGrid(4, 4, 50, 50);
    m_game.addChild(empty);
    // The block puzzle cannot be won without a key block: such a board is refused.
    EXPECT_TRUE(m_game.playsLevelBoard());
    m_game.setLevelBoard(empty);
    EXPECT_EQ(m_game.board(), nullptr);
    EXPECT_FALSE(m_game.playsLevelBoard()) << "the application does not switch to a refused level";
    m_game.start(u"nowhere");
    m_game.complete();
    run(0.1f);
    EXPECT_EQ(m_app.count("miniGameCompleted"), 1);
}

}  // namespace
