/*
 * Works out which cells blocks hold and how far a block may slide, on a row-major grid of block
 * numbers. rebuild fills the grid from the blocks' starting cells; from then on constrain trims a
 * requested pixel step against it without changing it, and moveTo carries a block's marks to a new
 * cell. problem checks a layout on a scratch grid of its own, so it can run before rebuild, which
 * does not look for overlaps.
 */
#include "qelBlockPuzzleRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ArgumentException.h"

namespace {

// A cell's pixel side is at most the screen's width.
constexpr int32_t kMaxCellSide = 1024;

bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Rounded by its fraction: above one half up, otherwise (one half included) down.
int32_t roundByFraction(float value) {
    // floor keeps the fraction positive below zero too: -0.4 has floor -1 and fraction 0.6, so it
    // rounds to 0.
    const float whole = std::floor(value);
    return int32_t(value - whole > 0.5f ? whole + 1.0f : whole);
}

}  // namespace

std::u16string qelBlockPuzzleRules::problem(const Geometry &geometry, std::span<const Piece> pieces) const {
    if (!inRange(geometry.rows, 1, kMaxSide) || !inRange(geometry.cols, 1, kMaxSide))
        return u"the board needs 1 to 32 rows and columns";
    if (!inRange(geometry.blockWidth, 1, kMaxCellSide) || !inRange(geometry.blockHeight, 1, kMaxCellSide))
        return u"the board's cells need a size of 1 to 1024 pixels";
    // The size checks above hold this product to 32 x 32 cells at most.
    std::vector<int32_t> taken(size_t(geometry.rows * geometry.cols), kEmpty);
    bool exitingKey = false;
    bool anyKey = false;
    for (const Piece &piece : pieces) {
        if (piece.length < 1) return u"a block has no length";
        if (piece.direction == kEitherWay && piece.length != 1)
            return u"a block that moves either way must be one cell long";
        const bool vertical = piece.direction == kVertical;
        const bool horizontal = piece.direction == kHorizontal;
        // Wide enough for a block of any length from any cell a level gives.
        const int64_t lastRow = int64_t(piece.row) + (vertical ? piece.length - 1 : 0);
        const int64_t lastCol = int64_t(piece.col) + (horizontal ? piece.length - 1 : 0);
        if (piece.row < 0 || piece.col < 0 || lastRow >= geometry.rows || lastCol >= geometry.cols)
            return u"a block lies outside the board";
        for (int32_t row = piece.row; row <= lastRow; ++row)
            for (int32_t col = piece.col; col <= lastCol; ++col) {
                int32_t &cell = taken[size_t(row * geometry.cols + col)];
                if (cell != kEmpty) return u"two blocks share a cell";
                cell = piece.id;
            }
        anyKey = anyKey || piece.key;
        exitingKey = exitingKey || (piece.key && horizontal);
    }
    if (m_variant == Variant::kBlockPuzzle && !exitingKey) return u"the board has no horizontal key block";
    if (m_variant == Variant::kFinal && !anyKey) return u"the board has no key block";
    return {};
}

void qelBlockPuzzleRules::rebuild(const Geometry &geometry, std::span<const Piece> pieces) {
    m_geometry = geometry;
    m_cells.assign(size_t(std::max(0, geometry.rows) * std::max(0, geometry.cols)), kEmpty);
    // Each piece is a copy, so the caller's pixel positions stay as they are; with x and y on the
    // grid lines, cellsOf adds no mid-slide cell.
    for (Piece piece : pieces) {
        // Every block is placed on its cell as the grid is built.
        piece.x = cellX(piece.col);
        piece.y = cellY(piece.row);
        mark(piece, piece.id);
    }
}

int32_t qelBlockPuzzleRules::cellAt(int32_t col, int32_t row) const {
    if (m_cells.empty()) throw ArgumentException(u"qelBlockPuzzleRules", __LINE__, u"board has not been initialized");
    if (row < 0 || col < 0 || row >= m_geometry.rows || col >= m_geometry.cols)
        throw ArgumentException(u"qelBlockPuzzleRules", __LINE__, u"subscript out of bounds");
    return m_cells[size_t(row * m_geometry.cols + col)];
}

int32_t &qelBlockPuzzleRules::cell(int32_t col, int32_t row) {
    // Called only for its exceptions, so that the reference below is in range.
    cellAt(col, row);
    return m_cells[size_t(row * m_geometry.cols + col)];
}

// Does not throw, which lets the constrain methods read the cell just past an edge as free.
int32_t qelBlockPuzzleRules::blockAt(int32_t col, int32_t row) const {
    if (row < 0 || col < 0 || row >= m_geometry.rows || col >= m_geometry.cols || m_cells.empty()) return kEmpty;
    return m_cells[size_t(row * m_geometry.cols + col)];
}

std::vector<qelBlockPuzzleRules::Cell> qelBlockPuzzleRules::cellsOf(const Piece &piece) const {
    const bool final = m_variant == Variant::kFinal;
    const bool downward = piece.direction == kVertical || piece.direction == kEitherWay;
    const bool sideways = piece.direction == kHorizontal || piece.direction == kEitherWay;
    int32_t rows = piece.direction == kVertical ? piece.length : 1;
    int32_t cols = piece.direction == kHorizontal ? piece.length : 1;
    // A block past its row line also covers part of the next cell: with cells 50 high and yoff 0,
    // a vertical block of length 2 in row 1 at y 60 holds rows 1 to 3. A block above its row line
    // gets no extra cell, so row must be that of its top edge.
    if (final && downward && piece.y > cellY(piece.row)) ++rows;
    if (final && sideways && piece.x > cellX(piece.col)) ++cols;
    std::vector<Cell> cells;
    for (int32_t row = piece.row; row < piece.row + rows; ++row)
        for (int32_t col = piece.col; col < piece.col + cols; ++col)
            if (piece.direction != kHorizontal || col < m_geometry.cols) cells.push_back({row, col});
    return cells;
}

