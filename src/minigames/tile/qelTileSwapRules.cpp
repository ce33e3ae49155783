/*
 * Keeps a permutation of tile numbers, which starts as the identity, and a lock flag for each
 * tile. A deal scrambles the permutation and leaves the flags alone. A swap sets a flag when a
 * cell ends up holding its own number, so one index serves for the tile and its home cell.
 */
#include "qelTileSwapRules.h"

#include <algorithm>
#include <numeric>

#include "qelShuffle.h"

// A negative count gives an empty board. The flags take their size from m_tileAt, so that member
// must stay declared first.
qelTileSwapRules::qelTileSwapRules(int32_t count) : m_tileAt(size_t(std::max(count, 0))), m_locked(m_tileAt.size()) {
    std::iota(m_tileAt.begin(), m_tileAt.end(), 0);
}

void qelTileSwapRules::deal(qelRandomSource &random) { qelSattoloShuffle(m_tileAt, random); }

int32_t qelTileSwapRules::tileAt(int32_t cell) const { return validCell(cell) ? m_tileAt[size_t(cell)] : -1; }

bool qelTileSwapRules::isLocked(int32_t tile) const { return validCell(tile) && m_locked[size_t(tile)]; }

void qelTileSwapRules::exchange(int32_t first, int32_t second) {
    if (validCell(first) && validCell(second)) std::swap(m_tileAt[size_t(first)], m_tileAt[size_t(second)]);
}

std::vector<int32_t> qelTileSwapRules::swap(int32_t first, int32_t second) {
    std::vector<int32_t> home;
    if (first == second || !validCell(first) || !validCell(second)) return home;
    if (isLocked(tileAt(first)) || isLocked(tileAt(second))) return home;
    exchange(first, second);
    for (int32_t cell : {first, second}) {
        // With tiles 1 2 0, swapping cells 0 and 1 gives 2 1 0, so cell 1 alone is locked and
        // returned.
        if (tileAt(cell) != cell) continue;
        m_locked[size_t(cell)] = true;
        home.push_back(cell);
    }
    return home;
}

bool qelTileSwapRules::solved() const {
    // all_of answers true for an empty range, so an empty board needs its own test.
    return !m_locked.empty() && std::all_of(m_locked.begin(), m_locked.end(), [](bool locked) { return locked; });
}

std::optional<int32_t> qelTileSwapRules::hintCell(qelRandomSource &random) const {
    std::vector<int32_t> cells(m_tileAt.size());
    std::iota(cells.begin(), cells.end(), 0);
    if (cells.size() > 1) qelShuffle(cells, random);
    // The cells are in shuffled order, so the first unlocked one is a random choice.
    for (int32_t cell : cells)
        if (!isLocked(tileAt(cell))) return cell;
    return std::nullopt;
}
