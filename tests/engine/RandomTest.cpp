// The engine's random generator and the fast logarithms.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingPlatform.h"
#include "ScopedEnv.h"
#include "xuiMath.h"
#include "xuiRandom.h"

namespace {
// Seeds the generator so that its next state is `state` (214013 x 0xB9B33155 = 1 modulo 2^32).
void seedBefore(uint32_t state) { xuiRandomSeed((state - 2531011u) * 0xB9B33155u); }

TEST(Random, SequenceFromAKnownSeed) {
    // From state 0 the next state is 0 x 214013 + 2531011 = 2531011, and bits 16..30 of that are
    // 38, the first draw.
    xuiRandomSeed(0);
    EXPECT_EQ(xuiRandom(), 38);
    EXPECT_EQ(xuiRandom(), 7719);
    EXPECT_EQ(xuiRandom(), 21238);
    xuiRandomSeed(0);
    // The factor 32769 / 2^30 makes the largest draw reach the top: 32767 x 32769 = 2^30 - 1,
    // which rounds to exactly 1 as a float.
    EXPECT_FLOAT_EQ(xuiRandomUnit(), 38.0f * 32769.0f / 1073741824.0f);
    xuiRandomSeed(1);
    const std::vector<int32_t> fromOne = {41, 18467, 6334, 26500, 19169};
    for (int32_t expected : fromOne) EXPECT_EQ(xuiRandom(), expected);
}

TEST(Random, UnitReachesBothEndsAndIndexesStayBelowTheCount) {
    // A draw is bits 16..30 of the next state: these states give every draw value.
    bool sawZero = false, sawOne = false;
    // With high below 32768 bit 31 stays clear, so the state high << 16 gives the draw high itself
    // and the loop covers the whole range once.
    for (uint32_t high = 0; high < 32768; ++high) {
        seedBefore(high << 16);
        const float unit = xuiRandomUnit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sawZero |= unit == 0.0f;
        sawOne |= unit == 1.0f;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
    for (int32_t count : {1, 3, 10, 32767}) {
        // The eight largest draws are the ones where an index scaled from the draw would first
        // reach the count.
        for (uint32_t high = 32760; high < 32768; ++high) {
            seedBefore(high << 16);
            const int32_t i = xuiRandomIndex(count);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, count);
        }
    }
    EXPECT_EQ(xuiRandomIndex(0), 0);
}

TEST(Random, GaussianTruncatedStaysInRange) {
    xuiRandomSeed(12345);
    for (int i = 0; i < 2000; ++i) {
        const float g = xuiRandomGaussianTruncated(2.0f, 5.0f, 4.0f);
        ASSERT_GE(g, 3.0f);
        ASSERT_LE(g, 7.0f);
    }
    // A first argument of zero or less switches the spread off and returns the second argument
    // exactly.
    EXPECT_EQ(xuiRandomGaussianTruncated(0.0f, 5.0f, 4.0f), 5.0f);
    EXPECT_EQ(xuiRandomGaussianTruncated(-1.0f, 5.0f, 4.0f), 5.0f);
}

// A start's reseed takes the platform's ticks unless the environment fixes a plain decimal seed.
TEST(Random, ReseedTakesTheTicksOrTheSeedTheEnvironmentFixes) {
    RecordingPlatform platform;
    platform.ticks = 123456;
    struct Case {
        const char *name;
        const char *value;
        uint32_t seed;
    };
    // The value above 4294967295 must fall back to the ticks, not wrap to 0. The C library's
    // strtoul would accept "-1", " 7" and the start of "12x", so these need checks of their own.
    const Case cases[] = {
        {"unset", nullptr, 123456},
        {"a number", "42", 42},
        {"zero", "0", 0},
        {"the largest", "4294967295", 4294967295u},
        {"too large", "4294967296", 123456},
        {"empty", "", 123456},
        {"negative", "-1", 123456},
        {"trailing text", "12x", 123456},
        {"leading space", " 7", 123456},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv seed("XUI_RANDOM_SEED", c.value);
        // Moves the generator to an unrelated state first, so that a reseed that returned the
        // right number without applying it would be noticed.
        xuiRandomSeed(99);
        EXPECT_EQ(xuiRandomReseed(), c.seed);
        const int32_t first = xuiRandom();
        xuiRandomSeed(c.seed);
        EXPECT_EQ(first, xuiRandom()) << "the generator starts from that seed";
    }
}

TEST(Math, FastLogarithms) {
    // The logarithm is linear between powers of two: 10 = 8 x 1.25 gives 3 + 0.25 = 3.25, and 3 =
    // 2 x 1.5 gives 1.5. The decimal logarithm divides by 3.25, which makes it exact at 10. Zero
    // and negative input give 0 in all four functions.
    const struct {
        float x, log2, ln, log10;
        int32_t exponent;
    } cases[] = {
        {8.0f, 3.0f, 3.0f * 0.7357589f, 3.0f / 3.25f, 3},
        {3.0f, 1.5f, 1.5f * 0.7357589f, 1.5f / 3.25f, 1},
        {1.0f, 0.0f, 0.0f, 0.0f, 0},
        {10.0f, 3.25f, 3.25f * 0.7357589f, 1.0f, 3},
        {0.25f, -2.0f, -2.0f * 0.7357589f, -2.0f / 3.25f, -2},
        {0.0f, 0.0f, 0.0f, 0.0f, 0},
        {-4.0f, 0.0f, 0.0f, 0.0f, 0},
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(xuiFastLog2(c.x), c.log2) << c.x;
        EXPECT_NEAR(xuiFastLn(c.x), c.ln, 1e-6) << c.x;
        EXPECT_NEAR(xuiFastLog10(c.x), c.log10, 1e-6) << c.x;
        EXPECT_EQ(xuiFloatExponent(c.x), c.exponent) << c.x;
    }
}
}  // namespace
