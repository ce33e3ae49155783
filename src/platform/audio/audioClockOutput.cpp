/*
 * A worker thread wakes about every 5 ms, works out from the steady clock how many frames are due
 * since it began, and mixes the shortfall into a reused buffer. The destructor sets the stop flag
 * under the mutex, wakes the thread and joins it.
 */
#include "audioClockOutput.h"
#include <algorithm>
#include <chrono>

namespace {
constexpr std::size_t blockFrames = 1024;
constexpr std::chrono::milliseconds tick{5};
}  // namespace

audioClockOutput::audioClockOutput(audioMixer &mixer, int rate)
    : mixer_(mixer), rate_(rate), buffer_(blockBuffer()), thread_(&audioClockOutput::run, this) {}

audioClockOutput::~audioClockOutput() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void audioClockOutput::run() {
    using clock = std::chrono::steady_clock;
    const clock::time_point begin = clock::now();
    std::int64_t mixed = 0;
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, tick, [&] { return stopping_; })) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(clock::now() - begin).count();
        // Counting from the start, not per tick, keeps rounding from adding up: at 44100 Hz, 5000
        // microseconds give 220 frames and 10000 give 441, so the second tick mixes 221.
        const std::int64_t due = elapsed * rate_ / 1000000;
        mixAndDrop(mixer_, buffer_, due - mixed);
        mixed = due;
    }
}

std::vector<float> audioClockOutput::blockBuffer() { return std::vector<float>(blockFrames * 2); }

void audioClockOutput::mixAndDrop(audioMixer &mixer, std::vector<float> &buffer, std::int64_t frames) {
    const auto block = static_cast<std::int64_t>(buffer.size() / 2);
    for (std::int64_t done = 0; done < frames;) {
        const auto count = std::min(frames - done, block);
        mixer.mix(buffer.data(), static_cast<std::size_t>(count));
        done += count;
    }
}
