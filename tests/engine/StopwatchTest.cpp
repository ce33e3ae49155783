// The phase stopwatch and the countdown: their sums and differences are the frames' own float
// steps, in order, so that a phase or a wait ends on the same frame as one counted by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "xuiCountdown.h"
#include "xuiStopwatch.h"
#include "xuiTimedChange.h"

namespace {
struct Frames {
    const char *name;
    std::vector<float> steps;
};

// Frame times whose float sums round differently from their exact sums.
const std::vector<Frames> kFrameRuns = {
    {"tenths", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {"uneven", {0.016f, 0.033f, 0.0167f, 0.25f, 1e-7f, 0.0166f}},
    {"tiny after large", {1000.0f, 1e-5f, 1e-5f, 1e-5f}},
};

TEST(Stopwatch, SumsTheFramesInOrderAndRestartsAtZero) {
    for (const Frames &run : kFrameRuns) {
        SCOPED_TRACE(run.name);
        xuiStopwatch clock;
        float byHand = 0.0f;
        for (float dt : run.steps) {
            clock.step(dt);
            byHand += dt;
            EXPECT_EQ(clock.elapsed(), byHand);
        }
        clock.restart();
        EXPECT_EQ(clock.elapsed(), 0.0f);
    }
}

TEST(Stopwatch, ProgressIsTheShareOfTheDurationCappedAtOne) {
    struct Case {
        float elapsed, duration, progress;
    };
    const std::vector<Case> cases = {
        {0.0f, 2.0f, 0.0f}, {0.5f, 2.0f, 0.25f}, {2.0f, 2.0f, 1.0f}, {3.0f, 2.0f, 1.0f}, {0.3f, 0.7f, 0.3f / 0.7f},
    };
    for (const Case &c : cases) {
        xuiStopwatch clock;
        clock.step(c.elapsed);
        EXPECT_EQ(clock.progress(c.duration), c.progress) << c.elapsed << " of " << c.duration;
    }
}

TEST(Stopwatch, RepeatingPeriodsKeepWhatRanOver) {
    struct Case {
        float elapsed, period, afterLap, afterWrap;
    };
    const std::vector<Case> cases = {
        {0.25f, 0.1f, 0.25f - 0.1f, std::fmod(0.25f, 0.1f)},
        {1.0f, 0.25f, 0.75f, 0.0f},
        {0.05f, 0.1f, 0.05f - 0.1f, 0.05f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.elapsed);
        xuiStopwatch lapped;
        lapped.step(c.elapsed);
        lapped.lap(c.period);
        EXPECT_EQ(lapped.elapsed(), c.afterLap);
        xuiStopwatch wrapped;
        wrapped.step(c.elapsed);
        wrapped.wrap(c.period);
        EXPECT_EQ(wrapped.elapsed(), c.afterWrap);
    }
}

// The time left is the length less each frame in turn (not the length less the frames' sum),
// and a wait run down is held at 0.
TEST(Stopwatch, CountdownTakesEachFrameOffInOrder) {
    for (const Frames &run : kFrameRuns) {
        SCOPED_TRACE(run.name);
        const float length = run.steps.front() * 4.0f;
        xuiCountdown stepped(length), runDown(length);
        float left = length;
        bool ended = false;
        for (float dt : run.steps) {
            stepped.step(dt);
            left -= dt;
            EXPECT_EQ(stepped.left(), left);
            EXPECT_EQ(stepped.over(), left <= 0.0f);
            const bool endsNow = !ended && left <= 0.0f;
            EXPECT_EQ(runDown.runDown(dt), ended || endsNow);
            ended = ended || endsNow;
            EXPECT_EQ(runDown.left(), ended ? 0.0f : left);
        }
        stepped.start(0.0f);
        EXPECT_TRUE(stepped.over()) << "a wait of no length is over at once";
    }
}

// A timed change counts its time only once its delay is over, with the frame's whole time.
TEST(Stopwatch, TimedChangeCountsFromTheFrameItsDelayEnds) {
    xuiTimedChange<float> change;
    change.start(1.0f, 0.3f, 0.15f);
    const std::vector<float> frames = {0.1f, 0.1f, 0.1f, 0.1f};
    const std::vector<bool> moved = {false, true, true, true};
    float byHand = 0.0f;
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(change.step(frames[i]), moved[i]) << "frame " << i;
        if (moved[i]) byHand += frames[i];
        EXPECT_EQ(change.elapsed(), byHand) << "frame " << i;
    }
    EXPECT_EQ(change.progress(), std::min(byHand / 0.3f, 1.0f));
    EXPECT_EQ(change.done(), byHand >= 0.3f);
    change.stop();
    EXPECT_EQ(change.elapsed(), 0.0f);
    EXPECT_FALSE(change.step(0.1f));
}
}  // namespace
