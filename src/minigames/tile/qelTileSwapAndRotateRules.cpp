/*
 * Stores angles and locks by tile, while m_cells maps cells to tiles, so a swap changes the
 * mapping and leaves both arrays alone. swap() takes cells but setAngle() and turn() take tiles;
 * both are plain integers, so callers must convert with tileAt().
 */
#include "qelTileSwapAndRotateRules.h"

#include <algorithm>

#include "qelTileRotRules.h"

qelTileSwapAndRotateRules::qelTileSwapAndRotateRules(int32_t count)
    : m_cells(count), m_angle(size_t(m_cells.count()), 0.0f), m_locked(m_angle.size()) {}

void qelTileSwapAndRotateRules::deal(qelRandomSource &random) {
    m_cells.deal(random);
    // Needs the scramble first, because tileAt() decides which tile receives each draw.
    for (int32_t cell = 0; cell < count(); ++cell) m_angle[size_t(tileAt(cell))] = qelTileRotRules::drawAngle(random);
}

void qelTileSwapAndRotateRules::setAngle(int32_t tile, float angle) {
    if (validCell(tile)) m_angle[size_t(tile)] = angle;
}

bool qelTileSwapAndRotateRules::swap(int32_t first, int32_t second) {
    if (first == second || !validCell(first) || !validCell(second)) return false;
    if (isLocked(tileAt(first)) || isLocked(tileAt(second))) return false;
    m_cells.exchange(first, second);
    return true;
}

qelTileMotion::Turn qelTileSwapAndRotateRules::turn(int32_t tile) const {
    return qelTileMotion::turnFrom(angle(tile), kTurn);
}

bool qelTileSwapAndRotateRules::lockIfHome(int32_t tile, int32_t cell) {
    // A tile's number is its home cell, so tile 5 can lock only in cell 5, and at 90 degrees not
    // even there.
    if (!validCell(tile) || isLocked(tile) || tile != cell || !qelTileMotion::isUpright(angle(tile))) return false;
    m_locked[size_t(tile)] = true;
    return true;
}

void qelTileSwapAndRotateRules::lockAll() { std::fill(m_locked.begin(), m_locked.end(), true); }

bool qelTileSwapAndRotateRules::solved() const {
    return !m_locked.empty() && std::all_of(m_locked.begin(), m_locked.end(), [](bool locked) { return locked; });
}
