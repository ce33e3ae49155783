// A monotonic millisecond clock (wraps after about 49 days, like the tick counts it stands in for).
#pragma once
#include <cstdint>

uint32_t osMilliseconds() noexcept;
