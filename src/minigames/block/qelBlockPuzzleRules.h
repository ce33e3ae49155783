// The rules of the sliding-block puzzles, without a window: which cells each block holds, how
// far a requested step may carry a block (half a cell at most, never past the board's edges or
// into another block), the cell a dropped block settles in, and whether a key block has left
// through the right edge. Blocks are plain values here, numbered by the game; the grid keeps
// the number of the block in each cell.
//
// Two variants share the rules. In the block puzzle a horizontal key block ignores the right
// edge and leaves through it; in the final block puzzle every block stays inside and a block
// caught between two cells while it slides holds both, so that two sliding blocks never overlap.
// In both, a block that moves either way turns only where it lies on a grid line.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class qelBlockPuzzleRules {
public:
    static constexpr int32_t kFixed = 0;
    static constexpr int32_t kVertical = 1;
    static constexpr int32_t kHorizontal = 2;
    static constexpr int32_t kEitherWay = 3;
    static constexpr int32_t kEmpty = -1;
    // Boards larger than this are refused.
    static constexpr int32_t kMaxSide = 32;

    enum class Variant { kBlockPuzzle, kFinal };

    // The grid: rows x cols cells of blockWidth x blockHeight pixels, cell (0, 0) at (xoff, yoff).
    struct Geometry {
        int32_t rows = 0;
        int32_t cols = 0;
        int32_t blockWidth = 0;
        int32_t blockHeight = 0;
        int32_t xoff = 0;
        int32_t yoff = 0;
    };

    // A block: its number, direction, first cell, length in cells, key flag and the pixel
    // position of its top-left corner.
    struct Piece {
        int32_t id = 0;
        int32_t direction = kFixed;
        int32_t row = 0;
        int32_t col = 0;
        int32_t length = 0;
        bool key = false;
        int32_t x = 0;
        int32_t y = 0;
    };

    struct Step {
        int32_t dx = 0;
        int32_t dy = 0;
        // The block puzzle's key block began the step with its left edge at or past the right
        // edge: the puzzle is solved.
        bool exits = false;
    };

    struct Cell {
        int32_t row = 0;
        int32_t col = 0;
    };

    explicit qelBlockPuzzleRules(Variant variant) : m_variant(variant) {}

    // What makes a board unplayable, or empty: sizes out of range, a block without a length, a
    // block that does not lie inside the grid or that shares a cell with another, no key block
    // (in the block puzzle: no horizontal one, the only kind that can leave).
    std::u16string problem(const Geometry &geometry, std::span<const Piece> pieces) const;

    // A new grid with every block's cells marked.
    void rebuild(const Geometry &geometry, std::span<const Piece> pieces);
    const Geometry &geometry() const { return m_geometry; }
    bool built() const { return !m_cells.empty(); }

    // The block number in a cell; ArgumentException "subscript out of bounds" outside the grid
    // and "board has not been initialized" before the first rebuild. Column first.
    int32_t cellAt(int32_t col, int32_t row) const;
    // The block number in a cell, kEmpty outside the grid.
    int32_t blockAt(int32_t col, int32_t row) const;

    // Clears the block's cells, gives it the cell (row, col) and marks its new cells there.
    void moveTo(Piece &piece, int32_t row, int32_t col);

    // How much of the step (dx, dy) the block may take from where it stands.
    Step constrain(const Piece &piece, int32_t dx, int32_t dy) const;

    // The cell a block dropped at (x, y) settles in: each coordinate rounded by its fraction,
    // above one half up and otherwise down.
    Cell dropCell(int32_t x, int32_t y) const;
    // The cell holding the block's top-left corner (each coordinate truncated).
    Cell cellUnder(int32_t x, int32_t y) const;
    // The top-left corner of a cell.
    int32_t cellX(int32_t col) const { return m_geometry.xoff + col * m_geometry.blockWidth; }
    int32_t cellY(int32_t row) const { return m_geometry.yoff + row * m_geometry.blockHeight; }
    // The block's left edge is at or past the board's right edge.
    bool isOut(const Piece &piece) const { return piece.x >= cellX(m_geometry.cols); }
    // The block lies exactly on its row's line, or its column's.
    bool isOnRowLine(const Piece &piece) const { return piece.y == cellY(piece.row); }
    bool isOnColumnLine(const Piece &piece) const { return piece.x == cellX(piece.col); }

private:
    // The cells a block holds at its cell: along its axis for a vertical or horizontal block,
    // the first cell otherwise; columns at or past the right edge are left out (a leaving key
    // block); in the final variant one more cell along the axis while it lies between cells.
    std::vector<Cell> cellsOf(const Piece &piece) const;
    int32_t &cell(int32_t col, int32_t row);
    void mark(const Piece &piece, int32_t value);
    int32_t constrainVertical(const Piece &piece, int32_t dy) const;
    int32_t constrainHorizontal(const Piece &piece, int32_t dx, bool &exits) const;

    Variant m_variant;
    Geometry m_geometry;
    std::vector<int32_t> m_cells;
};
