/*
 * Brings SDL input and the program's own platform records into one ordered list and hands it to
 * the game, either through a blocking wait or a poll by type. Both readers run each SDL event
 * through accept(), which appends to pending_; wait() takes from the front through deliver(),
 * while poll() picks entries out of the middle. start() has to succeed first, because push() and
 * accept() tell carried records from SDL's events by the two types it stores. The exported C
 * functions forward to the queue that the zebSystem instance holds.
 */
#include "zebEventQueue.h"

#include "zebSystem.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>

namespace {

/* Where a platform record sits inside an SDL event: after the type and the
   time stamp, which SDL writes when the event is pushed. */
constexpr size_t carriedOffset = 8;
// carry() copies the whole record behind the header, so a zebEvent that outgrows SDL_Event must
// stop the build rather than overrun the carrier.
static_assert(carriedOffset + sizeof(zebEvent) <= sizeof(SDL_Event));

SDL_Event carry(uint32_t sdlType, const zebEvent &event) {
    SDL_Event carrier;
    std::memset(&carrier, 0, sizeof carrier);
    carrier.type = sdlType;
    std::memcpy(reinterpret_cast<unsigned char *>(&carrier) + carriedOffset, &event, sizeof event);
    return carrier;
}

zebEvent carried(const SDL_Event &carrier) {
    zebEvent event;
    std::memcpy(&event, reinterpret_cast<const unsigned char *>(&carrier) + carriedOffset, sizeof event);
    return event;
}

/* SDL hands out event types for the whole process and never takes them back. */
uint32_t registeredTypes() {
    // The static makes the request once, so a second start() reuses the same pair. SDL answers
    // with the first type of the two, or uint32_t(-1) when it has too few left.
    static const uint32_t first = SDL_RegisterEvents(2);
    return first;
}

/* How many events one look at SDL's queue takes at most, so a flood of input
   cannot keep the game from its next event. */
constexpr int maxTakenAtOnce = 4096;

}  // namespace

bool zebEventQueue::start(zebVirtualClock *clock) {
    uint32_t first = registeredTypes();
    if (first == uint32_t(-1)) return false;
    pushedType_ = first;
    injectedType_ = first + 1;
    SDL_StartTextInput();
    const char *driver = SDL_GetCurrentVideoDriver();
    // A virtual clock needs the sleeping wait even with a real window, since only that branch of
    // waitForSdl() moves the clock.
    sleeping_ = clock || (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0));
    clock_ = clock;
    // Set last, so that a push() on another thread that sees it true also sees the types and
    // sleeping_ stored above.
    running_ = true;
    return true;
}

void zebEventQueue::stop() {
    running_ = false;
    pending_.clear();
    translator_.reset();
    input_.reset();
}

bool zebEventQueue::push(const zebEvent &event, Origin origin) {
    if (!running_) return false;
    SDL_Event carrier = carry(origin == Origin::Pushed ? pushedType_ : injectedType_, event);
    // SDL answers 0 when its own event filter drops the event and a negative number on error; both
    // count as refused, and nobody is woken.
    if (SDL_PushEvent(&carrier) != 1) return false;
    if (sleeping_) {
        {
            // Raised under the mutex so that no wakeup falls between the waiter's test and its
            // sleep; a push just before the sleep leaves the count above 0 and the wait ends at
            // once.
            std::lock_guard lock(wakeMutex_);
            ++wakeups_;
        }
        wake_.notify_one();
    }
    return true;
}

bool zebEventQueue::wait(zebEvent &event) {
    if (!running_) return false;
    for (;;) {
        if (deliver(event)) return true;
        SDL_Event next;
        if (!waitForSdl(next)) return false;
        // A key-down held back here meets its text in takeQueued(), or is flushed by it, before
        // deliver() looks again.
        accept(next);
        takeQueued();
    }
}

bool zebEventQueue::waitForSdl(SDL_Event &next) {
    if (!sleeping_) return SDL_WaitEvent(&next) == 1;
    for (;;) {
        SDL_PumpEvents();
        const int count = SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (count != 0) return count == 1;
        if (clock_ && clock_->advanceToNextTimer()) continue;
        std::unique_lock lock(wakeMutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return wakeups_ > 0; });
        // One reset covers several pushes: three while asleep leave the count at 3, the next look
        // takes the first event and takeQueued() the others.
        wakeups_ = 0;
    }
}

