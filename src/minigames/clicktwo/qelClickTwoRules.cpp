/*
 * Answers both questions on a plain grid without changing it. group starts one fill per neighbour
 * of the clicked cell, and the fills share one visited table, so a cell reached from two sides is
 * listed once.
 */
#include "qelClickTwoRules.h"

#include <array>

namespace {

using Cell = qelFallingGrid::Cell;

// Left, down, right, up.
constexpr std::array<Cell, 4> kSteps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// The fill from one cell: with an explicit stack, so that a large board cannot exhaust the
// call stack, and in the order of the recursive fill (each cell's neighbours tried in turn).
void collect(const qelFallingGrid &grid, Cell start, int32_t type, std::vector<bool> &visited,
             std::vector<Cell> &found) {
    struct Frame {
        Cell cell;
        size_t next;
    };
    const auto index = [&grid](Cell c) { return size_t(c.row) * size_t(grid.cols()) + size_t(c.col); };
    std::vector<Frame> stack;
    const auto enter = [&](Cell c) {
        if (!grid.exists(c.row, c.col) || visited[index(c)]) return;
        // Marked before the type test, so a cell of another type is looked at only once as well.
        visited[index(c)] = true;
        if (grid.at(c.row, c.col) != type) return;
        found.push_back(c);
        stack.push_back({c, 0});
    };
    enter(start);
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == kSteps.size()) {
            stack.pop_back();
            continue;
        }
        const Cell step = kSteps[top.next++];
        // The new cell is computed before enter can push and move the stack's storage; top must
        // not be used after this call.
        enter({top.cell.row + step.row, top.cell.col + step.col});
    }
}

}  // namespace

namespace qelClickTwoRules {

std::vector<Cell> group(const qelFallingGrid &grid, Cell cell) {
    std::vector<Cell> found;
    if (!grid.hasItem(cell.row, cell.col)) return found;
    std::vector<bool> visited(size_t(grid.rows()) * size_t(grid.cols()), false);
    // The start is marked up front so that no fill can list it; it is appended once, after the
    // fills.
    visited[size_t(cell.row) * size_t(grid.cols()) + size_t(cell.col)] = true;
    const int32_t type = grid.at(cell.row, cell.col);
    for (const Cell step : kSteps) collect(grid, {cell.row + step.row, cell.col + step.col}, type, visited, found);
    if (!found.empty()) found.push_back(cell);
    return found;
}

bool hasMove(const qelFallingGrid &grid) {
    for (int32_t row = 0; row < grid.rows(); ++row)
        for (int32_t col = 0; col < grid.cols(); ++col) {
            const int32_t type = grid.at(row, col);
            // Negative numbers are not types; without this, two neighbouring empty cells would
            // count as a move.
            if (type < 0) continue;
            // Right and down are enough, since a pair is found from its left or upper cell.
            if (grid.at(row, col + 1) == type || grid.at(row + 1, col) == type) return true;
        }
    return false;
}

}  // namespace qelClickTwoRules
