// The plain board of the falling-tile games: gravity past holes and empty cells, the refill's
// order and counts, and the type pick that never hangs when every type is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FallingGridText.h"
#include "ScriptedRandom.h"
#include "qelFallingGrid.h"

namespace {

using Cell = qelFallingGrid::Cell;
using Drop = qelFallingGrid::Drop;

TEST(FallingGrid, GravityFallsPastHolesAndLeavesTheTopEmpty) {
    struct Case {
        const char *name;
        // A digit is an item's type, '.' an empty cell and '#' a hole.
        std::vector<std::string> before, after;
        // Each drop pairs the cell left with the cell reached, and their order is checked too: the
        // lower item of a column comes first. In the last case the item landing in row 2 is listed
        // before the one landing in row 1, although its column is further right.
        std::vector<Drop> drops;
        std::vector<int32_t> emptyPerColumn;
    };
    const Case cases[] = {
        {"a settled column moves nothing", {"1", "2", "3"}, {"1", "2", "3"}, {}, {0}},
        {"one gap", {"1", "2", "."}, {".", "1", "2"}, {{{1, 0}, {2, 0}}, {{0, 0}, {1, 0}}}, {1}},
        {"past a hole", {"1", "#", "."}, {".", "#", "1"}, {{{0, 0}, {2, 0}}}, {1}},
        {"three gaps under two items",
         {"1", "2", ".", ".", "."},
         {".", ".", ".", "1", "2"},
         {{{1, 0}, {4, 0}}, {{0, 0}, {3, 0}}},
         {3}},
        {"two columns, a hole at the bottom of one",
         {"1.", ".2", "#."},
         {"..", "1.", "#2"},
         {{{1, 1}, {2, 1}}, {{0, 0}, {1, 0}}},
         {1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qelFallingGrid grid = gridOf(c.before);
        // This changes the grid itself, so the text and the empty counts below describe the board
        // after the fall.
        EXPECT_EQ(grid.applyGravity(), c.drops);
        EXPECT_EQ(textOf(grid), c.after);
        for (size_t col = 0; col < c.emptyPerColumn.size(); ++col)
            EXPECT_EQ(grid.emptyCount(int32_t(col)), c.emptyPerColumn[col]);
    }
}

TEST(FallingGrid, TheRefillGoesBottomRowFirst) {
    const qelFallingGrid grid = gridOf({"..#", "1.2", "3#."});
    // Within a row the order is left to right: (0, 0) before (0, 1). Two of the nine places are
    // holes, which leaves seven cells.
    EXPECT_EQ(grid.emptyCells(), (std::vector<Cell>{{2, 2}, {1, 1}, {0, 0}, {0, 1}}));
    EXPECT_EQ(grid.cellCount(), 7);
    // Places above the first row and right of the last column read as holes, not as empty cells.
    EXPECT_EQ(grid.at(-1, 0), qelFallingGrid::kHole);
    EXPECT_EQ(grid.at(0, 3), qelFallingGrid::kHole);
}

TEST(FallingGrid, TheTypePickEndsWhateverIsRefused) {
    struct Case {
        const char *name;
        std::vector<bool> accepted;
        int32_t expected;  // -2: any type
    };
    const Case cases[] = {
        {"the first draw taken", {true, true, true}, 1},
        {"the only accepted type", {false, false, true}, 2},
        {"none accepted: a type all the same", {false, false, false}, -2},
        {"no types", {}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This draw gives type 1 of three, so the second case, which refuses type 1, reaches type
        // 2 only by going on after a refusal.
        ScriptedRandom random({16383});
        int32_t asked = 0;
        const int32_t picked = qelFallingGrid::pickType(random, int32_t(c.accepted.size()), [&](int32_t i) {
            ++asked;
            return bool(c.accepted[size_t(i)]);
        });
        if (c.expected == -2) {
            EXPECT_GE(picked, 0);
            EXPECT_LT(picked, int32_t(c.accepted.size()));
        } else {
            EXPECT_EQ(picked, c.expected);
        }
        // The bound allows kMaxDraws questions plus one for each type.
        EXPECT_LE(asked, qelFallingGrid::kMaxDraws + int32_t(c.accepted.size()));
    }
}

}  // namespace
