// The groups of click two: the four-neighbour fill's reach and order, holes breaking groups, a
// lone item being no group, and whether any group is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FallingGridText.h"
#include "qelClickTwoRules.h"

namespace {

using Cell = qelFallingGrid::Cell;

TEST(ClickTwoRules, TheGroupIsWhatTheFillReachesInItsOrder) {
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        Cell clicked;
        std::vector<Cell> group;
    };
    const Case cases[] = {
        {"a lone item", {"12", "21"}, {0, 0}, {}},
        {"a single cell board", {"1"}, {0, 0}, {}},
        {"an empty cell", {".1", "11"}, {0, 0}, {}},
        {"a pair", {"11", "23"}, {0, 1}, {{0, 0}, {0, 1}}},
        // From (1, 1): left (1, 0), down from it (2, 0), right of that (2, 1), then up (0, 0)
        // from (1, 0); the clicked cell last.
        {"an L with a tail", {"12", "11", "11"}, {1, 1}, {{1, 0}, {2, 0}, {2, 1}, {0, 0}, {1, 1}}},
        {"split by a hole", {"1#1"}, {0, 0}, {}},
        {"around a hole",
         {"111", "1#1", "111"},
         {0, 0},
         {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"other types stop it", {"1121"}, {0, 3}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qelClickTwoRules::group(gridOf(c.rows), c.clicked), c.group);
    }
}

TEST(ClickTwoRules, AMoveIsLeftWhileTwoEqualItemsTouch) {
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        bool move;
    };
    const Case cases[] = {
        {"a checkerboard", {"121", "212"}, false},
        {"side by side", {"1231", "3113"}, true},
        {"one above the other at the right edge", {"12", "32"}, true},
        {"only across a hole", {"1#1"}, false},
        {"empty cells never match", {"..", "12"}, false},
        {"a cleared board", {"##", "##"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qelClickTwoRules::hasMove(gridOf(c.rows)), c.move);
    }
}

TEST(ClickTwoRules, ALargeBoardOfOneTypeIsOneGroup) {
    qelFallingGrid grid(50, 50, 1);
    EXPECT_EQ(qelClickTwoRules::group(grid, {25, 25}).size(), 2500u);
}

}  // namespace
