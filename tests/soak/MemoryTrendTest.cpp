/*
 * Feeds MemoryTrend made-up memory curves of one minute and checks its verdict and figures against
 * values that can be worked out by hand. With a third left out as warm-up, the watched part runs
 * from 20 s to 60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MemoryTrend.h"

namespace {

// Two samples a second for a minute, the memory at each second by a formula.
std::vector<MemorySample> minute(const std::function<double(double)> &megabytes) {
    std::vector<MemorySample> samples;
    // Half a second is exact in binary, so t reaches 60 itself.
    for (double t = 0; t <= 60; t += 0.5) samples.push_back({t, megabytes(t)});
    return samples;
}

}  // namespace

TEST(MemoryTrend, JudgesTheRiseAfterTheWarmUpOnly) {
    struct Case {
        const char *name;
        std::function<double(double)> megabytes;
        bool flat;
    } cases[] = {
        {"flat", [](double) { return 300.0; }, true},
        {"a steep warm-up, then flat", [](double t) { return t < 15 ? 100 + 20 * t : 400.0; }, true},
        {"noisy but level", [](double t) { return 300 + 10 * std::sin(t * 3); }, true},
        {"a slow rise within the allowance", [](double t) { return 300 + 0.5 * t; }, true},
        {"a steady leak", [](double t) { return 300 + 2 * t; }, false},
        {"a leak that starts late", [](double t) { return t < 40 ? 300 : 300 + 3 * (t - 40); }, false},
        {"a saw tooth that climbs", [](double t) { return 300 + t + 20 * std::fmod(t, 5) / 5; }, false},
    };
    for (const Case &c : cases) {
        const MemoryTrend trend(minute(c.megabytes));
        EXPECT_TRUE(trend.judged()) << c.name;
        EXPECT_EQ(trend.flat(), c.flat) << c.name << ": rise " << trend.rise();
    }
}

TEST(MemoryTrend, MeasuresTheRiseAndThePeak) {
    // The 500 MB lie wholly in the warm-up and show only in the peak. The watched line climbs 1 MB
    // a second from 220, which makes 40 MB over 40 s.
    const MemoryTrend trend(minute([](double t) { return t < 20 ? 500 : 200 + t; }));
    EXPECT_NEAR(trend.rise(), 40, 0.5);
    EXPECT_NEAR(trend.risePerMinute(), 60, 0.5);
    EXPECT_DOUBLE_EQ(trend.settled(), 220);
    EXPECT_DOUBLE_EQ(trend.peak(), 500);
}

TEST(MemoryTrend, TooFewSamplesAreNotJudged) {
    for (size_t count : {0u, 1u, 5u}) {
        std::vector<MemorySample> samples;
        // Of five samples the last three are watched; they climb 200 MB, yet pass as flat because
        // they are not judged.
        for (size_t i = 0; i < count; ++i) samples.push_back({double(i), 100.0 * double(i)});
        const MemoryTrend trend(samples);
        EXPECT_FALSE(trend.judged()) << count;
        EXPECT_TRUE(trend.flat()) << count;
    }
}
