/*
 * Keeps the low 32 bits of the steady clock's milliseconds; unsigned differences survive a wrap.
 */
#include "osClock.h"

#include <chrono>

uint32_t osMilliseconds() noexcept {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
