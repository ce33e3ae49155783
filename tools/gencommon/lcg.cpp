/*
 * Advances a wrapping 32-bit state and scales it into floats.
 */
#include "lcg.h"

float Lcg::unit() {
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result cannot round
    // up to 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float Lcg::range(float low, float high) { return low + (high - low) * unit(); }
