// Test support: the mix on the game's own clock. When the environment variable ZEB_VIRTUAL_CLOCK is
// "1" at BASS_Init and the game has handed the layer its millisecond clock, no device is opened:
// before each call of the layer the mix runs, and is dropped, up to the time that clock says, so
// that sounds end, slides run and syncs fire at the same moments of the game on every machine.
// When the platform library's frame log is on (ZEB_FRAME_LOG at BASS_Init), the calling thread's CPU
// time spent mixing is added up for the log, which takes it at every flip.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>
#include "audioMixer.h"

class audioGameClock {
public:
    using Ticks = std::uint32_t (*)();

    void setTicks(Ticks ticks);
    // At BASS_Init: whether the mix follows the game's clock from now on, at the rate.
    bool start(int rate);
    void stop();
    // Mixes what is due by the game's clock; nothing when not started.
    void catchUp(audioMixer &mixer);
    // The CPU time spent mixing in catchUp since the last take, in microseconds (0 when not timed).
    std::uint64_t takeCatchUpMicroseconds();

private:
    std::mutex mutex_;
    std::atomic<bool> running_{false};
    std::atomic<Ticks> ticks_{nullptr};
    bool timed_ = false;
    std::atomic<std::uint64_t> catchUpMicroseconds_{0};
    int rate_ = 0;
    std::uint32_t begin_ = 0;
    std::int64_t mixed_ = 0;
    std::vector<float> buffer_;
};
