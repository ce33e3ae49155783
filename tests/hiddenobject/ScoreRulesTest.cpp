// The score keeper's rules as plain values: when an event is quick, how a running bonus moves,
// what a penalty leaves, the match-three points, when a burst of wrong clicks is charged, when a
// search earns its bonus, and what the count-up shows.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "qelScore.h"

namespace {

// The gap is an unsigned difference, which stays right when the tick count wraps: from UINT32_MAX
// - 10 to 5 is 16 ms. The same arithmetic turns 100 after 200 into a gap of over four billion, so
// that event is not quick.
TEST(ScoreRules, AnEventIsQuickUpTo3000MillisecondsAfterThePrevious) {
    struct Case {
        uint32_t now, previous;
        bool quick;
    };
    const Case cases[] = {
        {2999, 0, true},     {3000, 0, true},      {3001, 0, false},
        {10000, 7000, true}, {10000, 6999, false}, {5, UINT32_MAX - 10, true},  // the tick count wrapped
        {0, 0, true},        {100, 200, false},  // a previous time ahead of now is far back
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelScore::isQuick(c.now, c.previous), c.quick) << c.now << " after " << c.previous;
}

// A quick event adds the increment up to the cap, while a slow one drops the bonus straight to the
// minimum instead of one step down: 100 becomes 25, not 75.
TEST(ScoreRules, TheRunningBonusClimbsToItsCapAndFallsToItsMinimum) {
    struct Step {
        bool quick;
        int32_t after;
    };
    // Incr 25, max 100, min 25.
    const Step steps[] = {{true, 50}, {true, 75}, {true, 100}, {true, 100}, {false, 25}, {true, 50}};
    int32_t running = 25;
    for (const Step &s : steps) {
        running = qelScore::nextRunningBonus(running, s.quick, 25, 100, 25);
        EXPECT_EQ(running, s.after);
    }
    // Adding 25 to INT32_MAX does not fit in 32 bits, so the cap has to hold without the sum
    // wrapping to a negative bonus.
    EXPECT_EQ(qelScore::nextRunningBonus(INT32_MAX, true, 25, INT32_MAX, 25), INT32_MAX);
}

// Both ends of the range are held. INT32_MIN less 1 would underflow and gives 0, and 10 less
// INT32_MIN is 2147483658, which is cut to INT32_MAX.
TEST(ScoreRules, APenaltyNeverTakesTheTotalBelowZero) {
    struct Case {
        int32_t total, penalty, after;
    };
    const Case cases[] = {
        {30, 50, 0}, {50, 50, 0}, {100, 50, 50}, {0, 50, 0}, {0, 0, 0}, {INT32_MIN, 1, 0}, {10, INT32_MIN, INT32_MAX},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelScore::afterPenalty(c.total, c.penalty), c.after) << c.total << " - " << c.penalty;
}

// A run pays 30 for each gem beyond the second, at most twice, plus 15 for each cascade. Length 5
// at cascade 3 gives 2 * 30 + 3 * 15 = 105, and length 9 pays no more than length 4.
TEST(ScoreRules, AMatchThreeRunEarnsUpToTwoStepsAndItsCascade) {
    qelScoringTable table;
    table.set(qelScoringTable::kMatchThree, 30);
    table.set(qelScoringTable::kMatchThreePerCascade, 15);
    struct Case {
        int32_t length, cascade, points;
    };
    const Case cases[] = {{3, 0, 30}, {4, 0, 60}, {5, 0, 60}, {9, 0, 60}, {3, 1, 45}, {5, 3, 105}};
    for (const Case &c : cases)
        EXPECT_EQ(qelScore::matchThreePoints(table, c.length, c.cascade), c.points) << c.length << "/" << c.cascade;
}

// Each click is measured against the one four before it, and only once five earlier clicks are on
// record. With clicks at 0, 100, 200, 300, 400 and 2100 the span is 2100 - 100 = 2000, which is
// still charged. In the last row the sixth click spans 5300 - 100 and is free, while the seventh
// spans 5400 - 5000 and is charged.
TEST(ScoreRules, SixWrongClicksWithTheLastFiveInsideTwoSecondsAreCharged) {
    struct Case {
        const char *what;
        std::vector<uint32_t> clicks;
        std::vector<bool> charged;
    };
    const Case cases[] = {
        {"five within a second are not", {1000, 1200, 1400, 1600, 1800}, {false, false, false, false, false}},
        {"the sixth within 2000 ms of the second is",
         {1000, 1200, 1400, 1600, 1800, 3200},
         {false, false, false, false, false, true}},
        {"exactly 2000 ms counts", {0, 100, 200, 300, 400, 2100}, {false, false, false, false, false, true}},
        {"2001 ms does not", {0, 100, 200, 300, 400, 2101}, {false, false, false, false, false, false}},
        {"a slow sixth, then a quick seventh",
         {0, 100, 5000, 5100, 5200, 5300, 5400},
         {false, false, false, false, false, false, true}},
    };
    for (const Case &c : cases) {
        // The history carries over from click to click, so each case needs its own and must feed
        // its clicks in time order.
        qelScore::MissHistory history;
        for (size_t i = 0; i < c.clicks.size(); ++i)
            EXPECT_EQ(qelScore::recordMiss(history, c.clicks[i]), c.charged[i]) << c.what << ", click " << i + 1;
    }
}

// The count is passed by reference and stops at the limit instead of starting over, which is why
// the eleventh set pays again. A hint puts it back to 0, so the full run of ten has to be earned
// anew.
TEST(ScoreRules, TenSetsWithoutAHintEarnTheSearchBonusAndEachFurtherOneAgain) {
    int32_t count = 0;
    for (int set = 1; set <= 9; ++set) EXPECT_FALSE(qelScore::countSearch(count, 10, false)) << set;
    EXPECT_TRUE(qelScore::countSearch(count, 10, false));
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(qelScore::countSearch(count, 10, false));
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(qelScore::countSearch(count, 10, true));
    EXPECT_EQ(count, 0);
    // A limit of 0 pays every set without a hint.
    EXPECT_TRUE(qelScore::countSearch(count, 0, false));
}

// The value is the old total plus the elapsed share of the difference, and elapsed time past the
// end counts as the end. A count-up time of 0 must show the new total without dividing by it.
TEST(ScoreRules, TheCountUpRunsStraightFromTheOldTotalToTheNew) {
    struct Case {
        int32_t from, total;
        float elapsed, time;
        int32_t shown;
    };
    // The last row's difference is 4294967295, too large for 32 bits. Half of it without the
    // fraction is 2147483647, and added to INT32_MIN that gives -1.
    const Case cases[] = {
        {0, 100, 0.0f, 0.5f, 0},
        {0, 100, 0.25f, 0.5f, 50},
        {0, 100, 0.5f, 0.5f, 100},
        {0, 100, 2.0f, 0.5f, 100},
        {100, 0, 0.25f, 0.5f, 50},
        {0, 99, 0.25f, 0.5f, 49},  // toward zero
        {0, 100, 0.0f, 0.0f, 100},
        {0, 100, 0.1f, 0.0f, 100},  // no count-up time: at once
        {INT32_MIN, INT32_MAX, 0.25f, 0.5f, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelScore::countUpValue(c.from, c.total, c.elapsed, c.time), c.shown)
            << c.from << " to " << c.total << " at " << c.elapsed << " of " << c.time;
}

}  // namespace
