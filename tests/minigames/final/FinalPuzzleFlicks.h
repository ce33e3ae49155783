// Header-only (it needs the engine's block-puzzle rules and nodes): the flicks that solve each
// stage of the final block puzzle, found by a breadth-first search over its slides, and the
// pointer steps that make them: press on a block, move the pointer a little the way it should
// go, release; the block slides on its own until an edge or another block stops it. The stages
// come from the game's own nodes, laid out from its level file in the game's archive (mount it
// first, PackedArchiveTest), so that a test knows where to press.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "DemoLevelScreen.h"
#include "RouteScript.h"
#include "qelBlockPuzzleDescriptor.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleRules.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzleDescriptor.h"

class FinalPuzzleFlicks {
public:
    using Rules = qelBlockPuzzleRules;

    // A flick of a block one way along its axis (-1 up or left, 1 down or right).
    struct Flick {
        size_t block;
        int32_t sign;
    };
    // The pointer moves this far between press and release; a slide of a whole board's side is
    // over after the frames.
    static constexpr int kPull = 30;
    static constexpr int kSlideFrames = 24;
    // From the final puzzle's screen to its help over the knights (the doors' wait and opening,
    // the two knights shown and faded), from the help's OK to the first stage taking the pointer,
    // from a stage's last flick to the next stage taking it (the stage's dialog, the doors
    // closing, their wait and opening), and from the last stage's last flick to the end-mission
    // dialog (the doors, the pause, the side wings opening).
    static constexpr int kIntroFrames = 330;
    static constexpr int kPlayFrames = 20;
    static constexpr int kStageFrames = 270;
    static constexpr int kEndFrames = 330;

    // Every stage of the game, each laid out as its start lays it out (this selects each stage
    // of the game in turn).
    explicit FinalPuzzleFlicks(qelFinalBlockPuzzleGame &game) {
        for (int32_t stage = 1; stage <= qelFinalBlockPuzzleGame::kStages; ++stage) {
            game.selectStage(stage);
            Stage laid{game.rules().geometry(), {}, {}, {}};
            for (const qelBlockPuzzleGameBlock *block : game.blocks()) {
                laid.pieces.push_back(block->piece());
                laid.ends.push_back({block->endRow(), block->endCol()});
            }
            laid.flicks = solve(laid.pieces, laid.ends, laid.geometry);
            m_stages.push_back(laid);
        }
    }
    // The stages of a level file of the archive ("finalpuzzle.kql"); none when it holds no final
    // block puzzle.
    static FinalPuzzleFlicks ofLevel(const char16_t *level) {
        const std::unique_ptr<xuiDocument> document =
            DemoLevelScreen<qelFinalBlockPuzzleGame, qelBlockPuzzleDescriptor, qelFinalPuzzleDescriptor>::load(level,
                                                                                                               nullptr);
        auto *game = document ? xuiNodeSearchTraversal::findFirst<qelFinalBlockPuzzleGame>(document.get()) : nullptr;
        return game ? FinalPuzzleFlicks(*game) : FinalPuzzleFlicks();
    }

    // Where a block slides from its cell one way: until the edge or another block's cell.
    static Rules::Cell slideEnd(const std::vector<Rules::Piece> &pieces, size_t i, int32_t sign,
                                const Rules::Geometry &grid) {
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

    // The fewest flicks that bring every key block to its end cell; empty when there are none.
    static std::vector<Flick> solve(const std::vector<Rules::Piece> &start, const std::vector<Rules::Cell> &ends,
                                    const Rules::Geometry &grid) {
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

    int stages() const { return int(m_stages.size()); }
    // The flicks of a stage, from 1.
    const std::vector<Flick> &flicks(int stage) const { return m_stages.at(size_t(stage - 1)).flicks; }

    // From the script's last wait on: the stage's flicks from `first` to before `last`, each a
    // press on the middle of the block's first cell, the pointer pulled the flick's way and
    // released there, and the wait for the slide. The last wait is then the frame after the
    // last slide.
    void write(RouteScript &route, int stage, size_t first = 0, size_t last = SIZE_MAX) const {
        const Stage &laid = m_stages.at(size_t(stage - 1));
        std::vector<Rules::Piece> pieces = laid.pieces;
        for (size_t n = 0; n < std::min(last, laid.flicks.size()); ++n) {
            const Flick &flick = laid.flicks[n];
            Rules::Piece &piece = pieces[flick.block];
            if (n >= first) {
                const bool vertical = piece.direction == Rules::kVertical;
                const int x = laid.geometry.xoff + piece.col * laid.geometry.blockWidth + laid.geometry.blockWidth / 2;
                const int y =
                    laid.geometry.yoff + piece.row * laid.geometry.blockHeight + laid.geometry.blockHeight / 2;
                const int pull = kPull * flick.sign;
                route.down(x, y).after(1).move(x + (vertical ? 0 : pull), y + (vertical ? pull : 0));
                route.after(1).up(x + (vertical ? 0 : pull), y + (vertical ? pull : 0)).after(kSlideFrames);
            }
            const Rules::Cell end = slideEnd(pieces, flick.block, flick.sign, laid.geometry);
            piece.row = end.row;
            piece.col = end.col;
        }
    }

private:
    using State = std::vector<std::pair<int32_t, int32_t>>;

    struct Stage {
        Rules::Geometry geometry;
        std::vector<Rules::Piece> pieces;
        std::vector<Rules::Cell> ends;
        std::vector<Flick> flicks;
    };

    FinalPuzzleFlicks() = default;

    static State stateOf(const std::vector<Rules::Piece> &pieces) {
        State state;
        for (const Rules::Piece &piece : pieces) state.push_back({piece.row, piece.col});
        return state;
    }

    std::vector<Stage> m_stages;
};
