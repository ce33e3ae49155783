/* The event queue the game waits on. Everything travels through SDL's own
   queue, in the order it happened: real input (translated on the way out),
   events the game pushes (a copy of the record rides inside an SDL event of a
   type of our own, so the timer thread can push safely) and events that the
   input script injects, which count as real input for the mouse and keyboard
   state.

   Events taken from SDL wait in `pending_` until the game reads them; taking
   all that are queued at once keeps their order and lets a key-down meet the
   text input that follows it.

   SDL waits for its queue natively only where the video driver can (a real
   window); under the headless drivers its wait looks every millisecond. There
   the queue sleeps until something is pushed instead, looking at SDL's queue
   at least every 10 ms for SDL's own events.

   With the virtual clock (zebVirtualClock) the queue never waits while a
   timer runs: when nothing is queued it moves the clock to the next timer,
   whose callback queues the next tick. */
#ifndef ZEB_EVENT_QUEUE_H
#define ZEB_EVENT_QUEUE_H

#include "zebEventTranslator.h"
#include "zebInputState.h"
#include "zebPlatform.h"
#include "zebVirtualClock.h"

#include <SDL.h>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

class ZEB_API zebEventQueue {
public:
    enum class Origin { Pushed, Injected };

    /* Needs SDL's event subsystem; false when SDL has no event types left.
       `clock`: the virtual clock of the test mode, or null. */
    bool start(zebVirtualClock *clock);
    void stop();

    /* Any thread. False when the queue is not running or SDL refuses. */
    bool push(const zebEvent &event, Origin origin);

    /* Main thread: blocks until an event is there; false on failure. */
    bool wait(zebEvent &event);
    /* Main thread: action 2 removes, 1 copies, up to `count` queued events of
       `type` into `buffer` and answers how many. */
    int32_t poll(zebEvent *buffer, int32_t count, int32_t action, int32_t type);

    void addFilter(zebEventFilterFn filter, void *user);
    void removeFilter(zebEventFilterFn filter);

    zebEventTranslator &translator() { return translator_; }
    zebInputState &input() { return input_; }

private:
    struct Entry {
        zebEvent event;
        bool input; /* delivering it updates the mouse and keyboard state */
    };

    void takeQueued();
    void accept(const SDL_Event &event);
    void keepTranslated();
    bool deliver(zebEvent &event);
    /* The next event of SDL's queue, waiting for it; false on failure. */
    bool waitForSdl(SDL_Event &next);
    bool passesFilters(const zebEvent &event) const;

    std::atomic<uint32_t> pushedType_{0}, injectedType_{0};
    std::atomic<bool> running_{false};
    std::deque<Entry> pending_;
    std::vector<zebEvent> scratch_;
    std::vector<std::pair<zebEventFilterFn, void *>> filters_;
    zebEventTranslator translator_;
    zebInputState input_;
    bool sleeping_ = false; /* the headless or virtual-clock wait: set by start() */
    zebVirtualClock *clock_ = nullptr;
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    uint32_t wakeups_ = 0;
};

#endif
