/*
 * Answers what can be moved on a mahjong board by probing the cells of a shared grid and pairing
 * tiles set by set. The pair count and the hint read the tiles' free flags, so these must be
 * brought up to date first; the clear test asks the grid directly, because it takes tiles out as
 * it goes. It leaves the grid refilled with the caller's tiles, which the free test relies on
 * afterwards. The shuffle swaps faces and repeats the clear test until it passes or the attempts
 * run out.
 */
#include "qelMahjongRules.h"

#include <algorithm>

#include "qelMahjongGrid.h"
#include "qelMahjongTileSet.h"
#include "qelRandomSource.h"
#include "qelShuffle.h"

namespace {

using Tiles = qelMahjongRules::Tiles;

// The tiles of one set, in list order.
struct Group {
    const qelMahjongTileSet *set;
    Tiles tiles;
};

// Tiles grouped by their set; tiles without a set are left out, since they never pair.
template <class Accept>
std::vector<Group> groupBySet(const Tiles &tiles, Accept accept) {
    // Groups stand in the order in which their first accepted tile appears, so the result follows
    // the tile list and not the addresses of the sets.
    std::vector<Group> groups;
    for (qelMahjongTile *tile : tiles) {
        if (!tile->face.set || !accept(tile)) continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.set == tile->face.set; });
        if (group == groups.end())
            groups.push_back({tile->face.set, {tile}});
        else
            group->tiles.push_back(tile);
    }
    return groups;
}

bool valueLess(const qelMahjongTile *a, const qelMahjongTile *b) { return a->face.value < b->face.value; }

}  // namespace

bool qelMahjongRules::occupied(int32_t layer, int32_t row, int32_t column) const {
    return m_grid.cellAt(layer, row, column) != nullptr;
}

// A tile at row 4, column 6 covers rows 4 and 5 of columns 6 and 7, so its neighbours lie in
// column 5 and column 8. One occupied cell blocks a whole side; a tile at the grid's edge is open
// there, since cells outside read as empty.
bool qelMahjongRules::isTileFree(int32_t layer, int32_t row, int32_t column) const {
    const bool left = occupied(layer, row, column - 1) || occupied(layer, row + 1, column - 1);
    const bool right = occupied(layer, row, column + 2) || occupied(layer, row + 1, column + 2);
    if (left && right) return false;
    for (int32_t above = layer + 1; above < m_layers; ++above)
        if (occupied(above, row, column) || occupied(above, row, column + 1) || occupied(above, row + 1, column) ||
            occupied(above, row + 1, column + 1))
            return false;
    return true;
}

void qelMahjongRules::updateFreeFlags(const Tiles &tiles) const {
    // Leaving and locked tiles are skipped and keep the flag they had, which is why listFreePairs
    // tests for leaving tiles itself.
    for (qelMahjongTile *tile : tiles)
        if (tile->inPlay()) tile->free = isTileFree(tile->layer, tile->row, tile->column);
}

qelMahjongRules::Update qelMahjongRules::updateFreeTiles(const Tiles &tiles) const {
    updateFreeFlags(tiles);
    if (allCleared(tiles)) return {0, Outcome::kCleared};
    // The size counts the whole list, locked tiles too. With few tiles a free pair can mislead:
    // given two free matching tiles and another pair stacked one on the other, the count is 1, yet
    // the stacked pair can never go, so the outcome is kNoMoves.
    if (tiles.size() > kFewTiles) {
        const int32_t pairs = countFreePairs(tiles);
        return {pairs, pairs == 0 ? Outcome::kNoMoves : Outcome::kPlay};
    }
    const bool clearable = canClearAll(tiles);
    updateFreeFlags(tiles);
    return {countFreePairs(tiles), clearable ? Outcome::kPlay : Outcome::kNoMoves};
}

std::vector<qelMahjongRules::Pair> qelMahjongRules::listFreePairs(const Tiles &tiles) const {
    std::vector<Pair> pairs;
    for (Group &group : groupBySet(tiles, [](const qelMahjongTile *t) { return t->free && !t->leaving(); })) {
        // Sorting puts equal values side by side, so comparing neighbours is enough. Values 1, 1,
        // 1, 2 in a suit give one pair: the first two match, the index jumps past both, and the
        // third 1 does not match the 2.
        std::stable_sort(group.tiles.begin(), group.tiles.end(), valueLess);
        for (size_t i = 0; i + 1 < group.tiles.size(); ++i)
            if (group.set->match(group.tiles[i], group.tiles[i + 1])) {
                pairs.emplace_back(group.tiles[i], group.tiles[i + 1]);
                ++i;
            }
    }
    return pairs;
}

