// The rules of match three as plain values: the cells' items (a qelFallingGrid), their power-ups
// and the marks of the move tests. Runs of three or more equal type numbers along a row or a
// column, the move tests, the power-ups that runs of four or more award, the cells a resolution
// clears and the scoring of its runs. The board node mirrors its cells into these rules and
// animates what they decide.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "qelFallingGrid.h"

class qelMatchThreeRules {
public:
    using Cell = qelFallingGrid::Cell;
    static constexpr int32_t kVertical = 0;
    static constexpr int32_t kHorizontal = 1;
    static constexpr int32_t kBothWays = 2;
    static constexpr int32_t kNoPowerUp = 4;
    // Run flags of a resolution's cells.
    static constexpr int32_t kFlagRun = 2;
    static constexpr int32_t kFlagBlasted = 4;
    static constexpr int32_t kFlagNewlyCleared = 16;
    // Fewer item types can leave a deal's cell without an acceptable type.
    static constexpr int32_t kFewestTypes = 3;

    struct Award {
        Cell cell;
        int32_t kind = kNoPowerUp;
        bool operator==(const Award &) const = default;
    };
    // A scored run: the cell it is scored at (the one after it, or the line's last), its length and
    // the newly cleared cells credited to it.
    struct Run {
        Cell at;
        bool column = false;
        int32_t length = 0;
        int32_t cleared = 0;
        bool operator==(const Run &) const = default;
    };

    explicit qelMatchThreeRules(qelFallingGrid items);

    const qelFallingGrid &items() const { return m_items; }
    qelFallingGrid &items() { return m_items; }
    int32_t powerUp(Cell cell) const;
    void setPowerUp(Cell cell, int32_t kind);
    void setMarked(Cell cell, bool marked);

    // The cells left and right of col in the row (above and below row in the column) that would
    // continue a run of the type: each side stops at the edge, a hole, a marked or empty cell,
    // another type and, unless anyCell, a cell with a power-up. 0 for type 0.
    int32_t rowRunLength(int32_t row, int32_t type, int32_t col, bool anyCell) const;
    int32_t columnRunLength(int32_t col, int32_t type, int32_t row, bool anyCell) const;
    // An item of the type there would stand in a run.
    bool wouldMakeRun(int32_t row, int32_t col, int32_t type) const;
    // Moving the cell's item one step would make a run; the neighbour it would move to, tried
    // left, right, up, down.
    std::optional<Cell> findMoveFrom(int32_t row, int32_t col);
    bool canMoveFrom(int32_t row, int32_t col) { return findMoveFrom(row, col).has_value(); }
    bool noMoveLeft();
    // After the two items were exchanged: either stands in a run.
    bool swapMakesRun(Cell a, Cell b) const;

    // The power-up a swapped cell earns (a line of four or more through it), kNoPowerUp when none.
    int32_t swapPowerUp(Cell cell) const;
    // The power-ups of the runs on the board, in row-major order; each is also set on its cell.
    std::vector<Award> markPowerUps();
    // The cells whose item stands in a run, row-major.
    std::vector<Cell> runCells() const;

    // One pass of scoring over the cells of a resolution (flags row-major, as many as cells):
    // rows left to right, then columns top down; a stretch of cells holding the flag is a run,
    // scored when three or longer. A cell's newly-cleared flag is counted once, into the cleared
    // counter, and taken off; the counter goes to the next scored run.
    static std::vector<Run> scoreRuns(int32_t rows, int32_t cols, std::vector<int32_t> &flags, int32_t flag,
                                      int32_t &cleared);

private:
    size_t index(Cell cell) const { return size_t(cell.row) * size_t(m_items.cols()) + size_t(cell.col); }
    // Matching cells from (row, col) on in the direction, stopping as rowRunLength says.
    int32_t reach(int32_t row, int32_t col, int32_t dRow, int32_t dCol, int32_t type, bool anyCell) const;
    // The kind a line of h across and v down through a cell earns.
    static int32_t awardFor(int32_t h, int32_t v);

    qelFallingGrid m_items;
    std::vector<int32_t> m_powerUps;
    std::vector<bool> m_marked;
};
