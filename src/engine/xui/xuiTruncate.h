// Float to integer as a C cast does it (toward zero), but defined for every input:
// values beyond the 32-bit range saturate and NaN gives 0.
#pragma once
#include <cstdint>

constexpr int32_t xuiTruncate(double value) {
    if (value != value) return 0;
    if (value <= -2147483648.0) return INT32_MIN;
    if (value >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(value);
}