std::vector<qelMahjongRules::Pair> qelMahjongRules::clearablePairs(const Tiles &tiles) const {
    std::vector<Pair> pairs;
    const auto free = [this](const qelMahjongTile *t) { return !t->locked && isTileFree(t->layer, t->row, t->column); };
    for (const Group &group : groupBySet(tiles, free)) {
        const Tiles &g = group.tiles;
        // The inner break ends only the search for one partner; the test of the last pair's set
        // ends the outer loop, so a set yields at most one pair in a pass.
        for (size_t i = 0; i + 1 < g.size() && (pairs.empty() || pairs.back().first->face.set != group.set); ++i)
            for (size_t k = i + 1; k < g.size(); ++k)
                if (group.set->match(g[i], g[k])) {
                    pairs.emplace_back(g[i], g[k]);
                    break;
                }
    }
    return pairs;
}

// Works on a copy of the list. Every pass removes at least one pair or stops, so the loop ends; it
// never goes back on a choice, so false means that this order of taking pairs got stuck.
bool qelMahjongRules::canClearAll(const Tiles &tiles) const {
    Tiles left = tiles;
    bool cleared = false;
    for (;;) {
        m_grid.fill(left);
        if (std::none_of(left.begin(), left.end(), [](const qelMahjongTile *t) { return !t->locked; })) {
            cleared = true;
            break;
        }
        const std::vector<Pair> pairs = clearablePairs(left);
        if (pairs.empty()) break;
        std::erase_if(left, [&](const qelMahjongTile *t) {
            return std::any_of(pairs.begin(), pairs.end(),
                               [t](const Pair &p) { return p.first == t || p.second == t; });
        });
    }
    // The passes left only the remaining tiles in the grid, so the full list is written back
    // before anyone runs the free test again.
    m_grid.fill(tiles);
    return cleared;
}

bool qelMahjongRules::allCleared(const Tiles &tiles) {
    return std::all_of(tiles.begin(), tiles.end(), [](const qelMahjongTile *t) { return !t->inPlay(); });
}

qelMahjongRules::Shuffle qelMahjongRules::shuffle(const Tiles &tiles, qelRandomSource &random) const {
    Shuffle result;
    const size_t n = tiles.size();
    // At least one exchange is made, even if the board could already be cleared, and each further
    // attempt starts from the faces the last one left.
    while (result.attempts < kShuffleAttempts && !result.clearable) {
        ++result.attempts;
        for (size_t i = 0; i + 1 < n; ++i) {
            // The partner comes from position i onwards: with 5 tiles and i = 3 it is 3 or 4. A
            // draw that meets a tile out of play is dropped, not repeated.
            const size_t j = i + size_t(random.draw()) % (n - i);
            if (j != i && tiles[i]->inPlay() && tiles[j]->inPlay()) std::swap(tiles[i]->face, tiles[j]->face);
        }
        result.clearable = canClearAll(tiles);
    }
    m_grid.fill(tiles);
    return result;
}

bool qelMahjongRules::choosePair(const Tiles &tiles, qelRandomSource &random, Pair &pair) const {
    if (std::any_of(tiles.begin(), tiles.end(),
                    [](const qelMahjongTile *t) { return t->state == qelMahjongTile::kBlinking; }))
        return false;
    // Relies on current free flags. The list is mixed so that the first idle pair is a random one;
    // on failure the caller's pair stays untouched.
    std::vector<Pair> pairs = listFreePairs(tiles);
    qelShuffle(pairs, random);
    const auto idle = [](const Pair &p) {
        return p.first->state == qelMahjongTile::kIdle && p.second->state == qelMahjongTile::kIdle;
    };
    const auto found = std::find_if(pairs.begin(), pairs.end(), idle);
    if (found == pairs.end()) return false;
    pair = *found;
    return true;
}
