// The checks that a tile puzzle's level board passes before it is played: each answers what is
// wrong in a sentence for standard error, or nothing. A refused level leaves the game without a
// board, so that no tile is cut from it.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

class xuiNode;

namespace qelTileLevelCheck {

// At most this many rows and columns: more cells than a 1024 x 768 picture shows as tiles.
constexpr int32_t kMaxSide = 16;
// A tile is at most the screen's size.
constexpr int32_t kMaxTileSide = 1024;

std::u16string grid(int32_t rows, int32_t columns);
std::u16string tileSize(int32_t width, int32_t height);

struct Node {
    const char16_t *id;
    int32_t kind;
};
// The first node missing under a root (a null root misses every node).
std::u16string required(xuiNode *root, std::initializer_list<Node> nodes);
// "overlays" and "shadows" under the board, when present, hold no more images than tiles.
std::u16string decorations(xuiNode *board, int32_t tiles);
// The first problem found in order, or nothing.
std::u16string first(std::initializer_list<std::u16string> problems);

}  // namespace qelTileLevelCheck
