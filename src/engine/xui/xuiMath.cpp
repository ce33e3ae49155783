/*
 * Approximates logarithms by adding a float's exponent to its mantissa bits read as a linear
 * fraction; the other bases scale that result.
 */
#include "xuiMath.h"

#include <bit>

namespace {
uint32_t floatBits(float x) { return std::bit_cast<uint32_t>(x); }

// Each factor is computed once, on first use.
float lnFactor() {
    // Dividing by the approximation's own value, not the true logarithm, makes
    // xuiFastLn(2.7182817f) come out at about 1.
    static const float factor = 1.0f / xuiFastLog2(2.7182817f);
    return factor;
}

float log10Factor() {
    static const float factor = 1.0f / xuiFastLog2(10.0f);
    return factor;
}
}  // namespace

float xuiFastLog2(float x) {
    // Written as a negated test so that NaN also answers 0.
    if (!(x > 0.0f)) return 0.0f;
    const uint32_t bits = floatBits(x);
    const int32_t exponent = static_cast<int32_t>((bits >> 23) & 0xFF) - 127;
    const float mantissa = static_cast<float>(bits & 0x7FFFFF) * (1.0f / 8388608.0f);
    // For 6.0 the exponent is 2 and the fraction 0.5, giving 2.5 where the true value is about
    // 2.585.
    return static_cast<float>(exponent) + mantissa;
}

float xuiFastLn(float x) { return x > 0.0f ? xuiFastLog2(x) * lnFactor() : 0.0f; }

float xuiFastLog10(float x) { return x > 0.0f ? xuiFastLog2(x) * log10Factor() : 0.0f; }

int32_t xuiFloatExponent(float x) {
    if (!(x > 0.0f)) return 0;
    return static_cast<int32_t>((floatBits(x) >> 23) & 0xFF) - 127;
}
