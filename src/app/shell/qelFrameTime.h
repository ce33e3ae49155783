// The time one frame advances the game: the ticks since the last frame, in seconds, clamped to
// 0..0.1 so that a stalled frame moves the game by at most a tenth of a second and a clock that
// goes back does not move it at all.
#pragma once
#include <algorithm>
#include <cstdint>

inline float qelFrameTime(uint32_t previousTicks, uint32_t nowTicks) {
    const float seconds =
        static_cast<float>(static_cast<int64_t>(nowTicks) - static_cast<int64_t>(previousTicks)) / 1000.0f;
    return std::clamp(seconds, 0.0f, 0.1f);
}
