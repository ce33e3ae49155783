/*
 * Stores the board as one row-major vector, where a cell outside the bounds reads as a hole and a
 * write there does nothing. applyGravity settles the items first; emptyCells then lists what a
 * refill has to cover. pickType uses no grid state and leaves the rule for a type to the caller's
 * test.
 */
#include "qelFallingGrid.h"

#include "qelRandomSource.h"

// One size of zero or less zeroes both, so the casts in the cell count never see a negative
// number.
qelFallingGrid::qelFallingGrid(int32_t rows, int32_t cols, int32_t fill)
    : m_rows(rows > 0 && cols > 0 ? rows : 0), m_cols(rows > 0 && cols > 0 ? cols : 0) {
    m_cells.assign(size_t(m_rows) * size_t(m_cols), fill);
}

int32_t qelFallingGrid::at(int32_t row, int32_t col) const {
    return inside(row, col) ? m_cells[size_t(row) * size_t(m_cols) + size_t(col)] : kHole;
}

void qelFallingGrid::set(int32_t row, int32_t col, int32_t content) {
    if (inside(row, col)) m_cells[size_t(row) * size_t(m_cols) + size_t(col)] = content;
}

std::vector<qelFallingGrid::Drop> qelFallingGrid::applyGravity() {
    std::vector<Drop> drops;
    for (int32_t row = m_rows - 1; row >= 1; --row) {
        for (int32_t col = 0; col < m_cols; ++col) {
            if (at(row, col) != kEmpty) continue;
            // The rows below are already settled, so an item moves at most once per call. With 5,
            // hole, empty from the top, the 5 goes from row 0 straight to row 2.
            for (int32_t above = row - 1; above >= 0; --above) {
                if (!hasItem(above, col)) continue;
                set(row, col, at(above, col));
                set(above, col, kEmpty);
                drops.push_back({{above, col}, {row, col}});
                break;
            }
        }
    }
    return drops;
}

std::vector<qelFallingGrid::Cell> qelFallingGrid::emptyCells() const {
    std::vector<Cell> cells;
    for (int32_t row = m_rows - 1; row >= 0; --row)
        for (int32_t col = 0; col < m_cols; ++col)
            if (at(row, col) == kEmpty) cells.push_back({row, col});
    return cells;
}

int32_t qelFallingGrid::emptyCount(int32_t col) const {
    int32_t count = 0;
    for (int32_t row = 0; row < m_rows; ++row) count += at(row, col) == kEmpty ? 1 : 0;
    return count;
}

int32_t qelFallingGrid::cellCount() const {
    int32_t count = 0;
    for (int32_t cell : m_cells) count += cell != kHole ? 1 : 0;
    return count;
}

int32_t qelFallingGrid::pickType(qelRandomSource &random, int32_t count, const std::function<bool(int32_t)> &accept) {
    if (count <= 0) return -1;
    int32_t drawn = 0;
    for (int32_t draw = 0; draw < kMaxDraws; ++draw) {
        drawn = random.index(count);
        if (accept(drawn)) return drawn;
    }
    // Drawing can miss a rare type, so each is tried once in order; the result may still fail the
    // test when no type passes.
    for (int32_t type = 0; type < count; ++type)
        if (accept(type)) return type;
    return drawn;
}
