// One hidden word of the word search: the direction it reads in and its cells (indexes row by
// row, r x columns + c), its letters in reading order.
#pragma once
#include <cstdint>
#include <vector>

struct qelWordSearchPlacement {
    // The direction of a placement made without one.
    static constexpr int32_t kNoDirection = 9;

    int32_t direction = kNoDirection;
    std::vector<int32_t> cells;
};
