// Boards of the falling-tile games written as rows of text for their tests: '#' a hole, '.' an
// empty cell, a digit an item of that type number. Header-only.
#pragma once
#include <string>
#include <vector>

#include "qelFallingGrid.h"

inline qelFallingGrid gridOf(const std::vector<std::string> &rows) {
    qelFallingGrid grid(int32_t(rows.size()), int32_t(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            const int32_t content = ch == '#' ? qelFallingGrid::kHole : ch == '.' ? qelFallingGrid::kEmpty : ch - '0';
            grid.set(int32_t(r), int32_t(c), content);
        }
    return grid;
}

inline std::vector<std::string> textOf(const qelFallingGrid &grid) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.rows(); ++r) {
        std::string row;
        for (int32_t c = 0; c < grid.cols(); ++c) {
            const int32_t v = grid.at(r, c);
            row += v == qelFallingGrid::kHole ? '#' : v == qelFallingGrid::kEmpty ? '.' : char('0' + v);
        }
        rows.push_back(row);
    }
    return rows;
}
