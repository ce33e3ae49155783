// The demo final puzzle as the game's archive holds it: the main document's frame takes the
// stages of finalpuzzle.kql, and a scripted player, whose flicks a search over the slides finds,
// plays the four stages to the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "../block/BlockPuzzleFixtures.h"
#include "FinalOwner.h"
#include "PackedArchiveTest.h"
#include "qelApplication.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleGameBoard.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzle.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"

namespace {

using Rules = qelBlockPuzzleRules;
using Game = qelFinalBlockPuzzleGame;
using DemoFinalPuzzleTest = PackedArchiveTest;

struct Flick {
    size_t block;
    int32_t sign;
};

// Where a block slides from its cell one way: until the edge or another block's cell.
Rules::Cell slideEnd(const std::vector<Rules::Piece> &pieces, size_t i, int32_t sign, const Rules::Geometry &grid) {
    Rules rules(Rules::Variant::kFinal);
    rules.rebuild(grid, pieces);
    const Rules::Piece &piece = pieces[i];
    const bool vertical = piece.direction == Rules::kVertical;
    Rules::Cell at{piece.row, piece.col};
    for (;;) {
        const Rules::Cell next{at.row + (vertical ? sign : 0), at.col + (vertical ? 0 : sign)};
        const int32_t lead = sign < 0 ? 0 : piece.length - 1;
        const int32_t row = next.row + (vertical ? lead : 0), col = next.col + (vertical ? 0 : lead);
        if (row < 0 || col < 0 || row >= grid.rows || col >= grid.cols) return at;
        const int32_t other = rules.blockAt(col, row);
        if (other != Rules::kEmpty && other != piece.id) return at;
        at = next;
    }
}

// The fewest flicks that bring every key block to its end cell.
std::vector<Flick> solve(const std::vector<Rules::Piece> &start, const std::vector<Rules::Cell> &ends,
                         const Rules::Geometry &grid) {
    using State = std::vector<std::pair<int32_t, int32_t>>;
    const auto stateOf = [](const std::vector<Rules::Piece> &pieces) {
        State state;
        for (const Rules::Piece &piece : pieces) state.push_back({piece.row, piece.col});
        return state;
    };
    std::map<State, std::pair<State, Flick>> cameFrom;
    std::queue<std::vector<Rules::Piece>> open;
    open.push(start);
    cameFrom[stateOf(start)] = {};
    while (!open.empty()) {
        const std::vector<Rules::Piece> pieces = open.front();
        open.pop();
        bool home = true;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].key) home = home && pieces[i].row == ends[i].row && pieces[i].col == ends[i].col;
        if (home) {
            std::vector<Flick> flicks;
            for (State at = stateOf(pieces); at != stateOf(start); at = cameFrom[at].first)
                flicks.push_back(cameFrom[at].second);
            std::reverse(flicks.begin(), flicks.end());
            return flicks;
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].direction == Rules::kFixed) continue;
            for (int32_t sign : {-1, 1}) {
                std::vector<Rules::Piece> next = pieces;
                const Rules::Cell end = slideEnd(pieces, i, sign, grid);
                next[i].row = end.row;
                next[i].col = end.col;
                if (cameFrom.count(stateOf(next))) continue;
                cameFrom[stateOf(next)] = {stateOf(pieces), {i, sign}};
                open.push(next);
            }
        }
    }
    return {};
}

TEST_F(DemoFinalPuzzleTest, AScriptedPlayerPlaysTheFourStagesToTheEnd) {
    const std::unique_ptr<xuiDocument> main = loadDocument(u"envs.kqe");
    const std::unique_ptr<xuiDocument> level = loadDocument(u"finalpuzzle.kql");
    ASSERT_TRUE(main && level);
    auto *frame = xuiCast<qelFinalPuzzle>(qelFindFirstNode(kKindFinalPuzzle, main.get()));
    ASSERT_TRUE(frame);
    // The stages into the frame, as the application moves them.
    auto *stages = xuiCast<xuiContainer>(qelFindNode(u"finalpuzzlestages", kKindContainer, frame));
    auto *source = xuiCast<xuiContainer>(qelFindFirstNode(kKindFinalPuzzle, level.get()));
    ASSERT_TRUE(stages && source);
    while (source->childCount() > 0) stages->addChild(source->removeChildAt(0));
    FinalOwner owner;
    frame->setOwner(&owner);
    frame->setFlag(xuiNode::kNodeFlagsAll, true);
    frame->start();
    Game *game = frame->blockPuzzle();
    ASSERT_TRUE(game);
    const auto runUntil = [&](int32_t state, float seconds) {
        for (float t = 0.0f; t < seconds && game->state() != state; t += 0.05f) xuiUpdateTraversal(0.05f).apply(frame);
        return game->state() == state;
    };
    ASSERT_TRUE(runUntil(Game::kIdle, 12.0f)) << "the doors open and the knights are shown";
    frame->beginBlockPuzzle();
    const size_t leastFlicks[] = {1, 3, 3, 4};
    for (int32_t stage = 1; stage <= Game::kStages; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(game->state(), Game::kPlay);
        std::vector<Rules::Piece> pieces;
        std::vector<Rules::Cell> ends;
        for (const qelBlockPuzzleGameBlock *block : game->blocks()) {
            pieces.push_back(block->piece());
            ends.push_back({block->endRow(), block->endCol()});
        }
        const std::vector<Flick> flicks = solve(pieces, ends, game->rules().geometry());
        ASSERT_EQ(flicks.size(), leastFlicks[stage - 1]);
        for (const Flick &flick : flicks) {
            qelBlockPuzzleGameBlock *block = game->blocks()[flick.block];
            const bool vertical = block->direction() == Rules::kVertical;
            const int32_t x = block->rect().x + 37, y = block->rect().y + 37;
            sendPointer(*game, xuiEventMouseButtonDown, x, y);
            ASSERT_EQ(game->heldBlock(), block);
            sendPointer(*game, xuiEventMouseMotion, x + (vertical ? 0 : 30 * flick.sign),
                        y + (vertical ? 30 * flick.sign : 0));
            sendPointer(*game, xuiEventMouseButtonUp, x, y);
            for (int step = 0; step < 40 && block->motion() == qelBlockPuzzleGameBlock::kSliding; ++step)
                xuiUpdateTraversal(0.05f).apply(frame);
            ASSERT_EQ(block->motion(), qelBlockPuzzleGameBlock::kResting);
        }
        ASSERT_TRUE(runUntil(Game::kDoorsClosing, 1.0f)) << "every key block home";
        if (stage < Game::kStages) ASSERT_TRUE(runUntil(Game::kPlay, 12.0f)) << "the next stage opens";
    }
    ASSERT_TRUE(runUntil(Game::kIdle, 12.0f));
    EXPECT_EQ(owner.log, (std::vector<std::string>{"stage 1", "stage 2", "stage 3", "stage 4", "restart", "end"}));
}

}  // namespace
