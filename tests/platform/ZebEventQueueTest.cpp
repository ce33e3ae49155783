/*
 * Checks the zebSDL event functions against a running SDL: events are pushed, waited for, peeked
 * at or polled by type, and their order, payload and number compared. The fixture initialises SDL
 * before each test and terminates it afterwards. Waiting blocks until something arrives, so the
 * tests fed by timers or signals hold a Watchdog meanwhile. Timer callbacks and filters reach the
 * test's counters through their user pointer.
 */
#include "zebPlatform.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

zebEvent tick(int32_t n) {
    zebEvent event{};
    event.user = {zebEventUser, 1, n, 0};
    return event;
}

zebEvent message(int32_t n) {
    zebEvent event{};
    event.window = {zebEventWindowMessage, 0, zebMsgNcActivate, n};
    return event;
}

/* Pushes a quit event after a deadline unless cancelled first, so a test
   that waits for events that never come fails instead of hanging. */
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit)
        : thread_([this, limit] {
              std::unique_lock guard(lock_);
              // The predicate is tested before sleeping as well as after a wake-up, so a
              // cancellation that came before the wait still counts; false means the limit passed
              // without one.
              if (!done_.wait_for(guard, limit, [this] { return cancelled_; })) {
                  zebEvent quit{};
                  quit.type = zebEventQuit;
                  zebSDLPushEvent(&quit);
              }
          }) {}
    // Setting the flag under the lock keeps the wake-up from slipping between the thread's test
    // and its sleep; the join keeps the thread from outliving the members it uses.
    ~Watchdog() {
        {
            std::lock_guard guard(lock_);
            cancelled_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    std::mutex lock_;
    std::condition_variable done_;
    bool cancelled_ = false;
    // Declared last because members are initialised in this order: the thread starts at once and
    // uses the three members above.
    std::thread thread_;
};

class ZebEventQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 0 keeps a driver already chosen in the environment; offscreen needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_NE(SDLInitialize(""), 0);
    }
    void TearDown() override { SDLTerminate(); }

    zebEvent waitOne() {
        zebEvent event{};
        EXPECT_EQ(zebSDLWaitEvent(&event), 1);
        return event;
    }
};

TEST_F(ZebEventQueueTest, PollRemovesOnlyTicksAndLeavesTheRestInOrder) {
    // Once the wait has taken tick 1, the poll must collect ticks 2, 3 and 4 from between the
    // messages, hence i + 2 below, and leave messages 1 and 2 in order.
    for (const zebEvent &event : {tick(1), message(1), tick(2), tick(3), message(2), tick(4)})
        ASSERT_EQ(zebSDLPushEvent(&event), 1);

    zebEvent first = waitOne();
    EXPECT_EQ(first.type, zebEventUser);
    EXPECT_EQ(first.user.data1, 1);

    zebEvent buffer[10];
    ASSERT_EQ(zebSDLPollEvents(buffer, 10, zebPollGet, zebEventUser), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buffer[i].type, zebEventUser);
        EXPECT_EQ(buffer[i].user.data1, i + 2);
    }
    EXPECT_EQ(zebSDLPollEvents(buffer, 10, zebPollGet, zebEventUser), 0);

    for (int32_t n : {1, 2}) {
        zebEvent next = waitOne();
        EXPECT_EQ(next.type, zebEventWindowMessage);
        EXPECT_EQ(next.window.msg, zebMsgNcActivate);
        EXPECT_EQ(next.window.param, n);
    }
}

TEST_F(ZebEventQueueTest, PollTakesAtMostCountAndPeekingLeavesEventsQueued) {
    for (int32_t n = 0; n < 25; ++n) {
        zebEvent event = tick(n);
        ASSERT_EQ(zebSDLPushEvent(&event), 1);
    }
    zebEvent buffer[10];
    // Mode 1 copies without removing, so the loop below still finds all 25 ticks, in batches of
    // 10, 10 and 5.
    EXPECT_EQ(zebSDLPollEvents(buffer, 10, 1, zebEventUser), 10);
    EXPECT_EQ(buffer[9].user.data1, 9);
    std::vector<int32_t> seen;
    for (int32_t taken; (taken = zebSDLPollEvents(buffer, 10, zebPollGet, zebEventUser)) > 0;) {
        EXPECT_LE(taken, 10);
        for (int32_t i = 0; i < taken; ++i) seen.push_back(buffer[i].user.data1);
    }
    ASSERT_EQ(seen.size(), 25u);
    for (int32_t n = 0; n < 25; ++n) EXPECT_EQ(seen[n], n);
    EXPECT_EQ(zebSDLPollEvents(nullptr, 10, zebPollGet, zebEventUser), 0);
    EXPECT_EQ(zebSDLPollEvents(buffer, 0, zebPollGet, zebEventUser), 0);
}

