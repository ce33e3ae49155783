// Header-only (it needs the engine's block-puzzle rules and nodes): the moves that win a block
// puzzle, found by a breadth-first search over the game's own rules, and the pointer drags that
// make them as a person would: press on a block, drag it in steps, release, until the key block
// slides out through the exit on the right. The blocks come from a started game, so that a test
// lays the level out with the game's own nodes (DemoLevelScreen) and knows where to press.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <queue>
#include <tuple>
#include <utility>
#include <vector>

#include "RouteScript.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleRules.h"

class BlockPuzzleMoves {
public:
    using Rules = qelBlockPuzzleRules;

    // A move of the solution: the block's number and the cell it goes to.
    struct Move {
        size_t block;
        int32_t row, col;
    };

    // A drag is cut into steps of at most this many pixels, one a frame; a dropped block's snap
    // is over after the frames.
    static constexpr int kStep = 30;
    static constexpr int kSnapFrames = 6;

    // The game's blocks where its start placed them, and the fewest moves that free the key's way.
    explicit BlockPuzzleMoves(const qelBlockPuzzleGame &game) : m_geometry(game.rules().geometry()) {
        for (const qelBlockPuzzleGameBlock *block : game.blocks()) m_pieces.push_back(block->piece());
        m_moves = solve(m_pieces, m_geometry);
    }

    // The fewest moves (any distance along its axis counts as one) after which nothing stands
    // between the key block and the right edge; empty when there are none.
    static std::vector<Move> solve(const std::vector<Rules::Piece> &start, const Rules::Geometry &geometry) {
        const auto piecesOf = [&start](const State &state) {
            std::vector<Rules::Piece> pieces = start;
            for (size_t i = 0; i < pieces.size(); ++i) std::tie(pieces[i].row, pieces[i].col) = state[i];
            return pieces;
        };
        const size_t key = keyOf(start);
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
                for (State at = state; at != stateOf(start); at = cameFrom[at].first)
                    moves.push_back(cameFrom[at].second);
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

    const std::vector<Move> &moves() const { return m_moves; }
    const std::vector<Rules::Piece> &pieces() const { return m_pieces; }
    // The middle of a block on its cell, on the screen.
    int centreX(const Rules::Piece &piece) const {
        const int32_t cells = piece.direction == Rules::kHorizontal ? piece.length : 1;
        return m_geometry.xoff + piece.col * m_geometry.blockWidth + cells * m_geometry.blockWidth / 2;
    }
    int centreY(const Rules::Piece &piece) const {
        const int32_t cells = piece.direction == Rules::kVertical ? piece.length : 1;
        return m_geometry.yoff + piece.row * m_geometry.blockHeight + cells * m_geometry.blockHeight / 2;
    }

    // From the script's last wait on: the moves from `first` to before `last`, each a drag from
    // the block's middle to its new cell. The last wait is then the frame after the last snap.
    void write(RouteScript &route, size_t first = 0, size_t last = SIZE_MAX) const {
        for (size_t n = first; n < std::min(last, m_moves.size()); ++n) {
            const Move &move = m_moves[n];
            const Rules::Piece piece = piecesAfter(n)[move.block];
            drag(route, piece, (move.col - piece.col) * m_geometry.blockWidth,
                 (move.row - piece.row) * m_geometry.blockHeight);
        }
    }
    // After every move: the key block dragged with its left edge past the right edge, and one
    // step more (the step that finds it there wins).
    void writeKeyExit(RouteScript &route) const {
        const std::vector<Rules::Piece> pieces = piecesAfter(m_moves.size());
        const Rules::Piece &key = pieces[keyOf(pieces)];
        drag(route, key, (m_geometry.cols - key.col) * m_geometry.blockWidth + kStep, 0);
    }
    // Every move and the key block's exit.
    void win(RouteScript &route) const {
        write(route);
        writeKeyExit(route);
    }

private:
    using State = std::vector<std::pair<int32_t, int32_t>>;

    static State stateOf(const std::vector<Rules::Piece> &pieces) {
        State state;
        for (const Rules::Piece &piece : pieces) state.push_back({piece.row, piece.col});
        return state;
    }
    static size_t keyOf(const std::vector<Rules::Piece> &pieces) {
        return size_t(std::find_if(pieces.begin(), pieces.end(), [](const Rules::Piece &p) { return p.key; }) -
                      pieces.begin());
    }

    // The blocks where the first `count` moves leave them.
    std::vector<Rules::Piece> piecesAfter(size_t count) const {
        std::vector<Rules::Piece> pieces = m_pieces;
        for (size_t n = 0; n < std::min(count, m_moves.size()); ++n) {
            pieces[m_moves[n].block].row = m_moves[n].row;
            pieces[m_moves[n].block].col = m_moves[n].col;
        }
        return pieces;
    }
    void drag(RouteScript &route, const Rules::Piece &piece, int dx, int dy) const {
        int x = centreX(piece), y = centreY(piece);
        route.down(x, y);
        while (dx != 0 || dy != 0) {
            const int sx = std::clamp(dx, -kStep, kStep), sy = std::clamp(dy, -kStep, kStep);
            x += sx;
            y += sy;
            dx -= sx;
            dy -= sy;
            route.after(1).move(x, y);
        }
        route.after(1).up(x, y).after(kSnapFrames);
    }

    Rules::Geometry m_geometry;
    std::vector<Rules::Piece> m_pieces;
    std::vector<Move> m_moves;
};
