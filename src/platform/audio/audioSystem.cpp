/*
 * Brings the parts of the layer up and down in a fixed order under one lock. init starts the sync
 * thread and the mixer before an output can pull the mix; free ends the pulling first, then the
 * sync thread, and clears the mixer last. When no output opens, the mixer and the sync thread are
 * taken down again, so init can be called once more.
 */
#include "audioSystem.h"
#include "audioClockOutput.h"
#include "audioSdlOutput.h"

namespace {
constexpr std::uint32_t minRate = 8000;
constexpr std::uint32_t maxRate = 192000;
}  // namespace

audioSystem &audioSystem::instance() {
    static audioSystem *const system = new audioSystem;
    return *system;
}

bool audioSystem::init(int device, std::uint32_t frequency) {
    if (device != audioDefaultDevice && device != audioNoSoundDevice) return false;
    if (frequency < minRate || frequency > maxRate) return false;
    if (dispatcher_.onDispatchThread()) return false;  // started already, and BASS_Free may be waiting for it
    std::lock_guard lock(lifecycle_);
    if (started_) return false;
    const int rate = static_cast<int>(frequency);
    dispatcher_.start();
    mixer_.start(rate);
    // When the game's clock takes over, output_ stays null and the mix moves on through the
    // catchUp call in mixer().
    if (gameClock_.start(rate)) {
        started_ = true;
        return true;
    }
    if (device == audioNoSoundDevice)
        output_ = std::make_unique<audioClockOutput>(mixer_, rate);
    else
        output_ = audioSdlOutput::open(mixer_, rate);
    if (!output_) {
        mixer_.clear();
        dispatcher_.stop();
        return false;
    }
    started_ = true;
    return true;
}

bool audioSystem::free() {
    if (dispatcher_.onDispatchThread()) return false;  // it would wait for itself
    std::lock_guard lock(lifecycle_);
    if (!started_) return true;
    gameClock_.stop();
    output_.reset();
    dispatcher_.stop();
    mixer_.clear();
    started_ = false;
    return true;
}