TEST_F(ZebEventQueueTest, EventsPushedFromAnotherThreadArriveWholeAndInOrder) {
    constexpr int32_t count = 2000;
    std::thread pusher([] {
        for (int32_t n = 0; n < count; ++n) {
            zebEvent event = message(n);
            // The complement of param exposes an event put together from two pushes: for n = 5 the
            // code must be -6.
            event.window.code = ~n;
            while (zebSDLPushEvent(&event) != 1) std::this_thread::yield();
        }
    });
    for (int32_t n = 0; n < count; ++n) {
        zebEvent event = waitOne();
        ASSERT_EQ(event.type, zebEventWindowMessage);
        ASSERT_EQ(event.window.param, n);
        ASSERT_EQ(event.window.code, ~n);
    }
    pusher.join();
}

// Atomic because the callback may run on another thread while the test reads the values.
struct TimerProbe {
    std::atomic<int> calls{0};
    std::atomic<uint32_t> interval{0};
};

// Numbers its ticks from 1 and returns the interval to keep the timer going; an answer of 0 would
// stop it.
uint32_t pushTick(void *user, uint32_t interval) {
    auto *probe = static_cast<TimerProbe *>(user);
    probe->interval = interval;
    zebEvent event = tick(++probe->calls);
    zebSDLPushEvent(&event);
    return interval;
}

TEST_F(ZebEventQueueTest, TimerCallsBackWithUserAndIntervalAndPushesTicks) {
    TimerProbe probe;
    int32_t timer = zebSDLSetTimer(5, pushTick, &probe, 2);
    ASSERT_NE(timer, 0);
    {
        Watchdog watchdog(std::chrono::seconds(5));
        for (int got = 0; got < 3;) {
            zebEvent event = waitOne();
            ASSERT_EQ(event.type, zebEventUser) << "no tick before the deadline";
            ++got;
        }
    }
    zebSDLRemoveTimer(timer);
    EXPECT_EQ(probe.interval.load(), 5u);
    int callsAtRemoval = probe.calls;
    zebSDLSleep(50);
    // One more call is allowed for a callback already under way at the removal; a timer still
    // running every 5 ms would make about ten in this time.
    EXPECT_LE(probe.calls.load(), callsAtRemoval + 1) << "the timer kept running after its removal";
    zebSDLRemoveTimer(timer);
    zebSDLRemoveTimer(12345);
}

TEST_F(ZebEventQueueTest, TimerStopsWhenItsCallbackAnswersZero) {
    struct Count {
        std::atomic<int> calls{0};
    } count;
    auto once = [](void *user, uint32_t) -> uint32_t {
        ++static_cast<Count *>(user)->calls;
        return 0;
    };
    int32_t timer = zebSDLSetTimer(1, once, &count, 2);
    ASSERT_NE(timer, 0);
    // The unsigned difference stays right when the tick counter wraps, and the 5000 ms bound ends
    // the loop if no call comes.
    for (uint32_t start = zebSDLGetTicks(); count.calls == 0 && zebSDLGetTicks() - start < 5000;) zebSDLSleep(1);
    zebSDLSleep(30);
    EXPECT_EQ(count.calls.load(), 1);
    zebSDLRemoveTimer(timer);
    EXPECT_EQ(zebSDLSetTimer(1, nullptr, nullptr, 2), 0);
}

// Answers 0, which drops the event, for window messages and 1 for the rest, counting each event it
// is asked about.
int32_t dropMessages(void *user, const zebEvent *event) {
    ++*static_cast<int *>(user);
    return event->type != zebEventWindowMessage;
}

