// The demo block puzzles as the game's archive holds them: the block-puzzle screen of the main
// document takes each level's board in place of its placeholder, and a scripted player, whose
// moves a search over the rules finds, wins it with the pointer as a person would: press on a
// block, drag it in steps, release, until the key block slides out through the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "BlockPuzzleFixtures.h"
#include "PackedArchiveTest.h"
#include "qelApplication.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using Rules = qelBlockPuzzleRules;
using DemoBlockPuzzleTest = PackedArchiveTest;

// A move of the solution: the block's number and the cell it goes to.
struct Move {
    size_t block;
    int32_t row, col;
};

// The fewest moves (any distance along its axis counts as one) after which nothing stands
// between the key block and the right edge, by a breadth-first search over the blocks' cells.
std::vector<Move> solve(std::vector<Rules::Piece> start, const Rules::Geometry &geometry) {
    using State = std::vector<std::pair<int32_t, int32_t>>;
    const auto stateOf = [](const std::vector<Rules::Piece> &pieces) {
        State state;
        for (const Rules::Piece &piece : pieces) state.push_back({piece.row, piece.col});
        return state;
    };
    const auto piecesOf = [&start](const State &state) {
        std::vector<Rules::Piece> pieces = start;
        for (size_t i = 0; i < pieces.size(); ++i) std::tie(pieces[i].row, pieces[i].col) = state[i];
        return pieces;
    };
    const size_t key = size_t(std::find_if(start.begin(), start.end(), [](auto &p) { return p.key; }) - start.begin());
    std::map<State, std::pair<State, Move>> cameFrom;
    std::queue<State> open;
    open.push(stateOf(start));
    cameFrom[open.front()] = {};
    while (!open.empty()) {
        const State state = open.front();
        open.pop();
        Rules rules(Rules::Variant::kBlockPuzzle);
        const std::vector<Rules::Piece> pieces = piecesOf(state);
        rules.rebuild(geometry, pieces);
        bool free = true;
        for (int32_t col = pieces[key].col + pieces[key].length; col < geometry.cols; ++col)
            free = free && rules.blockAt(col, pieces[key].row) == Rules::kEmpty;
        if (free) {
            std::vector<Move> moves;
            for (State at = state; at != stateOf(start); at = cameFrom[at].first) moves.push_back(cameFrom[at].second);
            std::reverse(moves.begin(), moves.end());
            return moves;
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Rules::Piece &piece = pieces[i];
            if (piece.direction != Rules::kVertical && piece.direction != Rules::kHorizontal) continue;
            const bool vertical = piece.direction == Rules::kVertical;
            for (int32_t sign : {-1, 1})
                for (int32_t n = 1;; ++n) {
                    const int32_t row = piece.row + (vertical ? sign * n : 0);
                    const int32_t col = piece.col + (vertical ? 0 : sign * n);
                    const int32_t lead = sign < 0 ? 0 : piece.length - 1;
                    const int32_t leadRow = row + (vertical ? lead : 0), leadCol = col + (vertical ? 0 : lead);
                    if (rules.blockAt(leadCol, leadRow) != Rules::kEmpty || leadRow < 0 || leadCol < 0 ||
                        leadRow >= geometry.rows || leadCol >= geometry.cols)
                        break;
                    State next = state;
                    next[i] = {row, col};
                    if (cameFrom.count(next)) continue;
                    cameFrom[next] = {state, {i, row, col}};
                    open.push(next);
                }
        }
    }
    return {};
}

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
            << "state " << m_game.state() << " at " << x << "," << y << " motion " << block->motion() << " look "
            << block->look() << " rect " << block->rect().x << "," << block->rect().y << " " << block->rect().w << "x"
            << block->rect().h << " hit " << block->hitTest(x, y);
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
        const std::unique_ptr<xuiDocument> main = loadDocument(u"envs.kqe");
        const std::unique_ptr<xuiDocument> level = loadDocument(c.file);
        ASSERT_TRUE(main && level);
        auto *game = xuiNodeSearchTraversal::findFirst<qelBlockPuzzleGame>(main.get());
        ASSERT_TRUE(game);
        auto *board =
            xuiCast<qelBlockPuzzleGameBoard>(qelDetachFirstNodeOfKind(level.get(), kKindBlockPuzzleGameBoard));
        xuiNode *placeholder = qelFindFirstNode(kKindBlockPuzzleGameBoard, main.get());
        qelReplaceNode(placeholder, board);
        delete placeholder;
        CountingApplication app;
        game->setOwner(&app);
        // Shown, as the application shows a game's screen.
        game->setFlag(xuiNode::kNodeFlagsAll, true);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board) << "accepted";
        game->start(c.location);
        ASSERT_TRUE(game->picture().picture()) << "the location's picture under the grid";
        ASSERT_EQ(game->blocks().size(), c.blocks);

        std::vector<Rules::Piece> pieces;
        for (const qelBlockPuzzleGameBlock *block : game->blocks()) pieces.push_back(block->piece());
        const std::vector<Move> moves = solve(pieces, game->rules().geometry());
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
        EXPECT_EQ(app.completions, 1);
        EXPECT_EQ(game->state(), qelBlockPuzzleGame::kIdle);
        EXPECT_FLOAT_EQ(game->picture().picture()->alpha(), 1.0f) << "the picture stands revealed";
        for (const qelBlockPuzzleGameBlock *block : game->blocks())
            EXPECT_LE(block->alpha(), 0.0f)
                << block->id().size() << " " << block->direction() << " " << block->row() << "," << block->col();
        game->setLevelBoard(nullptr);
    }
}

}  // namespace
