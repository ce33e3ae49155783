// The board of the tile swap-and-rotate puzzle, from its level file: the grid, the tile size,
// the frame offset of the frames and decorations, the tile mask and where the tile's mask lies
// in it. It holds "tile_select", "tile_selected", "swapcontainer", "objects", "overlays" and
// "shadows".
#pragma once
#include <cstdint>
#include <string>

#include "qelTileNumbers.h"
#include "xuiContainer.h"
#include "xuiPoint.h"

class xuiTexture;

class qelTileSwapAndRotateGameObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindTileSwapAndRotateGameObjects;

    qelTileSwapAndRotateGameObjects() : xuiContainer(kKindTileSwapAndRotateGameObjects) {}

    bool isKindOf(int32_t kind) const override;

    int32_t rows = 0;
    int32_t columns = 0;
    xuiPoint frameOffset;
    xuiPoint maskOrigin;
    xuiPoint tileSize;
    // Borrowed from the level's document.
    xuiTexture *mask = nullptr;

    // What makes the level unplayable, or empty: the grid, the tile size, the mask, the two
    // frames, the containers, no more decorations than tiles.
    std::u16string problem() const;
};
