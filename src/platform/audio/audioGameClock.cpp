/*
 * Mixes on the calling thread up to the time a supplied millisecond counter gives, and drops the
 * result. The counter has to be set before start, which otherwise returns false and leaves catchUp
 * doing nothing. After that, catchUp compares the frames due since start with those already mixed
 * and mixes the difference.
 */
#include "audioGameClock.h"
#include <time.h>
#include <cstdlib>
#include <cstring>
#include "audioClockOutput.h"

namespace {
bool requested() {
    const char *value = std::getenv("ZEB_VIRTUAL_CLOCK");
    return value && std::strcmp(value, "1") == 0;
}

bool frameLogOn() {
    const char *value = std::getenv("ZEB_FRAME_LOG");
    return value && *value;
}

std::uint64_t threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::uint64_t(now.tv_sec) * 1000000 + std::uint64_t(now.tv_nsec) / 1000;
}
}  // namespace

void audioGameClock::setTicks(Ticks ticks) { ticks_ = ticks; }

bool audioGameClock::start(int rate) {
    const Ticks ticks = ticks_;
    if (!ticks || !requested()) return false;
    std::lock_guard lock(mutex_);
    rate_ = rate;
    begin_ = ticks();
    mixed_ = 0;
    timed_ = frameLogOn();
    buffer_ = audioClockOutput::blockBuffer();
    running_ = true;
    return true;
}

void audioGameClock::stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

void audioGameClock::catchUp(audioMixer &mixer) {
    if (!running_) return;
    std::lock_guard lock(mutex_);
    // Tested again because stop may have run between the unlocked test, which spares idle calls
    // the lock, and taking it.
    if (!running_) return;
    // Unsigned difference: the clock may wrap.
    const std::int64_t due = std::int64_t(std::uint32_t(ticks_.load()() - begin_)) * rate_ / 1000;
    // Nothing is due when two calls fall within the same millisecond.
    if (due <= mixed_) return;
    const std::uint64_t begin = timed_ ? threadCpuMicroseconds() : 0;
    audioClockOutput::mixAndDrop(mixer, buffer_, due - mixed_);
    mixed_ = due;
    if (timed_) catchUpMicroseconds_ += threadCpuMicroseconds() - begin;
}

std::uint64_t audioGameClock::takeCatchUpMicroseconds() { return catchUpMicroseconds_.exchange(0); }
