// The rules of the tile swap-and-rotate puzzle, without a window: tiles are scrambled over the
// cells and turned; the player swaps two tiles or turns one a quarter; a tile locks when it
// stands upright in its own cell, and the puzzle is solved when every tile is locked. A tile is
// named by its home cell.
#pragma once
#include <cstdint>

#include "qelTileMotion.h"
#include "qelTileSwapRules.h"

class qelRandomSource;

class qelTileSwapAndRotateRules {
public:
    static constexpr float kTurn = -90.0f;

    explicit qelTileSwapAndRotateRules(int32_t count = 0);

    // Scrambles the tiles into one cycle (none in its own cell), then gives each tile, in cell
    // order, a starting angle as the rotation puzzle draws it.
    void deal(qelRandomSource &random);

    int32_t count() const { return m_cells.count(); }
    bool validCell(int32_t cell) const { return m_cells.validCell(cell); }
    int32_t tileAt(int32_t cell) const { return m_cells.tileAt(cell); }
    float angle(int32_t tile) const { return validCell(tile) ? m_angle[size_t(tile)] : 0.0f; }
    void setAngle(int32_t tile, float angle);
    bool isLocked(int32_t tile) const { return validCell(tile) && m_locked[size_t(tile)]; }

    // Exchanges the tiles of two cells (none locked, not the same cell); false when refused.
    bool swap(int32_t first, int32_t second);
    // The turn of an unlocked tile by a quarter against the clock.
    qelTileMotion::Turn turn(int32_t tile) const;
    // Locks a tile when it stands upright in the cell it was found in; answers whether it locked.
    bool lockIfHome(int32_t tile, int32_t cell);
    void lockAll();
    bool solved() const;

private:
    // Only the cells and their deal; a tile locks here only upright at home.
    qelTileSwapRules m_cells;
    std::vector<float> m_angle;
    std::vector<bool> m_locked;
};
