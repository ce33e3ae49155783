/*
 * Keeps an angle and a lock per cell in two parallel arrays, row by row. lockTest() reads the
 * stored angles, so the result of a turn must go through setAngle() before it is called.
 */
#include "qelTileRotRules.h"

#include <algorithm>
#include <cmath>

#include "qelRandomSource.h"

qelTileRotRules::qelTileRotRules(int32_t rows, int32_t columns)
    : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)) {
    m_angle.assign(size_t(m_rows) * size_t(m_columns), 0.0f);
    m_locked.assign(m_angle.size(), false);
}

float qelTileRotRules::drawAngle(qelRandomSource &random) {
    float angle = 0.0f;
    while (angle == 0.0f) angle = std::floor(random.unit() * 4.0f) * kQuarter;
    return angle;
}

void qelTileRotRules::deal(qelRandomSource &random) {
    for (float &angle : m_angle) angle = drawAngle(random);
}

void qelTileRotRules::setAngle(int32_t cell, float angle) {
    if (validCell(cell)) m_angle[size_t(cell)] = angle;
}

qelTileMotion::Turn qelTileRotRules::turn(int32_t cell, float delta) const {
    return qelTileMotion::turnFrom(angle(cell), delta);
}

bool qelTileRotRules::lockLine(int32_t first, int32_t step, int32_t length) {
    for (int32_t k = 0; k < length; ++k)
        if (!qelTileMotion::isUpright(angle(first + k * step))) return false;
    for (int32_t k = 0; k < length; ++k) m_locked[size_t(first + k * step)] = true;
    return true;
}

bool qelTileRotRules::lockTest(int32_t cell) {
    if (!validCell(cell) || isLocked(cell)) return false;
    // Cell 5 on three columns: the row starts at 5 / 3 * 3 = 3, the column at 5 % 3 = 2 with step
    // 3. Both run before the ||, so a locked row does not skip the column.
    const bool row = lockLine(cell / m_columns * m_columns, 1, m_columns);
    const bool column = lockLine(cell % m_columns, m_columns, m_rows);
    return row || column;
}

void qelTileRotRules::lockAll() { std::fill(m_locked.begin(), m_locked.end(), true); }

bool qelTileRotRules::solved() const {
    // all_of answers true for an empty range, so a board without cells is ruled out first.
    return !m_locked.empty() && std::all_of(m_locked.begin(), m_locked.end(), [](bool locked) { return locked; });
}
