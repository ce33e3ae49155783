// The board of the tile swap puzzle, from its level file: the grid size and the frame offset
// (of the hover and selection frames and of each tile's overlay and shadow from the tile). It
// holds the frames "tile_select" and "tile_selected" under its first child and the containers
// "objects", "overlays" and "shadows".
#pragma once
#include <cstdint>
#include <string>

#include "qelTileNumbers.h"
#include "xuiContainer.h"
#include "xuiPoint.h"

class qelTileGameObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindTileGameObjects;

    qelTileGameObjects() : xuiContainer(kKindTileGameObjects) {}

    bool isKindOf(int32_t kind) const override;

    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }
    void setGrid(int32_t rows, int32_t columns) {
        m_rows = rows;
        m_columns = columns;
    }
    xuiPoint frameOffset() const { return m_frameOffset; }
    void setFrameOffset(xuiPoint offset) { m_frameOffset = offset; }

    // What makes the level unplayable, or empty when it can be played: the grid's size, the two
    // frames, the tiles' container, no more overlays or shadows than tiles.
    std::u16string problem() const;

private:
    int32_t m_rows = 0;
    int32_t m_columns = 0;
    xuiPoint m_frameOffset;
};
