/* Test support: a millisecond clock that moves only when asked, with the
   timers that follow it. When the environment variable ZEB_VIRTUAL_CLOCK is
   "1" at SDLInitialize, the library's ticks, timers and sleep run on it
   instead of the real clock (zebTimer), and the event queue moves it to the
   next timer whenever the game waits with nothing left to handle. A periodic
   tick then comes only once the game has handled everything before it (the
   previous tick and its frame, and the input that frame brought), the clock
   moving by exactly one interval per tick, with no real waiting: frame N of a
   script is the same moment of the game on every machine.

   Timers fire on the thread that moves the clock (the game's main thread);
   adding and removing them is safe from any thread. */
#ifndef ZEB_VIRTUAL_CLOCK_H
#define ZEB_VIRTUAL_CLOCK_H

#include "zebPlatform.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

class ZEB_API zebVirtualClock {
public:
    /* Whether ZEB_VIRTUAL_CLOCK asks for the clock. */
    static bool requested();

    /* Milliseconds since the clock started at 0, wrapping as the real ticks do. */
    uint32_t now() const { return uint32_t(now_.load()); }

    /* A timer first due `interval` milliseconds from now; its callback
       answers the next interval, 0 to stop. */
    void add(int32_t id, uint32_t interval, zebTimerFn callback, void *user);
    void remove(int32_t id);
    void clear();

    /* Moves the clock to the earliest due time of a timer and fires every
       timer due then; false, leaving the clock as it is, when none runs. */
    bool advanceToNextTimer();
    /* Moves the clock on by `milliseconds`, firing on the way each timer
       that comes due, in the order of their times. */
    void advanceBy(uint32_t milliseconds);

private:
    struct Timer {
        uint64_t due;
        uint32_t interval;
        zebTimerFn callback;
        void *user;
    };
    /* Fires the earliest timer due by `limit` (the first added among equals)
       with the clock at its time; false when none is due. */
    bool fireNext(uint64_t limit);

    std::mutex lock_;
    std::map<int32_t, Timer> timers_;
    std::atomic<uint64_t> now_{0};
};

#endif
