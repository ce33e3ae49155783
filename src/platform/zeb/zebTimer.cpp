/*
 * Routes SDL timer firings to game callbacks through a numeric id. Adding stores a record and
 * gives SDL the id as its key; fire turns the key back into the record and calls it; removal
 * erases the record before telling SDL. The exported calls reach all this through the one
 * zebSystem object.
 */
#include "zebTimer.h"

#include "zebSystem.h"

#include <chrono>
#include <cstdint>
#include <thread>

void zebTimer::start() { virtual_ = zebVirtualClock::requested(); }

int32_t zebTimer::add(uint32_t interval, zebTimerFn callback, void *user) {
    if (!callback) return 0;
    std::lock_guard guard(lock_);
    // Ids count up from 1 and end at INT32_MAX, where another increment would overflow; 0 stays
    // free to mean failure.
    if (lastId_ == INT32_MAX) return 0;
    int32_t id = ++lastId_;
    if (virtual_) {
        clock_.add(id, interval, callback, user);
        return id;
    }
    // The record exists before SDL can fire, so the first call finds it.
    records_[id] = {callback, user, 0};
    // The key is the id in pointer form, not an address, so no memory has to outlive the timer.
    // The lock is still held: a first firing waits in fire until sdlId is stored.
    SDL_TimerID sdlId = SDL_AddTimer(interval, &zebTimer::fire, reinterpret_cast<void *>(intptr_t(id)));
    if (sdlId == 0) {
        records_.erase(id);
        return 0;
    }
    records_[id].sdlId = sdlId;
    return id;
}

uint32_t zebTimer::fire(uint32_t interval, void *key) {
    zebTimer &timers = zebSystem::instance().timers();
    Record record;
    {
        std::lock_guard guard(timers.lock_);
        auto found = timers.records_.find(int32_t(reinterpret_cast<intptr_t>(key)));
        if (found == timers.records_.end()) return 0;
        record = found->second;
    }
    // Called with the lock released, so the callback may add or remove timers, its own included,
    // without deadlocking. A result of 0 ends the timer.
    return record.callback(record.user, interval);
}

void zebTimer::remove(int32_t id) {
    if (virtual_) {
        clock_.remove(id);
        return;
    }
    SDL_TimerID sdlId = 0;
    {
        std::lock_guard guard(lock_);
        auto found = records_.find(id);
        if (found == records_.end()) return;
        sdlId = found->second.sdlId;
        records_.erase(found);
    }
    SDL_RemoveTimer(sdlId);
}

void zebTimer::forgetAll() {
    // lastId_ is not reset, so an id from before a stop cannot match a later timer.
    std::lock_guard guard(lock_);
    records_.clear();
    clock_.clear();
}

uint32_t zebTimer::now() const { return virtual_ ? clock_.now() : ticks(); }

void zebTimer::sleep(uint32_t milliseconds) {
    if (virtual_)
        clock_.advanceBy(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t zebTimer::ticks() {
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

extern "C" {

ZEB_API uint32_t zebSDLGetTicks(void) { return zebSystem::instance().timers().now(); }

ZEB_API void zebSDLSleep(uint32_t milliseconds) { zebSystem::instance().timers().sleep(milliseconds); }

ZEB_API int32_t zebSDLSetTimer(uint32_t interval, zebTimerFn callback, void *user, int32_t flags) {
    (void)flags;  // the game's one option value asks for nothing beyond a periodic timer
    if (!zebSystem::instance().running()) return 0;
    return zebSystem::instance().timers().add(interval, callback, user);
}

ZEB_API void zebSDLRemoveTimer(int32_t id) {
    if (zebSystem::instance().running()) zebSystem::instance().timers().remove(id);
}

}  // extern "C"
