// The layered grid of half-tile cells of a mahjong board: 20 layers of 50 x 50 cells, each
// naming the tile that covers it. A tile covers the four cells from its top-left cell, so its
// row and column lie in 0..48 and its layer in 0..19; a cell outside the grid reads as empty.
// Emptying the grid empties only the cells written since it was last emptied, so that the
// clear test, which refills it at every pass, costs what the tiles cost and not the grid.
#pragma once
#include <cstdint>
#include <vector>

struct qelMahjongTile;

class qelMahjongGrid {
public:
    static constexpr int32_t kLayers = 20;
    static constexpr int32_t kRows = 50;
    static constexpr int32_t kColumns = 50;

    qelMahjongGrid();

    // Whether a tile with this top-left cell lies wholly inside the grid.
    static bool fits(int32_t layer, int32_t row, int32_t column);

    // The tile covering a cell; null outside the grid.
    qelMahjongTile *cellAt(int32_t layer, int32_t row, int32_t column) const;
    // The tile written into its four cells; a tile that does not fit is left out.
    void occupyCells(qelMahjongTile *tile);
    // The tile's four cells emptied.
    void clearCells(const qelMahjongTile *tile);
    void clearGrid();
    // The grid emptied and every tile of the list written into it.
    void fill(const std::vector<qelMahjongTile *> &tiles);

private:
    static int32_t index(int32_t layer, int32_t row, int32_t column) {
        return (layer * kRows + row) * kColumns + column;
    }

    std::vector<qelMahjongTile *> m_cells;
    // Cells written since the grid was last emptied.
    std::vector<int32_t> m_written;
};
