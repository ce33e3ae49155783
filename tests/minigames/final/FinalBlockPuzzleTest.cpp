// The final puzzle's frame and its block puzzle over the real platform library: four small
// stages built here behind their doors, played by flicks, from the knights' introduction to the
// end of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../block/BlockPuzzleFixtures.h"
#include "FinalOwner.h"
#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "RecordingScore.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzle.h"
#include "xuiImage.h"
#include "xuiUpdateTraversal.h"

namespace {

using Rules = qelBlockPuzzleRules;
using Block = qelBlockPuzzleGameBlock;
using Game = qelFinalBlockPuzzleGame;

// One key block per stage on a 4 x 4 board of 50-pixel cells, on row stage - 1, that must go
// to the right edge; stage 2 has a second key block that goes up column 1 once the first is out
// of its way. Knights stand on the first board, the lamps and doors in the game.
class FinalBlockPuzzleTest : public PackedArchiveTest {
protected:
    void SetUp() override {
        auto *stages = new xuiContainer;
        stages->setId(u"finalpuzzlestages");
        m_frame.addChild(stages);
        m_game = new Game;
        m_game->setRect(0, 0, 1024, 768, false);
        m_game->setScoreKeeper(&m_score);
        stages->addChild(m_game);
        for (int32_t stage = 1; stage <= Game::kStages; ++stage) {
            const std::u16string id = u"stage" + std::u16string(1, char16_t(u'0' + stage));
            auto *container = add<xuiContainer>(m_game, id);
            container->setFlags(xuiNode::kNodeFlagTraverse);
            auto *board = add<qelBlockPuzzleGameBoard>(container, id);
            board->setGrid(4, 4, 50, 50);
            m_keys.push_back(key(board, u"k" + id, Rules::kHorizontal, stage - 1, 0, stage - 1, 3));
            add<xuiImage>(container, u"targetlightk" + id)->setFlags(xuiNode::kNodeFlagTraverse);
            add<xuiContainer>(container, u"sidelightk" + id + u"on")->setFlags(xuiNode::kNodeFlagTraverse);
            add<xuiImage>(m_game, u"light" + std::u16string(1, char16_t(u'0' + stage)))
                ->setFlags(xuiNode::kNodeFlagTraverse);
            if (stage == 1)
                for (const char16_t *knight : {u"knight1large", u"knight1empty", u"knight2large", u"knight2empty"})
                    add<xuiImage>(board, knight)->setFlags(xuiNode::kNodeFlagTraverse);
            if (stage == 2) m_second = key(board, u"climber", Rules::kVertical, 3, 1, 0, 1);
        }
        for (const auto &[id, x] :
             {std::pair{u"doorleft", 0}, {u"doorright", 512}, {u"leftside", 0}, {u"rightside", 512}})
            add<xuiContainer>(m_game, id)->setRect(x, 0, 512, 768, false);
        m_frame.setOwner(&m_owner);
        m_frame.setFlag(xuiNode::kNodeFlagsAll, true);
        m_score.setScoring(qelScoringTable::kFinalePuzzle, 5000);
    }

    template <class Node>
    Node *add(xuiContainer *parent, const std::u16string &id) {
        auto *node = new Node;
        node->setId(id);
        node->setRect(0, 0, 1024, 768, false);
        parent->addChild(node);
        return node;
    }

    Block *key(qelBlockPuzzleGameBoard *board, const std::u16string &id, int32_t direction, int32_t row, int32_t col,
               int32_t endRow, int32_t endCol) {
        m_textures.push_back(squareTexture(50, 50, {0, 0, 50, 50}, 0xc02020));
        auto *block = new Block;
        block->setId(id);
        block->setTexture(Block::kTextureNormal, m_textures.back().get());
        block->setLayout(row, col, endRow, endCol, 1);
        block->setDirection(direction);
        block->setKey(true);
        board->addChild(block);
        return block;
    }

    // Frames until the game reaches the state, at most the seconds; false if it does not.
    bool runUntil(Game::State state, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            if (m_game->state() == state) return true;
            xuiUpdateTraversal(0.05f).apply(&m_frame);
        }
        return m_game->state() == state;
    }

    // A press on the block, the pointer moved by (dx, dy), a release.
    void flick(Block *block, int32_t dx, int32_t dy) {
        const int32_t x = block->rect().x + 25, y = block->rect().y + 25;
        send(xuiEventMouseMotion, x, y);
        send(xuiEventMouseButtonDown, x, y);
        ASSERT_EQ(m_game->heldBlock(), block);
        send(xuiEventMouseMotion, x + dx, y + dy);
        send(xuiEventMouseButtonUp, x + dx, y + dy);
    }

    void send(xuiEventType type, int32_t x, int32_t y) { sendPointer(*m_game, type, x, y); }

    xuiNode *node(const char16_t *id) const { return qelFindNode(id, kKindContainer, m_game); }
    bool lampLit(int32_t stage) const {
        return qelFindNode(u"light" + std::u16string(1, char16_t(u'0' + stage)), kKindImage, m_game)
            ->hasFlags(xuiNode::kNodeFlagRender);
    }

    FinalOwner m_owner;
    RecordingScore m_score;
    qelFinalPuzzle m_frame;
    Game *m_game = nullptr;
    std::vector<Block *> m_keys;
    Block *m_second = nullptr;
    std::vector<std::unique_ptr<xuiTexture>> m_textures;
};

