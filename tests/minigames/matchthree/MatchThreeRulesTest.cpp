// The rules of match three over boards written as text: run lengths and their stops, the move
// tests, the power-ups that runs of four and five award, and the scoring of a resolution's runs
// (fragments never add up to a run, a hole ends one, each newly cleared cell counts once).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FallingGridText.h"
#include "qelMatchThreeRules.h"

namespace {

using Cell = qelFallingGrid::Cell;
using Rules = qelMatchThreeRules;

// Each length counts the matching neighbours joined to the cell and leaves out the cell itself, so
// two neighbours are enough for a run of three. In "11.11" the middle cell is empty, yet asking
// for type 1 finds two on either side, which gives 4.
TEST(MatchThreeRules, RunLengthsStopWhereTheyShould) {
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        Cell at;
        int32_t type;
        // With "111" asked from column 0 and a power-up on column 2, the plain scan counts column
        // 1 and stops, giving 1; with this set it goes on over the power-up and gives 2.
        bool anyCell;
        Cell powerUp;  // (-1, -1): none
        int32_t row, column;
    };
    const Case cases[] = {
        {"both sides of the cell", {"11.11"}, {0, 2}, 1, false, {-1, -1}, 4, 0},
        {"another type stops it", {"1121"}, {0, 3}, 1, false, {-1, -1}, 0, 0},
        {"a hole stops it", {"1#11"}, {0, 0}, 1, false, {-1, -1}, 0, 0},
        {"type 0 never runs", {"000"}, {0, 1}, 0, false, {-1, -1}, 0, 0},
        {"a power-up stops the plain scan", {"111"}, {0, 0}, 1, false, {0, 2}, 1, 0},
        {"but not the scan of any cell", {"111"}, {0, 0}, 1, true, {0, 2}, 2, 0},
        {"along the column", {"1", "1", ".", "1"}, {2, 0}, 1, false, {-1, -1}, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rules rules(gridOf(c.rows));
        if (c.powerUp.row >= 0) rules.setPowerUp(c.powerUp, Rules::kHorizontal);
        // The line comes first, then the type, then the place along it: row and column therefore
        // trade places between these two calls, and a mix-up would still compile.
        EXPECT_EQ(rules.rowRunLength(c.at.row, c.type, c.at.col, c.anyCell), c.row);
        EXPECT_EQ(rules.columnRunLength(c.at.col, c.type, c.at.row, c.anyCell), c.column);
    }
}

// In "1121" the 1 at column 3 steps left to column 2 and meets the two at columns 0 and 1. In
// "111" the middle item leaves its cell when it steps, so it can't be one of the two neighbours it
// needs at its new place.
TEST(MatchThreeRules, AMoveIsAStepThatLinesUpThree) {
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        Cell from;
        std::optional<Cell> to;
    };
    const Case cases[] = {
        {"into a row", {"1121"}, {0, 3}, Cell{0, 2}},
        {"a row's gap from above", {"2", "1"}, {0, 0}, std::nullopt},
        {"down into a column", {"2", "3", "2", "2"}, {0, 0}, Cell{1, 0}},
        {"not across a hole", {"11#1"}, {0, 3}, std::nullopt},
        {"the item itself does not count", {"111"}, {0, 1}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rules rules(gridOf(c.rows));
        EXPECT_EQ(rules.findMoveFrom(c.from.row, c.from.col), c.to);
    }
    // Each type stands once in every row and column, so a swap of neighbours brings at most two of
    // a type into one line.
    Rules stuck(gridOf({"123", "231", "312"}));
    EXPECT_TRUE(stuck.noMoveLeft());
    // One move is enough: the last 1 of the top row steps left and makes 1, 1, 1.
    Rules open(gridOf({"1121", "2332"}));
    EXPECT_FALSE(open.noMoveLeft());
}

// The awards are compared in order as well as in content. In the column of five the top cell gets
// both ways, and the cell below it, which still heads four of a kind, gets a vertical one of its
// own.
TEST(MatchThreeRules, LongRunsAwardPowerUps) {
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        std::vector<Rules::Award> awards;
    };
    const Case cases[] = {
        {"a run of three: none", {"111"}, {}},
        {"a row of four: horizontal on its leftmost cell", {"21111"}, {{{0, 1}, Rules::kHorizontal}}},
        {"a row of five: both ways", {"11111"}, {{{0, 0}, Rules::kBothWays}}},
        {"a column of four: vertical at the top", {"1", "1", "1", "1"}, {{{0, 0}, Rules::kVertical}}},
        {"a column of five: two", {"1", "1", "1", "1", "1"}, {{{0, 0}, Rules::kBothWays}, {{1, 0}, Rules::kVertical}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rules rules(gridOf(c.rows));
        EXPECT_EQ(rules.markPowerUps(), c.awards);
    }
    Rules swapped(gridOf({"1111", "2345"}));
    // The cell asked about need not be the leftmost of its run: column 2 lies inside the four,
    // while the 4 below it stands in no run.
    EXPECT_EQ(swapped.swapPowerUp({0, 2}), Rules::kHorizontal);
    EXPECT_EQ(swapped.swapPowerUp({1, 2}), Rules::kNoPowerUp);
}

TEST(MatchThreeRules, RunsAreScoredWithoutPhantoms) {
    constexpr int32_t R = Rules::kFlagRun, N = Rules::kFlagNewlyCleared;
    struct Case {
        const char *name;
        int32_t rows, cols;
        // Row by row, rows times cols entries.
        std::vector<int32_t> flags;
        // A run is told by its cell, whether it is a column, its length and its newly cleared
        // cells. The cell is the one that ends the run: three flags from column 0 give column 3
        // when a cell follows, but column 2 when the row stops there.
        std::vector<Rules::Run> runs;
    };
    const Case cases[] = {
        {"one run of three, all new", 1, 4, {R | N, R | N, R | N, 0}, {{{0, 3}, false, 3, 3}}},
        {"a run to the row's end is scored at its last cell", 1, 3, {R, R, R}, {{{0, 2}, false, 3, 0}}},
        {"two fragments of two are no run", 1, 5, {R | N, R | N, 0, R, R}, {}},
        {"two runs of three", 1, 7, {R, R, R, 0, R, R, R | N}, {{{0, 3}, false, 3, 0}, {{0, 6}, false, 3, 1}}},
        {"a column", 3, 1, {R | N, R, R}, {{{2, 0}, true, 3, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> flags = c.flags;
        int32_t cleared = 0;
        EXPECT_EQ(Rules::scoreRuns(c.rows, c.cols, flags, R, cleared), c.runs);
    }
    // A cross: the new cell where the row and the column meet counts once.
    std::vector<int32_t> cross = {0, R | N, 0, R | N, R | N, R | N, 0, R | N, 0};
    int32_t cleared = 0;
    const std::vector<Rules::Run> runs = Rules::scoreRuns(3, 3, cross, R, cleared);
    // Stops the test before the two runs are indexed below.
    ASSERT_EQ(runs.size(), 2u);
    // Row and column have three new cells each and share the middle one, so 3 + 2 makes 5,
    // whichever run takes it; counted twice it would be 6.
    EXPECT_EQ(runs[0].cleared + runs[1].cleared + cleared, 5);
}

}  // namespace
