/*
 * Works out runs, possible moves, power-up awards and score counts on a grid of item types,
 * without touching items or pictures. The run questions all come down to reach(), which counts
 * matching neighbours in one direction and leaves out the starting cell, so a length of 2 means a
 * run of three and 3 a run of four. Types of 0 or less form no run. Power-ups and marks lie beside
 * the grid under the same cell index. scoreRuns() stands apart and reads only the flags its caller
 * passes.
 */
#include "qelMatchThreeRules.h"

#include <array>
#include <utility>

// The sizes are read from m_items because the parameter has been moved from. Members initialise in
// declaration order, so m_items has to be declared before m_powerUps, and that before m_marked.
qelMatchThreeRules::qelMatchThreeRules(qelFallingGrid items)
    : m_items(std::move(items)),
      m_powerUps(size_t(m_items.rows()) * size_t(m_items.cols()), kNoPowerUp),
      m_marked(m_powerUps.size(), false) {}

int32_t qelMatchThreeRules::powerUp(Cell cell) const {
    return m_items.inside(cell.row, cell.col) ? m_powerUps[index(cell)] : kNoPowerUp;
}

void qelMatchThreeRules::setPowerUp(Cell cell, int32_t kind) {
    if (m_items.inside(cell.row, cell.col)) m_powerUps[index(cell)] = kind;
}

void qelMatchThreeRules::setMarked(Cell cell, bool marked) {
    if (m_items.inside(cell.row, cell.col)) m_marked[index(cell)] = marked;
}

// Stops at the grid's edge, a marked cell or another type. With anyCell false a cell that has a
// power-up stops it too.
int32_t qelMatchThreeRules::reach(int32_t row, int32_t col, int32_t dRow, int32_t dCol, int32_t type,
                                  bool anyCell) const {
    int32_t count = 0;
    for (int32_t r = row + dRow, c = col + dCol; m_items.inside(r, c); r += dRow, c += dCol) {
        const Cell cell{r, c};
        if (m_marked[index(cell)] || m_items.at(r, c) != type) break;
        if (!anyCell && m_powerUps[index(cell)] != kNoPowerUp) break;
        ++count;
    }
    return count;
}

int32_t qelMatchThreeRules::rowRunLength(int32_t row, int32_t type, int32_t col, bool anyCell) const {
    if (type <= 0) return 0;
    return reach(row, col, 0, -1, type, anyCell) + reach(row, col, 0, 1, type, anyCell);
}

int32_t qelMatchThreeRules::columnRunLength(int32_t col, int32_t type, int32_t row, bool anyCell) const {
    if (type <= 0) return 0;
    return reach(row, col, -1, 0, type, anyCell) + reach(row, col, 1, 0, type, anyCell);
}

// The cell need not hold the type yet: with 5 5 to its left, type 5 here reaches 2 and makes a
// run.
bool qelMatchThreeRules::wouldMakeRun(int32_t row, int32_t col, int32_t type) const {
    if (type <= 0 || !m_items.exists(row, col)) return false;
    return rowRunLength(row, type, col, true) >= 2 || columnRunLength(col, type, row, true) >= 2;
}

std::optional<qelMatchThreeRules::Cell> qelMatchThreeRules::findMoveFrom(int32_t row, int32_t col) {
    const int32_t type = m_items.at(row, col);
    if (type <= 0) return std::nullopt;
    // The mark keeps the item from being counted in the place it leaves. In a row 5 2 5, moving
    // the first 5 to the middle would otherwise reach 1 on each side and pass for a run.
    setMarked({row, col}, true);
    std::optional<Cell> found;
    for (const Cell step : std::array<Cell, 4>{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}}) {
        const Cell other{row + step.row, col + step.col};
        // Only the moved item's run is tested; one made by the displaced neighbour is found when
        // the search starts from that neighbour's cell.
        if (wouldMakeRun(other.row, other.col, type)) {
            found = other;
            break;
        }
    }
    // The loop breaks rather than returns so that the mark is taken off on both outcomes.
    setMarked({row, col}, false);
    return found;
}

bool qelMatchThreeRules::noMoveLeft() {
    for (int32_t row = 0; row < m_items.rows(); ++row)
        for (int32_t col = 0; col < m_items.cols(); ++col)
            if (canMoveFrom(row, col)) return false;
    return true;
}

// Tests each cell with the type it holds now, so the two items must already have changed places in
// the grid.
bool qelMatchThreeRules::swapMakesRun(Cell a, Cell b) const {
    return wouldMakeRun(a.row, a.col, m_items.at(a.row, a.col)) || wouldMakeRun(b.row, b.col, m_items.at(b.row, b.col));
}

