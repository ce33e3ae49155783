// Integer point of the scene graph.
#pragma once
#include <cstdint>

struct xuiPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr xuiPoint() = default;
    constexpr xuiPoint(int32_t px, int32_t py) : x(px), y(py) {}
    constexpr bool operator==(const xuiPoint &) const = default;
};

// A float point truncated toward zero (values outside the 32-bit range saturate).
xuiPoint xuiFloatPointToInt(float x, float y);
