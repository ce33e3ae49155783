/*
 * Keeps timers in a map by id beside a 64-bit millisecond count that moves only when a caller
 * advances it. Both ways of advancing settle on a limit and call fireNext until nothing is due by
 * it, so one timer can fire several times in a single advance. lock_ guards the map and is
 * released around each callback.
 */
#include "zebVirtualClock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

bool zebVirtualClock::requested() {
    const char *value = std::getenv("ZEB_VIRTUAL_CLOCK");
    return value && std::strcmp(value, "1") == 0;
}

void zebVirtualClock::add(int32_t id, uint32_t interval, zebTimerFn callback, void *user) {
    std::lock_guard guard(lock_);
    timers_[id] = {now_ + interval, interval, callback, user};
}

void zebVirtualClock::remove(int32_t id) {
    std::lock_guard guard(lock_);
    timers_.erase(id);
}

void zebVirtualClock::clear() {
    std::lock_guard guard(lock_);
    timers_.clear();
}

bool zebVirtualClock::advanceToNextTimer() {
    uint64_t next = std::numeric_limits<uint64_t>::max();
    {
        std::lock_guard guard(lock_);
        if (timers_.empty()) return false;
        for (const auto &[id, timer] : timers_) next = std::min(next, timer.due);
    }
    while (fireNext(next)) {}
    return true;
}

void zebVirtualClock::advanceBy(uint32_t milliseconds) {
    const uint64_t target = now_ + milliseconds;
    while (fireNext(target)) {}
    now_ = target;
}

bool zebVirtualClock::fireNext(uint64_t limit) {
    int32_t id = 0;
    Timer timer{};
    {
        std::lock_guard guard(lock_);
        auto earliest = timers_.end();
        // The map is ordered by id, not by due time, hence the full scan; the strict comparison
        // lets the lowest id win a tie.
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= limit && (earliest == timers_.end() || it->second.due < earliest->second.due))
                earliest = it;
        if (earliest == timers_.end()) return false;
        id = earliest->first;
        timer = earliest->second;
        now_ = std::max(now_.load(), timer.due);
    }
    // Called unlocked: the callback may add or remove timers, this one too.
    const uint32_t next = timer.callback(timer.user, timer.interval);
    std::lock_guard guard(lock_);
    auto still = timers_.find(id);
    if (still == timers_.end()) return true;
    if (next == 0) {
        timers_.erase(still);
    } else {
        // Counted from the due time, so a timer of 10 added at 0 fires at 10, 20 and 30 under
        // advanceBy(35).
        still->second.due = timer.due + next;
        still->second.interval = next;
    }
    return true;
}
