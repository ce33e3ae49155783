// The demo block puzzles as the game's archive holds them: the block-puzzle screen of the main
// document takes each level's board in place of its placeholder, and a scripted player, whose
// moves a search over the rules finds, wins it with the pointer as a person would: press on a
// block, drag it in steps, release, until the key block slides out through the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BlockPuzzleFixtures.h"
#include "BlockPuzzleMoves.h"
#include "PackedArchiveTest.h"
#include "RecordingApplication.h"
#include "qelApplication.h"
#include "qelBlockPuzzleDescriptor.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelBlockPuzzleNumbers.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using Move = BlockPuzzleMoves::Move;
using DemoBlockPuzzleTest = PackedArchiveTest;

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(qelBlockPuzzleGame &game) : m_game(game) {}

    // Presses on the middle of the block, drags it by the pixels in steps of at most 30 and
    // releases it, then lets its snap end.
    void drag(qelBlockPuzzleGameBlock *block, int32_t dx, int32_t dy) {
        int32_t x = block->rect().x + block->rect().w / 2, y = block->rect().y + block->rect().h / 2;
        send(xuiEventMouseMotion, x, y);
        send(xuiEventMouseButtonDown, x, y);
        ASSERT_EQ(m_game.heldBlock(), block)
            << "state " << int32_t(m_game.state()) << " at " << x << "," << y << " motion " << int32_t(block->motion())
            << " look " << block->look() << " rect " << block->rect().x << "," << block->rect().y << " "
            << block->rect().w << "x" << block->rect().h << " hit " << block->hitTest(x, y);
        while (dx != 0 || dy != 0) {
            const int32_t sx = std::clamp(dx, -30, 30), sy = std::clamp(dy, -30, 30);
            x += sx;
            y += sy;
            dx -= sx;
            dy -= sy;
            send(xuiEventMouseMotion, x, y);
        }
        send(xuiEventMouseButtonUp, x, y);
        run(0.3f);
    }

    void run(float seconds) { runFrames(m_game, seconds); }

private:
    void send(xuiEventType type, int32_t x, int32_t y) { sendPointer(m_game, type, x, y); }

    qelBlockPuzzleGame &m_game;
};

TEST_F(DemoBlockPuzzleTest, AScriptedPlayerWinsEachDemoLevel) {
    struct LevelCase {
        const char16_t *file;
        const char16_t *location;
        size_t blocks;
        size_t leastMoves;
    };
    const LevelCase cases[] = {
        {u"levels/blocks1.bpg", u"chalet", 5, 3},
        {u"levels/blocks2.bpg", u"souk", 11, 11},
    };
    for (const LevelCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "level with " << c.blocks << " blocks");
        const std::unique_ptr<xuiDocument> main = loadDocument<qelBlockPuzzleDescriptor>(u"envs.kqe");
        const std::unique_ptr<xuiDocument> level = loadDocument<qelBlockPuzzleDescriptor>(c.file);
        ASSERT_TRUE(main && level);
        auto *game = xuiNodeSearchTraversal::findFirst<qelBlockPuzzleGame>(main.get());
        ASSERT_TRUE(game);
        auto *board =
            xuiCast<qelBlockPuzzleGameBoard>(qelDetachFirstNodeOfKind(level.get(), kKindBlockPuzzleGameBoard));
        xuiNode *placeholder = qelFindFirstNode(kKindBlockPuzzleGameBoard, main.get());
        qelReplaceNode(placeholder, board);
        delete placeholder;
        RecordingApplication app;
        game->setOwner(&app);
        // Shown, as the application shows a game's screen.
        game->setFlag(xuiNode::kNodeFlagsAll, true);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board) << "accepted";
        game->start(c.location);
        ASSERT_TRUE(game->picture().picture()) << "the location's picture under the grid";
        ASSERT_EQ(game->blocks().size(), c.blocks);

        const std::vector<Move> moves = BlockPuzzleMoves(*game).moves();
        ASSERT_EQ(moves.size(), c.leastMoves) << "a level that takes thought, and can be won";

        ScriptedPlayer player(*game);
        for (const Move &move : moves) {
            qelBlockPuzzleGameBlock *block = game->blocks()[move.block];
            player.drag(block, (move.col - block->col()) * 75, (move.row - block->row()) * 75);
            ASSERT_EQ(block->row(), move.row);
            ASSERT_EQ(block->col(), move.col);
            ASSERT_EQ(block->rect().x, 212 + 75 * move.col) << "snapped onto its cell";
            ASSERT_EQ(game->state(), qelBlockPuzzleGame::kPlaying);
        }
        qelBlockPuzzleGameBlock *key = game->blocks()[0];
        ASSERT_TRUE(key->key());
        player.drag(key, (8 - key->col()) * 75 + 30, 0);
        EXPECT_EQ(game->state(), qelBlockPuzzleGame::kCompleted) << "the check mark fades in";
        player.run(3.0f);
        EXPECT_EQ(app.count("miniGameCompleted"), 1);
        EXPECT_EQ(game->state(), qelBlockPuzzleGame::kIdle);
        EXPECT_FLOAT_EQ(game->picture().picture()->alpha(), 1.0f) << "the picture stands revealed";
        for (const qelBlockPuzzleGameBlock *block : game->blocks())
            EXPECT_LE(block->alpha(), 0.0f)
                << block->id().size() << " " << block->direction() << " " << block->row() << "," << block->col();
        game->setLevelBoard(nullptr);
    }
}

}  // namespace