void qelBlockPuzzleRules::mark(const Piece &piece, int32_t value) {
    for (const Cell &at : cellsOf(piece)) cell(at.col, at.row) = value;
}

// Cells are cleared by value, so no two blocks may share a number. In the final variant x and y
// must be up to date before the call, because mark reads them through cellsOf.
void qelBlockPuzzleRules::moveTo(Piece &piece, int32_t row, int32_t col) {
    // Where it stood is gone by now: every cell it held is cleared.
    std::replace(m_cells.begin(), m_cells.end(), piece.id, kEmpty);
    piece.row = row;
    piece.col = col;
    mark(piece, piece.id);
}

qelBlockPuzzleRules::Step qelBlockPuzzleRules::constrain(const Piece &piece, int32_t dx, int32_t dy) const {
    Step step{dx, dy, false};
    if (!built()) return step;
    const int32_t halfW = m_geometry.blockWidth / 2, halfH = m_geometry.blockHeight / 2;
    // With half a cell at most, the leading edge enters no more than one new cell, so a single
    // lookup is enough to find an obstacle.
    step.dx = std::clamp(step.dx, -halfW, halfW);
    step.dy = std::clamp(step.dy, -halfH, halfH);
    if (piece.direction == kFixed) return step;
    bool across = piece.direction == kHorizontal;
    if (piece.direction == kEitherWay) {
        // Equal distances count as vertical. A step of (6, -4) goes across; off the row line, both
        // parts end up as 0.
        across = std::abs(step.dx) > std::abs(step.dy);
        // It turns only where it lies on the grid line of the way it goes.
        if (across && !isOnRowLine(piece)) step.dx = 0;
        if (!across && !isOnColumnLine(piece)) step.dy = 0;
    }
    if (across) {
        step.dy = 0;
        step.dx = constrainHorizontal(piece, step.dx, step.exits);
    } else {
        step.dx = 0;
        step.dy = constrainVertical(piece, step.dy);
    }
    return step;
}

// Looks up the cell at the leading edge: the bottom when moving down, otherwise the top. With
// cells 50 high and yoff 0, a block of length 2 at y 95 asked to move 20 has its bottom at 215, in
// row 4; if another block is there, it gets 200 - 95 - 100 = 5 and stops flush.
int32_t qelBlockPuzzleRules::constrainVertical(const Piece &piece, int32_t dy) const {
    const int32_t bh = m_geometry.blockHeight, length = piece.length * bh;
    const int32_t top = m_geometry.yoff, bottom = cellY(m_geometry.rows);
    if (piece.y + dy < top) return top - piece.y;
    if (piece.y + dy + length > bottom) return bottom - length - piece.y;
    const int32_t row = (piece.y + dy - m_geometry.yoff + (dy > 0 ? length : 0)) / bh;
    const int32_t other = blockAt(piece.col, row);
    if (other == kEmpty || other == piece.id) return dy;
    return dy > 0 ? cellY(row) - piece.y - length : cellY(row + 1) - piece.y;
}

int32_t qelBlockPuzzleRules::constrainHorizontal(const Piece &piece, int32_t dx, bool &exits) const {
    const int32_t bw = m_geometry.blockWidth, length = piece.length * bw;
    const int32_t left = m_geometry.xoff, right = cellX(m_geometry.cols);
    if (piece.x + dx < left) return left - piece.x;
    // This key meets no right edge: columns past the last read as free, so it keeps sliding, and
    // exits turns true only on a step that begins with its left edge at or past the board's.
    if (m_variant == Variant::kBlockPuzzle && piece.key) {
        // The key block leaves through the right edge.
        if (piece.x >= right) {
            exits = true;
            return dx;
        }
    } else if (piece.x + dx + length > right) {
        return right - length - piece.x;
    }
    const int32_t col = (piece.x + dx - m_geometry.xoff + (dx > 0 ? length : 0)) / bw;
    const int32_t other = blockAt(col, piece.row);
    if (other == kEmpty || other == piece.id) return dx;
    return dx > 0 ? cellX(col) - piece.x - length : cellX(col + 1) - piece.x;
}

// With cells 50 wide and xoff 0, x 75 gives 1.5 and column 1, while 76 gives 1.52 and column 2.
// The result is not held to the board.
qelBlockPuzzleRules::Cell qelBlockPuzzleRules::dropCell(int32_t x, int32_t y) const {
    return {roundByFraction(float(y - m_geometry.yoff) / float(m_geometry.blockHeight)),
            roundByFraction(float(x - m_geometry.xoff) / float(m_geometry.blockWidth))};
}

// Integer division truncates toward zero, so a corner less than one cell left of or above the
// origin still gives 0.
qelBlockPuzzleRules::Cell qelBlockPuzzleRules::cellUnder(int32_t x, int32_t y) const {
    return {(y - m_geometry.yoff) / m_geometry.blockHeight, (x - m_geometry.xoff) / m_geometry.blockWidth};
}
