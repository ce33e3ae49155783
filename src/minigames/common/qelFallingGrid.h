// The board of the falling-tile games (match three, click two) as plain values: rows x cols
// cells, row 0 at the top, each a hole, empty, or holding an item of a type number (0 is a type
// that never matches). Gravity lets items fall past holes into the empty cells below them; the
// refill fills what is left empty, bottom row first. The game nodes mirror their cells into a
// grid, ask it, and animate what it decided.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class qelRandomSource;

class qelFallingGrid {
public:
    static constexpr int32_t kHole = -2;
    static constexpr int32_t kEmpty = -1;
    // Refused draws before the type pick gives up drawing and takes the first acceptable type.
    static constexpr int32_t kMaxDraws = 64;

    struct Cell {
        int32_t row = 0;
        int32_t col = 0;
        bool operator==(const Cell &) const = default;
    };
    struct Drop {
        Cell from;
        Cell to;
        bool operator==(const Drop &) const = default;
    };

    qelFallingGrid() = default;
    // Every cell starts as the fill (a hole unless told otherwise); a negative size is empty.
    qelFallingGrid(int32_t rows, int32_t cols, int32_t fill = kHole);

    int32_t rows() const { return m_rows; }
    int32_t cols() const { return m_cols; }
    bool inside(int32_t row, int32_t col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    // Inside and not a hole.
    bool exists(int32_t row, int32_t col) const { return at(row, col) != kHole; }
    // kHole outside the board.
    int32_t at(int32_t row, int32_t col) const;
    bool hasItem(int32_t row, int32_t col) const { return at(row, col) >= 0; }
    // Nothing outside the board.
    void set(int32_t row, int32_t col, int32_t content);

    // From the bottom row up to row 1, each column: an existing empty cell takes the item of the
    // nearest cell above it that holds one (holes and empty cells are passed), which becomes
    // empty. The moves in the order they were made.
    std::vector<Drop> applyGravity();
    // The existing empty cells, bottom row first, left to right: the order of the refill.
    std::vector<Cell> emptyCells() const;
    // The existing empty cells of a column.
    int32_t emptyCount(int32_t col) const;
    // Cells that exist, and of those, cells that hold an item.
    int32_t cellCount() const;

    // A type index below count: drawn until accept holds, at most kMaxDraws times; then the first
    // index in order that accept takes; when none does, the last draw. -1 for no types.
    static int32_t pickType(qelRandomSource &random, int32_t count, const std::function<bool(int32_t)> &accept);

private:
    int32_t m_rows = 0;
    int32_t m_cols = 0;
    std::vector<int32_t> m_cells;
};