bool zebEventQueue::deliver(zebEvent &event) {
    while (!pending_.empty()) {
        Entry entry = pending_.front();
        pending_.pop_front();
        // The input state changes before the filters run, so a key that a filter rejects still
        // counts as pressed.
        if (entry.input) input_.apply(entry.event);
        if (passesFilters(entry.event)) {
            event = entry.event;
            return true;
        }
    }
    return false;
}

void zebEventQueue::takeQueued() {
    SDL_PumpEvents();
    SDL_Event batch[64];
    for (int taken = 0; taken < maxTakenAtOnce;) {
        // The limit is tested between batches: 64 full batches reach 4096, while short ones can
        // overshoot it by up to 63.
        int count = SDL_PeepEvents(batch, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (count <= 0) break;
        for (int i = 0; i < count; ++i) accept(batch[i]);
        taken += count;
    }
    // Text that arrives after this release finds no held key and becomes a key press of its own.
    translator_.flush(scratch_);
    keepTranslated();
}

void zebEventQueue::accept(const SDL_Event &event) {
    bool carrier = event.type == pushedType_ || event.type == injectedType_;
    if (!carrier) {
        translator_.translate(event, scratch_);
        keepTranslated();
        return;
    }
    // A key-down held back for its text goes first: it happened before.
    translator_.flush(scratch_);
    keepTranslated();
    pending_.push_back({carried(event), event.type == injectedType_});
}

void zebEventQueue::keepTranslated() {
    for (const zebEvent &translated : scratch_) pending_.push_back({translated, true});
    scratch_.clear();
}

int32_t zebEventQueue::poll(zebEvent *buffer, int32_t count, int32_t action, int32_t type) {
    bool peek = action == 1, get = action == zebPollGet;
    if (!running_ || !buffer || count <= 0 || (!peek && !get)) return 0;
    takeQueued();
    int32_t found = 0;
    for (auto it = pending_.begin(); it != pending_.end() && found < count;) {
        if (it->event.type != type) {
            ++it;
            continue;
        }
        buffer[found++] = it->event;
        // Erasing from a deque invalidates its iterators, so the loop goes on from the one erase()
        // returns. Events removed here reach neither the filters nor the input state.
        it = get ? pending_.erase(it) : it + 1;
    }
    return found;
}

// True when there are no filters; the first filter that answers 0 rejects the event and the later
// ones are not called.
bool zebEventQueue::passesFilters(const zebEvent &event) const {
    return std::all_of(filters_.begin(), filters_.end(),
                       [&event](const auto &filter) { return filter.first(filter.second, &event) != 0; });
}

void zebEventQueue::addFilter(zebEventFilterFn filter, void *user) {
    if (filter) filters_.emplace_back(filter, user);
}

// Removes every registration of the function, whatever user pointer it was added with.
void zebEventQueue::removeFilter(zebEventFilterFn filter) {
    std::erase_if(filters_, [filter](const auto &entry) { return entry.first == filter; });
}

extern "C" {

ZEB_API int32_t zebSDLPollEvents(zebEvent *buffer, int32_t count, int32_t action, int32_t type) {
    return zebSystem::instance().events().poll(buffer, count, action, type);
}

ZEB_API int32_t zebSDLWaitEvent(zebEvent *event) {
    if (!event) return 0;
    return zebSystem::instance().events().wait(*event) ? 1 : 0;
}

ZEB_API int32_t zebSDLPushEvent(const zebEvent *event) {
    if (!event) return 0;
    return zebSystem::instance().push(*event) ? 1 : 0;
}

ZEB_API void zebSDLAddEventFilter(zebEventFilterFn filter, void *user) {
    zebSystem::instance().events().addFilter(filter, user);
}

ZEB_API void zebSDLRemoveEventFilter(zebEventFilterFn filter) { zebSystem::instance().events().removeFilter(filter); }

}  // extern "C"