TEST_F(FinalBlockPuzzleTest, TheFourStagesArePlayedInOrderToTheEndOfTheGame) {
    m_frame.start();
    ASSERT_EQ(m_frame.blockPuzzle(), m_game);
    EXPECT_EQ(m_game->state(), Game::kWaiting);
    EXPECT_EQ(m_game->board()->id(), u"stage1");
    // The doors open, the two knights are revealed and faded, and the how-to-play dialog waits.
    ASSERT_TRUE(runUntil(Game::kKnightOneIn, 6.0f));
    EXPECT_LE(static_cast<xuiControl *>(node(u"doorleft"))->rect().x, Game::kDoorOpenX);
    ASSERT_TRUE(runUntil(Game::kIdle, 6.0f));
    EXPECT_FALSE(qelFindNode(u"knight2large", kKindImage, m_game)->hasFlags(xuiNode::kNodeFlagRender));
    runUntil(Game::kPlay, 0.5f);
    EXPECT_EQ(m_game->state(), Game::kIdle) << "play waits for the dialog to close";
    m_frame.beginBlockPuzzle();
    ASSERT_EQ(m_game->state(), Game::kPlay);

    for (int32_t stage = 1; stage <= Game::kStages; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(m_game->stage(), stage);
        Block *key = m_keys[size_t(stage - 1)];
        flick(key, 1, 0);
        if (stage == 2) {
            ASSERT_TRUE(runUntil(Game::kPlay, 0.1f));
            for (int frame = 0; frame < 30; ++frame) xuiUpdateTraversal(0.05f).apply(&m_frame);
            EXPECT_TRUE(key->atEnd());
            EXPECT_EQ(m_game->state(), Game::kPlay) << "one key block of two home";
            EXPECT_TRUE(qelFindNode(u"sidelightkstage2on", kKindContainer, m_game)->hasFlags(xuiNode::kNodeFlagRender));
            flick(m_second, 0, -40);
        }
        ASSERT_TRUE(runUntil(Game::kDoorsClosing, 3.0f));
        EXPECT_TRUE(key->atEnd());
        EXPECT_EQ(key->rect().x, 150) << "slid to the right edge";
        if (stage == Game::kStages) break;
        ASSERT_TRUE(runUntil(Game::kPlay, 12.0f));
        EXPECT_TRUE(lampLit(stage));
    }
    ASSERT_TRUE(runUntil(Game::kIdle, 12.0f));
    EXPECT_TRUE(lampLit(Game::kStages));
    EXPECT_EQ(m_owner.log, (std::vector<std::string>{"stage 1", "stage 2", "stage 3", "stage 4", "restart", "end"}));
    EXPECT_EQ(m_score.score(), 5000) << "the finale's points, once";
}

// A stage whose block stands off its board is refused, as a level's board is: the puzzle starts
// without a board to play and a press takes no block.
TEST_F(FinalBlockPuzzleTest, AStageWithABlockOffItsBoardIsRefused) {
    m_keys[0]->setLayout(0, 5, 0, 3, 1);
    m_frame.start();
    EXPECT_EQ(m_game->board(), nullptr);
    m_frame.beginBlockPuzzle();
    send(xuiEventMouseButtonDown, m_keys[0]->rect().x + 25, m_keys[0]->rect().y + 25);
    EXPECT_EQ(m_game->heldBlock(), nullptr);
}

TEST_F(FinalBlockPuzzleTest, AFlickSetsTheSlideAsTheRulesAllow) {
    struct FlickCase {
        const char *name;
        int32_t dx, dy;
        int32_t vx, vy;
    };
    const FlickCase cases[] = {
        {"a small flick right is raised", 1, 0, 6, 0},
        {"a small flick left is not", -1, 0, -1, 0},
        {"a long flick is cut to half a cell", 100, 0, 25, 0},
        {"a horizontal block keeps only the sideways part", 3, 30, 6, 0},
    };
    m_frame.start();
    m_game->beginPlay();
    Block *key = m_keys[0];
    // Half a cell from the left edge, so that a small flick left is not stopped by it.
    key->setPosition(50, 0);
    for (const FlickCase &c : cases) {
        key->setSlideVelocity(c.dx, c.dy);
        EXPECT_EQ(key->slideX(), c.vx) << c.name;
        EXPECT_EQ(key->slideY(), c.vy) << c.name;
    }
    // A press and release without motion keeps the resting velocity: nothing moves.
    key->setSlideVelocity(0, 0);
    flick(key, 0, 0);
    xuiUpdateTraversal(0.05f).apply(&m_frame);
    EXPECT_EQ(key->motion(), Block::kResting);
    EXPECT_EQ(key->rect().x, 50);
}

TEST_F(FinalBlockPuzzleTest, TheFrameFindsOnlyTheFinalBlockPuzzle) {
    qelFinalPuzzle empty;
    empty.addChild(new qelBlockPuzzleGame);
    empty.start();
    EXPECT_EQ(empty.blockPuzzle(), nullptr) << "a block puzzle of the levels is not the final one";
    empty.beginBlockPuzzle();
    EXPECT_TRUE(empty.isKnightInSlotSoundBusy()) << "without the knight's sound it is never played";
    m_frame.startAtStage(2);
    EXPECT_EQ(m_frame.stage(), 2);
    EXPECT_EQ(m_game->stage(), 1) << "the block puzzle begins at its first stage whatever was asked";
}

}  // namespace
