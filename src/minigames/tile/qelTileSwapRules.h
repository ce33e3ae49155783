// The rules of the tile swap puzzle, without a window: which tile stands in which cell, which
// tiles are locked at home, the deal, a swap and the hint's choice. A tile is named by its home
// cell; cells are numbered row by row.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class qelRandomSource;

class qelTileSwapRules {
public:
    // Every tile in its own cell, none locked.
    explicit qelTileSwapRules(int32_t count = 0);

    // Scrambles the tiles into one cycle, so that none stays in its own cell; a single tile is
    // not moved.
    void deal(qelRandomSource &random);

    int32_t count() const { return int32_t(m_tileAt.size()); }
    // The tile standing in a cell (its home cell); -1 for a cell outside the board.
    int32_t tileAt(int32_t cell) const;
    bool isLocked(int32_t tile) const;
    bool validCell(int32_t cell) const { return cell >= 0 && cell < count(); }

    // Only exchanges the tiles of two cells (valid cells; nothing else is checked or locked).
    void exchange(int32_t first, int32_t second);
    // Exchanges the tiles of two cells and locks each that arrived home; answers those cells,
    // the first cell's first. Nothing happens for the same cell, a cell outside the board or a
    // locked tile.
    std::vector<int32_t> swap(int32_t first, int32_t second);
    // Every tile locked. A board of one tile is never solved by play: its tile never moves home
    // (only a skip ends it).
    bool solved() const;
    // The cell of a random tile that is not locked, or nothing when every tile is.
    std::optional<int32_t> hintCell(qelRandomSource &random) const;

private:
    std::vector<int32_t> m_tileAt;
    std::vector<bool> m_locked;
};
