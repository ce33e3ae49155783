/*
 * Maps half-tile cells to the tiles covering them, layer by layer, in one flat array of borrowed
 * pointers. Written cells are remembered, so that refilling the grid touches those alone.
 */
#include "qelMahjongGrid.h"

#include "qelMahjongTile.h"

namespace {

// The four cells of a tile, as offsets from its top-left cell.
constexpr int32_t kFootprint[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

}  // namespace

qelMahjongGrid::qelMahjongGrid() : m_cells(size_t(kLayers) * kRows * kColumns, nullptr) {}

// Stops one short of the last row and column, since a tile also covers the next ones: with 50
// rows, row 48 is the last that fits.
bool qelMahjongGrid::fits(int32_t layer, int32_t row, int32_t column) {
    return layer >= 0 && layer < kLayers && row >= 0 && row < kRows - 1 && column >= 0 && column < kColumns - 1;
}

// Null outside the grid as well as for an empty cell, so callers may look past an edge.
qelMahjongTile *qelMahjongGrid::cellAt(int32_t layer, int32_t row, int32_t column) const {
    if (layer < 0 || layer >= kLayers || row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    return m_cells[size_t(index(layer, row, column))];
}

void qelMahjongGrid::occupyCells(qelMahjongTile *tile) {
    if (!tile || !fits(tile->layer, tile->row, tile->column)) return;
    for (const auto &[dr, dc] : kFootprint) {
        const int32_t cell = index(tile->layer, tile->row + dr, tile->column + dc);
        m_cells[size_t(cell)] = tile;
        m_written.push_back(cell);
    }
}

// The indices stay in m_written; clearing those cells again later does no harm.
void qelMahjongGrid::clearCells(const qelMahjongTile *tile) {
    if (!tile || !fits(tile->layer, tile->row, tile->column)) return;
    for (const auto &[dr, dc] : kFootprint)
        m_cells[size_t(index(tile->layer, tile->row + dr, tile->column + dc))] = nullptr;
}

void qelMahjongGrid::clearGrid() {
    for (int32_t cell : m_written) m_cells[size_t(cell)] = nullptr;
    m_written.clear();
}

void qelMahjongGrid::fill(const std::vector<qelMahjongTile *> &tiles) {
    clearGrid();
    for (qelMahjongTile *tile : tiles) occupyCells(tile);
}
