#include "audioGameClock.h"
#include <cstdlib>
#include <cstring>
#include "audioClockOutput.h"

namespace {
bool requested() {
    const char *value = std::getenv("ZEB_VIRTUAL_CLOCK");
    return value && std::strcmp(value, "1") == 0;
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
    if (!running_) return;
    // Unsigned difference: the clock may wrap.
    const std::int64_t due = std::int64_t(std::uint32_t(ticks_.load()() - begin_)) * rate_ / 1000;
    if (due <= mixed_) return;
    audioClockOutput::mixAndDrop(mixer, buffer_, due - mixed_);
    mixed_ = due;
}
