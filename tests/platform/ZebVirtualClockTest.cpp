// The virtual clock of the test mode: its timers on their own, then the library's ticks, timers,
// sleep and event wait when ZEB_VIRTUAL_CLOCK is "1" at SDLInitialize.
#include "zebPlatform.h"
#include "zebVirtualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the timers of one clock did: "name@time" per call, in order.
struct Firings {
    zebVirtualClock clock;
    std::vector<std::string> log;
};

// A timer's callback: writes its firing down, then answers its next interval by its plan.
struct Plan {
    Firings *firings;
    std::string name;
    std::function<uint32_t(uint32_t interval)> next;
};

uint32_t planned(void *user, uint32_t interval) {
    auto *plan = static_cast<Plan *>(user);
    plan->firings->log.push_back(plan->name + "@" + std::to_string(plan->firings->clock.now()));
    return plan->next(interval);
}

uint32_t keep(uint32_t interval) { return interval; }

TEST(ZebVirtualClock, TimersFireInTheOrderOfTheirTimesWithTheClockAtEach) {
    struct Case {
        const char *what;
        std::vector<std::pair<uint32_t, std::function<uint32_t(uint32_t)>>> timers;  // "a", "b", ... in order
        std::function<void(zebVirtualClock &)> drive;
        std::vector<std::string> fired;
        uint32_t now;
    };
    auto nextTimers = [](int times) {
        return [times](zebVirtualClock &clock) {
            for (int i = 0; i < times; ++i) EXPECT_TRUE(clock.advanceToNextTimer());
        };
    };
    const Case cases[] = {
        {"a periodic timer moves the clock by one interval per advance",
         {{33, keep}},
         nextTimers(3),
         {"a@33", "a@66", "a@99"},
         99},
        {"two timers in time order, both at a common time, the first added first",
         {{20, keep}, {30, keep}},
         nextTimers(4),
         {"a@20", "b@30", "a@40", "a@60", "b@60"},
         60},
        {"an answer of 0 stops the timer",
         {{10, [](uint32_t) { return 0u; }}},
         [](zebVirtualClock &clock) {
             EXPECT_TRUE(clock.advanceToNextTimer());
             EXPECT_FALSE(clock.advanceToNextTimer()) << "no timer left";
         },
         {"a@10"},
         10},
        {"a new interval counts from the firing",
         {{10, [](uint32_t interval) { return interval * 2; }}},
         nextTimers(3),
         {"a@10", "a@30", "a@70"},
         70},
        {"advancing by a time fires what comes due and stops at that time",
         {{33, keep}, {50, keep}},
         [](zebVirtualClock &clock) { clock.advanceBy(100); },
         {"a@33", "b@50", "a@66", "a@99", "b@100"},
         100},
        {"advancing by less than an interval fires nothing",
         {{33, keep}},
         [](zebVirtualClock &clock) { clock.advanceBy(32); },
         {},
         32},
        {"without timers the clock stays",
         {},
         [](zebVirtualClock &clock) { EXPECT_FALSE(clock.advanceToNextTimer()); },
         {},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Firings firings;
        std::vector<Plan> plans;
        plans.reserve(c.timers.size());
        for (size_t i = 0; i < c.timers.size(); ++i)
            plans.push_back({&firings, std::string(1, char('a' + i)), c.timers[i].second});
        for (size_t i = 0; i < c.timers.size(); ++i)
            firings.clock.add(int32_t(i + 1), c.timers[i].first, planned, &plans[i]);
        c.drive(firings.clock);
        EXPECT_EQ(firings.log, c.fired);
        EXPECT_EQ(firings.clock.now(), c.now);
    }
}

// A callback may remove timers, its own and others due at the same time, and add new ones.
TEST(ZebVirtualClock, CallbacksMayRemoveAndAddTimers) {
    struct Shared {
        zebVirtualClock clock;
        std::vector<std::string> log;
    } shared;
    auto removeOthers = [](void *user, uint32_t) -> uint32_t {
        auto *s = static_cast<Shared *>(user);
        s->log.push_back("a@" + std::to_string(s->clock.now()));
        s->clock.remove(1);
        s->clock.remove(2);
        s->clock.add(
            3, 5,
            [](void *u, uint32_t) -> uint32_t {
                auto *t = static_cast<Shared *>(u);
                t->log.push_back("c@" + std::to_string(t->clock.now()));
                return 0;
            },
            s);
        return 10;
    };
    auto never = [](void *user, uint32_t) -> uint32_t {
        static_cast<Shared *>(user)->log.push_back("b");
        return 10;
    };
    shared.clock.add(1, 10, removeOthers, &shared);
    shared.clock.add(2, 10, never, &shared);
    shared.clock.advanceBy(40);
    EXPECT_EQ(shared.log, (std::vector<std::string>{"a@10", "c@15"}));
    shared.clock.add(4, 1, never, &shared);
    shared.clock.clear();
    EXPECT_FALSE(shared.clock.advanceToNextTimer());
}

zebEvent message(int32_t n) {
    zebEvent event{};
    event.window = {zebEventWindowMessage, 0, zebMsgNcActivate, n};
    return event;
}

// The game's tick timer: pushes a tick and keeps its interval.
uint32_t pushTick(void *calls, uint32_t interval) {
    static_cast<std::atomic<int> *>(calls)->fetch_add(1);
    zebEvent tick{};
    tick.user = {zebEventUser, 1, 0, 0};
    zebSDLPushEvent(&tick);
    return interval;
}

class ZebVirtualClockLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ZEB_VIRTUAL_CLOCK", "1", 1);
        ASSERT_NE(SDLInitialize(""), 0);
        start_ = zebSDLGetTicks();
    }
    void TearDown() override {
        SDLTerminate();
        unsetenv("ZEB_VIRTUAL_CLOCK");
    }

    zebEvent waitOne() {
        zebEvent event{};
        EXPECT_EQ(zebSDLWaitEvent(&event), 1);
        return event;
    }
    uint32_t elapsed() const { return zebSDLGetTicks() - start_; }

    uint32_t start_ = 0;
};

