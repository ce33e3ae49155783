// The board of the tile rotation puzzle, from its level file: the grid, the tile size and the
// grid's offset inside the picture, the frame offset of the hover frame and the decorations,
// the tile mask and where the tile's mask lies in it, and whether the tiles are square. It
// holds "tile_background_overlay" and "tile_select" under its first child and the containers
// "objects", "overlays" and "shadows".
#pragma once
#include <cstdint>
#include <string>

#include "qelTileNumbers.h"
#include "xuiContainer.h"
#include "xuiPoint.h"

class xuiTexture;

class qelTileRotGameObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindTileRotGameObjects;

    qelTileRotGameObjects() : xuiContainer(kKindTileRotGameObjects) {}

    bool isKindOf(int32_t kind) const override;

    int32_t rows = 0;
    int32_t columns = 0;
    xuiPoint maskOrigin;
    xuiPoint frameOffset;
    xuiPoint gridOffset;
    xuiPoint tileSize;
    bool square = false;
    // Borrowed from the level's document.
    xuiTexture *mask = nullptr;

    // What makes the level unplayable, or empty: the grid, the tile size, the mask, the hover
    // frame, the tiles' container, no more decorations than tiles.
    std::u16string problem() const;
};
