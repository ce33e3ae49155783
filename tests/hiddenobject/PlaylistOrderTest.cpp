// The playlist's orderings and fills with a scripted generator, and the waiting sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "qelPlaylistOrder.h"

namespace {

using Child = qelPlaylistOrder::Child;
using Kind = qelPlaylistOrder::ChildClass;

// Draws the scripted values in turn, then zeros.
struct Script {
    // Leaving values empty scripts a generator that only draws zeros.
    std::vector<int32_t> values;
    size_t next = 0;
    // The counter moves on even past the end of the script, so next is the total number of draws
    // and a test can check how often the code under test asked. Callers pass the script through
    // std::ref; a copy would keep its own counter and leave this one at 0.
    int32_t operator()() {
        const size_t at = next++;
        return at < values.size() ? values[at] : 0;
    }
};

// Applies the swaps one after another to 0, 1, 2 and so on, so order[i] is the original index of
// the child that ends up at position i. The order of the swaps matters, because a later one may
// move what an earlier one placed.
std::vector<int32_t> reordered(int32_t n, const qelPlaylistOrder::Swaps &swaps) {
    std::vector<int32_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (const auto &[a, b] : swaps) std::swap(order[a], order[b]);
    return order;
}

// Each draw is an offset from the current step. Draw 1 at step 0 swaps 0 and 1, draw 0 at step 1
// leaves position 1 alone, and draw 5 at step 2 swaps 2 with 2 + 5 = 7. The last position has
// nothing left to trade with, hence 24 draws for 25 sets.
TEST(PlaylistOrderTest, UnlimitedShuffleIsAPermutationOneDrawPerStep) {
    Script script{{1, 0, 5}};
    const auto swaps = qelPlaylistOrder::shuffle(25, std::ref(script));
    EXPECT_EQ(script.next, 24u);
    const auto order = reordered(25, swaps);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 0);
    EXPECT_EQ(order[2], 7);
    EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), 25u);
}

// Interactive sets trade places only with each other; the first clue set standing among the first
// ten is swapped with a plain set from S[10] on, when more than ten plain sets exist.
TEST(PlaylistOrderTest, StoryOrderKeepsClassesApartAndMovesTheClue) {
    // cluePosition is the clue's index before ordering, counted over interactive and plain sets
    // together. A clueEndsAt of -1 stands for "moved": only the lower bound of its new position is
    // checked.
    struct Row {
        const char *name;
        int32_t interactive, plain, cluePosition;
        std::vector<int32_t> draws;
        int32_t clueEndsAt;
    };
    // All draws are zero, so the shuffles leave each child in place and a change of the clue's
    // position comes from the clue step alone. With 3 interactive and 20 plain sets, the clue at 5
    // must land at 3 + 10 = 13 or later.
    const Row rows[] = {
        {"clue at 4 among 15 plain", 0, 15, 4, std::vector<int32_t>(14, 0), -1},
        {"clue in the first ten, only 10 plain", 0, 10, 4, std::vector<int32_t>(9, 0), 4},
        {"clue at 12 stays", 0, 15, 12, std::vector<int32_t>(14, 0), 12},
        {"three interactive first", 3, 20, 5, std::vector<int32_t>(21, 0), -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Child> children(row.interactive, Child{Kind::interactiveSet, false});
        children.resize(row.interactive + row.plain, Child{Kind::plainSet, false});
        children[row.cluePosition].clue = true;
        Script script{row.draws};
        // Starts at a value no row expects, so a call that fails to write the count is noticed.
        int32_t interactiveCount = -1;
        const auto order = reordered(static_cast<int32_t>(children.size()),
                                     qelPlaylistOrder::order(children, std::ref(script), interactiveCount));
        EXPECT_EQ(interactiveCount, row.interactive);
        for (int32_t i = 0; i < row.interactive; ++i) EXPECT_LT(order[i], row.interactive);
        // Looks up the clue by its original index, which gives its position after the swaps.
        const auto clueAt = std::find(order.begin(), order.end(), row.cluePosition) - order.begin();
        if (row.clueEndsAt >= 0)
            EXPECT_EQ(clueAt, row.clueEndsAt);
        else
            EXPECT_GE(clueAt, row.interactive + 10);
    }
}

TEST(PlaylistOrderTest, FillTable) {
    using Slots = std::array<int32_t, 10>;
    // In slots, -1 means the slot got no set. The draw matters only to the story row: there
    // interactive set 0 first takes slot 0 with plain sets 3 to 11 behind it, then trades places
    // with slot 4, which held set 6.
    struct Row {
        const char *name;
        int32_t children, cursor, interactive, draw;
        Slots slots;
        int32_t cursorAfter;
    };
    const Row rows[] = {
        {"fresh unlimited, 25 sets", 25, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
        {"fresh story, 3 interactive, 20 plain", 23, 0, 3, 4, {6, 3, 4, 5, 0, 7, 8, 9, 10, 11}, 10},
        {"refill from the cursor", 25, 10, 0, 0, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 20},
        {"fewer sets than slots repeat", 4, 0, 0, 0, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, 0},
        {"no plain set behind the interactive", 2, 0, 2, 0, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 2},
        {"empty playlist", 0, 0, 0, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Script script{{row.draw}};
        const auto fill = qelPlaylistOrder::fill(row.children, row.cursor, row.interactive, std::ref(script));
        EXPECT_EQ(fill.slots, row.slots);
        EXPECT_EQ(fill.cursor, row.cursorAfter);
    }
}

// Sets 1 and 2 each have a flag that rules them out, which leaves 0 and 3 waiting. Starting at
// cursor 1, the search passes both and takes 3.
TEST(PlaylistOrderTest, NextWaitingWrapsAndGivesUpAfterOneRound) {
    using S = qelPlaylistOrder::SetState;
    std::vector<S> sets = {{false, false, false, false},
                           {true, false, false, false},
                           {false, false, false, true},
                           {false, false, false, false}};
    EXPECT_EQ(qelPlaylistOrder::countWaiting(sets), 2);
    int32_t cursor = 1;
    EXPECT_EQ(qelPlaylistOrder::nextWaiting(sets, cursor), 3);
    // The cursor is left one past the set taken, here equal to the number of sets, so the next
    // call has to wrap before it reads a set.
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(qelPlaylistOrder::nextWaiting(sets, cursor), 0);
    EXPECT_EQ(cursor, 1);
    // Found but still flying: counted as waiting, never taken; the search ends.
    sets = {{false, false, true, false}};
    EXPECT_EQ(qelPlaylistOrder::countWaiting(sets), 1);
    // The cursor is still 1 from the search before, already past the end of this one-set list, so
    // this also covers a start outside the list.
    EXPECT_FALSE(qelPlaylistOrder::nextWaiting(sets, cursor).has_value());
}

}  // namespace
