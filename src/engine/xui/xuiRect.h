// Integer rectangle: columns x .. x + w - 1, rows y .. y + h - 1. Empty when w <= 0 or h <= 0.
// Edges (x + w, y + h) are computed in 64 bits, so values read from documents cannot overflow.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// A 64-bit intermediate result brought back into the 32-bit range.
constexpr int32_t xuiSaturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

struct xuiRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    constexpr xuiRect() = default;
    constexpr xuiRect(int32_t px, int32_t py, int32_t pw, int32_t ph) : x(px), y(py), w(pw), h(ph) {}
    constexpr bool operator==(const xuiRect &) const = default;

    constexpr bool isEmpty() const { return w <= 0 || h <= 0; }
    constexpr int64_t right() const { return int64_t(x) + w; }   // one past the last column
    constexpr int64_t bottom() const { return int64_t(y) + h; }  // one past the last row

    bool intersects(const xuiRect &b) const {
        return b.y < bottom() && b.bottom() > y && b.x < right() && b.right() > x;
    }
    // Becomes the bounding rectangle of this and b (an empty operand is ignored).
    void unite(const xuiRect &b);
    // Becomes this ∩ b; an empty b gives (0, 0, 0, 0), a miss keeps the larger x and y with w or h 0.
    void intersect(const xuiRect &b);
    static xuiRect intersection(const xuiRect &a, const xuiRect &b);
    // False when b is empty; an empty rectangle placed inside b counts as inside.
    bool isInside(const xuiRect &b) const {
        return !b.isEmpty() && x >= b.x && right() <= b.right() && y >= b.y && bottom() <= b.bottom();
    }

    // A rectangle from 64-bit edges, each field saturated to 32 bits.
    static xuiRect fromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom);
};