// The row is looked at first: h = 3 with v = 4 gives kHorizontal. markPowerUps() decides the other
// way round.
int32_t qelMatchThreeRules::awardFor(int32_t h, int32_t v) {
    if (h >= 3) return h == 3 ? kHorizontal : kBothWays;
    if (v >= 3) return v == 3 ? kVertical : kBothWays;
    return kNoPowerUp;
}

int32_t qelMatchThreeRules::swapPowerUp(Cell cell) const {
    if (powerUp(cell) != kNoPowerUp) return kNoPowerUp;
    const int32_t type = m_items.at(cell.row, cell.col);
    return awardFor(rowRunLength(cell.row, type, cell.col, true), columnRunLength(cell.col, type, cell.row, true));
}

std::vector<qelMatchThreeRules::Award> qelMatchThreeRules::markPowerUps() {
    std::vector<Award> awards;
    for (int32_t row = 0; row < m_items.rows(); ++row)
        for (int32_t col = 0; col < m_items.cols(); ++col) {
            const Cell cell{row, col};
            const int32_t type = m_items.at(row, col);
            if (type <= 0 || powerUp(cell) != kNoPowerUp) continue;
            const int32_t h = rowRunLength(row, type, col, false), v = columnRunLength(col, type, row, false);
            // A column's choice overrides a row's on a cell in both.
            int32_t kind = kNoPowerUp;
            if (h > 2) kind = h == 3 ? kHorizontal : kBothWays;
            if (v > 2) kind = v == 3 ? kVertical : kBothWays;
            if (kind == kNoPowerUp) continue;
            // Stored during the scan because later cells depend on it. A column of four in rows 0
            // to 3 gets its award at row 0 with v = 3; row 1 is then blocked above, counts only 2
            // below and gets none.
            setPowerUp(cell, kind);
            awards.push_back({cell, kind});
            // One power-up for a row's run: the scan goes on after the run's last cell.
            if (h > 2) col += h;
        }
    return awards;
}

std::vector<qelMatchThreeRules::Cell> qelMatchThreeRules::runCells() const {
    std::vector<Cell> cells;
    for (int32_t row = 0; row < m_items.rows(); ++row)
        for (int32_t col = 0; col < m_items.cols(); ++col) {
            const int32_t type = m_items.at(row, col);
            if (type > 0 && (rowRunLength(row, type, col, true) >= 2 || columnRunLength(col, type, row, true) >= 2))
                cells.push_back({row, col});
        }
    return cells;
}

// Expects one entry per cell in flags, row by row. It strips kFlagNewlyCleared from the flagged
// cells it counts, so a cell in both a row and a column counts once. The cleared count passes in
// and out through the reference, and whatever no run has claimed stays there for the caller.
std::vector<qelMatchThreeRules::Run> qelMatchThreeRules::scoreRuns(int32_t rows, int32_t cols,
                                                                   std::vector<int32_t> &flags, int32_t flag,
                                                                   int32_t &cleared) {
    std::vector<Run> runs;
    const auto line = [&](int32_t count, int32_t length, bool column, auto cellOf) {
        for (int32_t i = 0; i < count; ++i) {
            int32_t n = 0;
            Cell last{};
            const auto end = [&](Cell at) {
                if (n >= 3) {
                    // The cell stored is the one that closed the run: the first cell past it, or
                    // the line's last cell when the run reaches the edge.
                    runs.push_back({at, column, n, cleared});
                    cleared = 0;
                }
                // A stretch under three resets n but not cleared, so its cells carry over to the
                // next run found.
                n = 0;
            };
            for (int32_t j = 0; j < length; ++j) {
                const Cell cell = cellOf(i, j);
                int32_t &bits = flags[size_t(cell.row) * size_t(cols) + size_t(cell.col)];
                last = cell;
                if (!(bits & flag)) {
                    end(cell);
                    continue;
                }
                ++n;
                if (bits & kFlagNewlyCleared) {
                    ++cleared;
                    bits &= ~kFlagNewlyCleared;
                }
            }
            end(last);
        }
    };
    // The row pass already takes the bit off every flagged cell, so column runs live on the
    // carried count. A lone column of three adds 1 in each of three rows, and the column pass then
    // reports the run with 3.
    line(rows, cols, false, [](int32_t row, int32_t col) { return Cell{row, col}; });
    line(cols, rows, true, [](int32_t col, int32_t row) { return Cell{row, col}; });
    return runs;
}
