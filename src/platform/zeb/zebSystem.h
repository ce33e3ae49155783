/* The platform library's system side as one object: SDL's start and stop,
   the display callbacks, the open display, the event queue with the input
   state, and the timers. Every entry point may be called before SDLInitialize
   and after SDLTerminate: it then does nothing and answers 0 or null.

   Only zebSDLPushEvent and the timer callbacks run on other threads; a push
   holds a shared lock, so SDLTerminate never pulls SDL's queue away under it. */
#ifndef ZEB_SYSTEM_H
#define ZEB_SYSTEM_H

#include "zebDisplay.h"
#include "zebEventQueue.h"
#include "zebInputState.h"
#include "zebPlatform.h"
#include "zebTimer.h"

#include <atomic>
#include <memory>
#include <shared_mutex>

class ZEB_API zebSystem {
public:
    static zebSystem &instance();

    bool start();
    void stop();
    bool running() const { return running_; }

    /* Any thread. */
    bool push(const zebEvent &event);

    void setWindowClassCallback(zebWindowClassFn callback, void *user);
    void setOpenDisplayCallback(zebOpenDisplayFn callback, void *user);
    /* Asks the callbacks for the settings and opens the display; the display
       already open, when there is one. */
    zebDisplay *openDisplay();
    void closeDisplay(zebDisplay *display);
    /* `display` when it is the open display, else null. */
    zebDisplay *display(zebDisplay *display) const;
    void setActiveDisplay(zebDisplay *display);
    zebDisplay *activeDisplay() const { return active_; }

    zebEventQueue &events() { return events_; }
    zebInputState &input() { return events_.input(); }
    zebTimer &timers() { return timers_; }

private:
    zebDisplaySettings askSettings() const;

    std::atomic<bool> running_{false};
    std::shared_mutex pushLock_;
    zebWindowClassFn windowClassCallback_ = nullptr;
    void *windowClassUser_ = nullptr;
    zebOpenDisplayFn openDisplayCallback_ = nullptr;
    void *openDisplayUser_ = nullptr;
    std::unique_ptr<zebDisplay> display_;
    zebDisplay *active_ = nullptr;
    zebEventQueue events_;
    zebTimer timers_;
};

#endif
