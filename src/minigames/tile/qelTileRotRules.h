// The rules of the tile rotation puzzle, without a window: the tiles keep their cells and each
// has an angle; a turn adds a quarter; a whole row or column locks as soon as all of its tiles
// stand upright, and the puzzle is solved when every tile is locked.
#pragma once
#include <cstdint>
#include <vector>

#include "qelTileMotion.h"

class qelRandomSource;

class qelTileRotRules {
public:
    static constexpr float kQuarter = 90.0f;

    qelTileRotRules(int32_t rows = 0, int32_t columns = 0);

    // The starting angle of one tile: a quarter count from the unit value, drawn again while it
    // is 0, so 90, 180 or 270, and 360 (upright) only for a unit value of exactly 1.
    static float drawAngle(qelRandomSource &random);
    // Every tile gets a starting angle, in cell order.
    void deal(qelRandomSource &random);

    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }
    int32_t count() const { return int32_t(m_angle.size()); }
    bool validCell(int32_t cell) const { return cell >= 0 && cell < count(); }
    float angle(int32_t cell) const { return validCell(cell) ? m_angle[size_t(cell)] : 0.0f; }
    void setAngle(int32_t cell, float angle);
    bool isLocked(int32_t cell) const { return validCell(cell) && m_locked[size_t(cell)]; }

    // Starts a turn of an unlocked tile: its angles from and to (the tile's angle becomes the
    // target once the turn has been shown, through setAngle).
    qelTileMotion::Turn turn(int32_t cell, float delta) const;
    // After a turn of the tile in a cell: its row, then its column, locks when every tile of it
    // stands upright. Answers whether either locked (one score for both).
    bool lockTest(int32_t cell);
    // Locks every tile (the completion).
    void lockAll();
    bool solved() const;

private:
    bool lockLine(int32_t first, int32_t step, int32_t length);

    int32_t m_rows = 0;
    int32_t m_columns = 0;
    std::vector<float> m_angle;
    std::vector<bool> m_locked;
};
