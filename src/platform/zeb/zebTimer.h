/* Timers that call back on SDL's timer thread with the game's argument order
   (user data, interval) -> next interval, and the millisecond clock.

   A timer is known by an id of our own (never reused). The callback looks its
   timer up under a lock each time it fires, so a timer removed while SDL is
   about to fire it simply stops: nothing is freed under a running callback.

   In the test mode of zebVirtualClock the timers, the ticks and sleep follow
   that clock instead, and SDL's timer thread is not used. */
#ifndef ZEB_TIMER_H
#define ZEB_TIMER_H

#include "zebPlatform.h"
#include "zebVirtualClock.h"

#include <SDL.h>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

class ZEB_API zebTimer {
public:
    /* At SDLInitialize: chooses the real or the virtual clock. */
    void start();
    /* 0 when SDL refuses or the callback is null. */
    int32_t add(uint32_t interval, zebTimerFn callback, void *user);
    void remove(int32_t id);
    /* After SDL's timer thread has stopped. */
    void forgetAll();

    /* The virtual clock when the test mode is on, else null. */
    zebVirtualClock *virtualClock() { return virtual_ ? &clock_ : nullptr; }
    /* The game's ticks: the virtual clock's, or ticks(). */
    uint32_t now() const;
    /* Sleeps, or moves the virtual clock on. */
    void sleep(uint32_t milliseconds);

private:
    /* Milliseconds since the library was first asked, from a monotonic clock. */
    static uint32_t ticks();

    struct Record {
        zebTimerFn callback;
        void *user;
        SDL_TimerID sdlId;
    };
    static uint32_t fire(uint32_t interval, void *key);

    std::mutex lock_;
    std::map<int32_t, Record> records_;
    int32_t lastId_ = 0;
    std::atomic<bool> virtual_{false};
    zebVirtualClock clock_;
};

#endif