TEST_F(ZebEventQueueTest, FiltersDropWhatTheyRefuseUntilRemoved) {
    int asked = 0;
    zebSDLAddEventFilter(dropMessages, &asked);
    for (const zebEvent &event : {message(1), tick(7)}) zebSDLPushEvent(&event);
    EXPECT_EQ(waitOne().user.data1, 7);
    EXPECT_EQ(asked, 2);

    zebSDLRemoveEventFilter(dropMessages);
    zebEvent again = message(2);
    zebSDLPushEvent(&again);
    zebEvent event = waitOne();
    EXPECT_EQ(event.type, zebEventWindowMessage);
    EXPECT_EQ(event.window.param, 2);
    EXPECT_EQ(asked, 2);
}

TEST_F(ZebEventQueueTest, RealInputIsTranslatedInOrderAndFollowedByTheState) {
    SDL_Event events[4];
    std::memset(events, 0, sizeof events);
    // The text event comes straight after this key-down so that the two merge into one event with
    // sym 'a' and ch 'A'; four SDL events thus give three.
    events[0].key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 0}};
    events[1].text.type = SDL_TEXTINPUT;
    std::strcpy(events[1].text.text, "A");
    events[2].motion.type = SDL_MOUSEMOTION;
    events[2].motion.x = 40;
    events[2].motion.y = 50;
    events[2].motion.state = SDL_BUTTON_LMASK;
    events[3].key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {SDL_SCANCODE_B, SDLK_b, KMOD_NONE, 0}};
    for (SDL_Event &event : events) ASSERT_EQ(SDL_PushEvent(&event), 1);

    zebEvent key = waitOne();
    EXPECT_EQ(key.type, zebEventKeyDown);
    EXPECT_EQ(key.key.sym, 'a');
    EXPECT_EQ(key.key.ch, 'A');
    // The modifier state is that of the event just returned, although a key-down without modifiers
    // is already queued.
    EXPECT_EQ(zebSDLGetModState(), zebModLShift);

    zebEvent motion = waitOne();
    EXPECT_EQ(motion.type, zebEventMouseMotion);
    int32_t x = 0, y = 0;
    EXPECT_EQ(zebSDLGetMouseState(&x, &y), 1u);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);

    zebEvent last = waitOne();
    EXPECT_EQ(last.type, zebEventKeyDown) << "a key-down with no text after it is not kept back";
    EXPECT_EQ(last.key.sym, 'b');
    EXPECT_EQ(last.key.ch, 0);
    EXPECT_EQ(zebSDLGetKeyState(nullptr)['b'], 1);
}

TEST_F(ZebEventQueueTest, InterruptAndTerminateSignalsArriveAsQuit) {
    for (int signal : {SIGINT, SIGTERM}) {
        Watchdog watchdog(std::chrono::seconds(5));
        std::raise(signal);
        zebEvent event = waitOne();
        EXPECT_EQ(event.type, zebEventQuit);
        zebEvent buffer[10];
        EXPECT_EQ(zebSDLPollEvents(buffer, 10, zebPollGet, zebEventQuit), 0) << "one quit per signal";
    }
}

TEST_F(ZebEventQueueTest, TicksAreMonotonicMilliseconds) {
    uint32_t before = zebSDLGetTicks();
    zebSDLSleep(20);
    uint32_t after = zebSDLGetTicks();
    // The lower bound leaves a millisecond for rounding. The unsigned difference also holds across
    // a wrap: from 4294967290 to 14 is 20.
    EXPECT_GE(after - before, 19u);
    EXPECT_LT(after - before, 2000u);
}

TEST_F(ZebEventQueueTest, TerminatingWhileAThreadPushesIsSafe) {
    std::atomic<bool> stop{false};
    std::thread pusher([&stop] {
        zebEvent event = tick(0);
        while (!stop) zebSDLPushEvent(&event);
    });
    zebSDLSleep(10);
    // The other thread goes on pushing across this shutdown and the restart below. A push in
    // between must answer 0, and the restart gives TearDown something to terminate.
    SDLTerminate();
    zebEvent event = tick(1);
    EXPECT_EQ(zebSDLPushEvent(&event), 0);
    ASSERT_NE(SDLInitialize(""), 0);
    zebSDLSleep(10);
    stop = true;
    pusher.join();
}

}  // namespace
