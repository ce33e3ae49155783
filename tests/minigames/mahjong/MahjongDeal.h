// Header-only (it needs the engine and the game's element factory): a mahjong level as the game
// lays it out, and the script steps that clear it. The deal is the level file's, laid out here by
// the game's own nodes from the game's archive (mount it first, PackedArchiveTest): each tile's
// point in the middle of its face, whether it is free at the start, and the pairs in an order
// that clears the board (the greedy passes of the game's clear test: each set's first free pair).
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DemoLevelScreen.h"
#include "RouteScript.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelMahjongDescriptor.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"
#include "qelMahjongRules.h"
#include "xuiTexture.h"

class MahjongDeal {
public:
    // Two tiles, by their index in the deal.
    using Pair = std::pair<size_t, size_t>;

    // From the adventure button to the help dialog standing over the faded-in screen; from its
    // OK to the tiles faded in.
    static constexpr int kHelpFrames = 90;
    static constexpr int kFadeInFrames = 30;

    // The level of a mission ("minigame" and "location" of its row in levels1.xui); no tiles when
    // the level cannot be laid out.
    explicit MahjongDeal(const StageRow &level) {
        const DemoLevelScreen<qelMahjongGame, qelMahjongDescriptor> screen(osToUtf16(level.at("minigame")).c_str(),
                                                                           kKindMahjongGameBoard);
        qelMahjongGame *game = screen.game();
        auto *board = xuiCast<qelMahjongGameBoard>(screen.board());
        if (!game || !board) return;
        game->setLevelBoard(board);
        game->start(osToUtf16(level.at("location")));
        for (const qelMahjongGameTilePiece *tile : game->tiles()) {
            const xuiRect box = tile->faceBox();
            m_points.emplace_back(box.x + tile->face.texture->width() / 2, box.y + tile->face.texture->height() / 2);
            m_freeAtStart.push_back(tile->free);
        }
        m_clearing = Layout(*game, *board).clearing();
        game->levelUnloading();
        game->setLevelBoard(nullptr);
    }

    size_t tiles() const { return m_points.size(); }
    const std::pair<int, int> &point(size_t tile) const { return m_points[tile]; }
    bool freeAtStart(size_t tile) const { return m_freeAtStart[tile]; }
    // Empty when a greedy pass finds no pair.
    const std::vector<Pair> &clearing() const { return m_clearing; }

    // From the script's last wait on, the pairs clicked one after the other; the last wait is
    // then the frame the tiles after the last pair take clicks at.
    void takePairs(RouteScript &route, const std::vector<Pair> &pairs) const {
        for (const Pair &pair : pairs) {
            route.click(m_points[pair.first].first, m_points[pair.first].second).after(kPairClickFrames);
            route.click(m_points[pair.second].first, m_points[pair.second].second).after(kNextPairFrames);
        }
    }
    // The tiles the pairs take, by index.
    std::vector<bool> taken(const std::vector<Pair> &pairs) const {
        std::vector<bool> gone(m_points.size(), false);
        for (const Pair &pair : pairs) gone[pair.first] = gone[pair.second] = true;
        return gone;
    }

private:
    // Between the two clicks of a pair; from a pair to the next, once both have faded out and the
    // free tiles are known again.
    static constexpr int kPairClickFrames = 3;
    static constexpr int kNextPairFrames = 14;

    // The laid-out tiles taken off the board and put back as the game's rules see them.
    class Layout {
    public:
        Layout(qelMahjongGame &game, qelMahjongGameBoard &board)
            : m_board(board), m_rules(board.grid(), board.geometry().layers) {
            for (qelMahjongGameTilePiece *tile : game.tiles()) m_tiles.push_back(tile);
        }
        // Greedy passes until the board is clear; empty when a pass finds no pair. The board is
        // left as it was dealt.
        std::vector<Pair> clearing() {
            std::vector<Pair> order;
            while (!qelMahjongRules::allCleared(m_tiles)) {
                m_rules.updateFreeFlags(m_tiles);
                const std::vector<qelMahjongRules::Pair> pairs = m_rules.listFreePairs(m_tiles);
                if (pairs.empty()) return {};
                std::vector<std::u16string> sets;
                for (const qelMahjongRules::Pair &pair : pairs) {
                    if (std::find(sets.begin(), sets.end(), pair.first->face.setName) != sets.end()) continue;
                    sets.push_back(pair.first->face.setName);
                    take(pair);
                    order.emplace_back(indexOf(pair.first), indexOf(pair.second));
                }
            }
            for (auto it = order.rbegin(); it != order.rend(); ++it) putBack({m_tiles[it->first], m_tiles[it->second]});
            return order;
        }

    private:
        size_t indexOf(const qelMahjongTile *tile) const {
            return size_t(std::find(m_tiles.begin(), m_tiles.end(), tile) - m_tiles.begin());
        }
        void take(const qelMahjongRules::Pair &pair) {
            for (qelMahjongTile *tile : {pair.first, pair.second}) {
                tile->state = qelMahjongTile::kRemoved;
                m_board.grid().clearCells(tile);
            }
        }
        void putBack(const qelMahjongRules::Pair &pair) {
            for (qelMahjongTile *tile : {pair.first, pair.second}) {
                tile->state = qelMahjongTile::kIdle;
                m_board.grid().occupyCells(tile);
            }
        }

        qelMahjongGameBoard &m_board;
        qelMahjongRules m_rules;
        qelMahjongRules::Tiles m_tiles;
    };

    std::vector<std::pair<int, int>> m_points;
    std::vector<bool> m_freeAtStart;
    std::vector<Pair> m_clearing;
};
