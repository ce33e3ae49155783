// What the rules of mahjong know of a tile: where it lies (its top-left half-tile cell on its
// layer), its face (the set it matches in, the set's name, its value and picture, which a
// shuffle moves between tiles as one), whether it is locked, its free flag and its state.
// The tile node carries these as its own fields; tests build them as plain values.
#pragma once
#include <cstdint>
#include <string>

class qelMahjongTileSet;
class xuiTexture;

struct qelMahjongFace {
    const qelMahjongTileSet *set = nullptr;
    std::u16string setName;
    std::u16string value;
    // Borrowed from the level document; the rules never look at it.
    xuiTexture *texture = nullptr;
};

struct qelMahjongTile {
    enum class State : int32_t { kIdle = 0, kBlinking = 1, kFadingOut = 2, kRemoved = 3 };
    using enum State;

    int32_t layer = 0;
    int32_t row = 0;
    int32_t column = 0;
    qelMahjongFace face;
    bool locked = false;
    bool free = false;
    State state = kIdle;

    // Fading out or removed: on its way off the board.
    bool leaving() const { return state == kFadingOut || state == kRemoved; }
    // Neither leaving nor locked: a tile the player may still take.
    bool inPlay() const { return !leaving() && !locked; }
    // Both tiles have a set, and the first tile's set accepts the pair.
    static bool matches(const qelMahjongTile *a, const qelMahjongTile *b);
};
