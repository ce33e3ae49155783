// The board of a sliding-block puzzle: its grid's size in cells and the pixel size of a cell,
// with the blocks as its children. The occupancy of its cells is kept by the game's rules,
// rebuilt from the blocks whenever the game sets the board up.
#pragma once
#include <cstdint>
#include <vector>

#include "qelBlockPuzzleNumbers.h"
#include "qelBlockPuzzleRules.h"
#include "xuiContainer.h"

class qelBlockPuzzleGameBlock;

class qelBlockPuzzleGameBoard : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindBlockPuzzleGameBoard;

    qelBlockPuzzleGameBoard() : xuiContainer(kKindBlockPuzzleGameBoard) {}

    bool isKindOf(int32_t kind) const override;

    void setGrid(int32_t rows, int32_t cols, int32_t blockWidth, int32_t blockHeight) {
        m_rows = rows;
        m_cols = cols;
        m_blockWidth = blockWidth;
        m_blockHeight = blockHeight;
    }
    // The grid with cell (0, 0) at the origin given.
    qelBlockPuzzleRules::Geometry geometry(int32_t xoff, int32_t yoff) const {
        return {m_rows, m_cols, m_blockWidth, m_blockHeight, xoff, yoff};
    }
    // The block children, in child order.
    std::vector<qelBlockPuzzleGameBlock *> blocks() const;

private:
    int32_t m_rows = 0;
    int32_t m_cols = 0;
    int32_t m_blockWidth = 0;
    int32_t m_blockHeight = 0;
};
