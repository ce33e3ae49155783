// The move rules of mahjong over a board's grid and its list of tiles: which tiles are free,
// which free pairs the player has, whether the tiles left can still be cleared, the shuffle of
// the faces until they can, and the pair a hint shows. Plain functions of the tiles' values and
// a random source, so that tests need no document, no window and no clock; the game node keeps
// the states, the timing and the drawing.
//
// Locked tiles never leave the board: they count as cleared, so the clear test asks only that
// every unlocked tile can go (the locked ones still block the tiles beside and under them).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "qelMahjongTile.h"

class qelMahjongGrid;
class qelRandomSource;

class qelMahjongRules {
public:
    static constexpr int32_t kShuffleAttempts = 500;
    // Up to this many tiles left, the pair count is not trusted alone: the clear test decides.
    static constexpr size_t kFewTiles = 4;

    using Tiles = std::vector<qelMahjongTile *>;
    using Pair = std::pair<qelMahjongTile *, qelMahjongTile *>;

    enum class Outcome { kPlay, kNoMoves, kCleared };
    struct Update {
        int32_t pairCount = 0;
        Outcome outcome = Outcome::kPlay;
    };
    struct Shuffle {
        int32_t attempts = 0;
        bool clearable = false;
    };

    // The grid is the board's and must hold the tiles given to the operations below; `layers` is
    // how many layers the free test looks at.
    qelMahjongRules(qelMahjongGrid &grid, int32_t layers) : m_grid(grid), m_layers(layers) {}

    // Free: not blocked on both sides (cells left of its two rows, or right of them) and no
    // tile on a higher layer below `layers` covering any of its four cells.
    bool isTileFree(int32_t layer, int32_t row, int32_t column) const;
    // The free flag of every tile in play from the free test; locked tiles stay not free.
    void updateFreeFlags(const Tiles &tiles) const;
    // The free flags, the pair count and what they mean: cleared when no tile in play is left,
    // no moves when no pair is free (or, with few tiles left, the clear test fails).
    Update updateFreeTiles(const Tiles &tiles) const;
    // The free pairs: free tiles in play grouped by set, each group in value order, neighbours
    // paired from the front.
    std::vector<Pair> listFreePairs(const Tiles &tiles) const;
    int32_t countFreePairs(const Tiles &tiles) const { return int32_t(listFreePairs(tiles).size()); }
    // The greedy clear test: pass after pass, each set takes out its first matching free pair;
    // true when no unlocked tile is left. The grid holds the given tiles again afterwards.
    bool canClearAll(const Tiles &tiles) const;
    // Every tile is leaving or locked.
    static bool allCleared(const Tiles &tiles);
    // The faces of the tiles in play exchanged at random until the clear test passes, at most
    // kShuffleAttempts times (the last arrangement stays when none passes). Positions never
    // move, and locked tiles keep their faces. The grid holds the tiles afterwards.
    Shuffle shuffle(const Tiles &tiles, qelRandomSource &random) const;
    // A random free pair of two idle tiles; none while a tile blinks or when no pair is free.
    bool choosePair(const Tiles &tiles, qelRandomSource &random, Pair &pair) const;

private:
    bool occupied(int32_t layer, int32_t row, int32_t column) const;
    // The pairs the clear test takes out in one pass: each set's first matching free pair.
    std::vector<Pair> clearablePairs(const Tiles &tiles) const;

    qelMahjongGrid &m_grid;
    int32_t m_layers;
};
