#include "audioClockOutput.h"
#include <algorithm>
#include <chrono>

namespace {
constexpr std::size_t blockFrames = 1024;
constexpr std::chrono::milliseconds tick{5};
}  // namespace

audioClockOutput::audioClockOutput(audioMixer &mixer, int rate)
    : mixer_(mixer), rate_(rate), buffer_(blockFrames * 2), thread_(&audioClockOutput::run, this) {}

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
        const std::int64_t due = elapsed * rate_ / 1000000;
        while (mixed < due) {
            const auto count = static_cast<std::size_t>(std::min<std::int64_t>(due - mixed, blockFrames));
            mixer_.mix(buffer_.data(), count);
            mixed += static_cast<std::int64_t>(count);
        }
    }
}