// Each wait with nothing queued delivers the next tick with the clock one interval on: ten
// seconds of ticks with no real waiting, and what is pushed while a tick is handled (the input a
// frame brings) comes before the next tick.
TEST_F(ZebVirtualClockLibraryTest, TheNextTickComesOnceEverythingBeforeItIsHandled) {
    std::atomic<int> calls{0};
    const int32_t timer = zebSDLSetTimer(33, pushTick, &calls, 2);
    ASSERT_NE(timer, 0);
    for (uint32_t n = 1; n <= 300; ++n) {
        const zebEvent tick = waitOne();
        ASSERT_EQ(tick.type, zebEventUser) << n;
        ASSERT_EQ(elapsed(), 33 * n);
        if (n % 100 != 0) continue;
        for (int32_t i : {1, 2}) {
            const zebEvent pushed = message(i);
            zebSDLPushEvent(&pushed);
        }
        for (int32_t i : {1, 2}) EXPECT_EQ(waitOne().window.param, i) << "before the next tick";
        EXPECT_EQ(elapsed(), 33 * n) << "the clock waits for the queue to empty";
    }
    EXPECT_EQ(calls.load(), 300);
    zebSDLRemoveTimer(timer);
    const zebEvent after = message(9);
    zebSDLPushEvent(&after);
    EXPECT_EQ(waitOne().window.param, 9);
    EXPECT_EQ(elapsed(), 33u * 300) << "a removed timer moves the clock no more";
}

// Sleeping moves the clock at once and fires the timers on the way: their ticks are queued.
TEST_F(ZebVirtualClockLibraryTest, SleepMovesTheClockAndQueuesTheTicksOnTheWay) {
    std::atomic<int> calls{0};
    const int32_t timer = zebSDLSetTimer(33, pushTick, &calls, 2);
    zebSDLSleep(100);
    EXPECT_EQ(elapsed(), 100u);
    zebEvent ticks[10];
    EXPECT_EQ(zebSDLPollEvents(ticks, 10, zebPollGet, zebEventUser), 3);
    EXPECT_EQ(waitOne().type, zebEventUser);
    EXPECT_EQ(elapsed(), 132u);
    zebSDLRemoveTimer(timer);
}

// A timer set from another thread while the game waits with no timer: the wait wakes on the
// next real look at the queue and then runs on the new timer's clock.
TEST_F(ZebVirtualClockLibraryTest, ATimerSetFromAnotherThreadWakesTheWait) {
    std::atomic<int> calls{0};
    std::atomic<int32_t> timer{0};
    std::thread setter([&] { timer = zebSDLSetTimer(20, pushTick, &calls, 2); });
    EXPECT_EQ(waitOne().type, zebEventUser);
    setter.join();
    EXPECT_EQ(elapsed(), 20u);
    zebSDLRemoveTimer(timer);
}

// Started again without the variable, the library is back on the real clock.
TEST_F(ZebVirtualClockLibraryTest, WithoutTheVariableTheNextStartUsesTheRealClock) {
    SDLTerminate();
    unsetenv("ZEB_VIRTUAL_CLOCK");
    ASSERT_NE(SDLInitialize(""), 0);
    const auto before = std::chrono::steady_clock::now();
    zebSDLSleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(19)) << "a real sleep";
}

}  // namespace
