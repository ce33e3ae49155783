/*
 * Combines rectangles through their edges, with sums and differences held in 64 bits until they
 * are stored.
 */
#include "xuiRect.h"

xuiRect xuiRect::fromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {xuiSaturate(left), xuiSaturate(top), xuiSaturate(right - left), xuiSaturate(bottom - top)};
}

void xuiRect::unite(const xuiRect &b) {
    // An empty b must not stretch the box to its position.
    if (b.isEmpty()) return;
    if (isEmpty()) {
        *this = b;
        return;
    }
    *this = fromEdges(std::min(x, b.x), std::min(y, b.y), std::max(right(), b.right()), std::max(bottom(), b.bottom()));
}

void xuiRect::intersect(const xuiRect &b) {
    if (b.isEmpty()) {
        *this = {};
        return;
    }
    const int32_t nx = std::max(x, b.x);
    const int32_t ny = std::max(y, b.y);
    // Negative when the columns miss: 0..9 against 20..29 gives 10 - 20 = -10, raised to 0.
    const int64_t nw = std::max<int64_t>(0, std::min(right(), b.right()) - nx);
    const int64_t nh = std::max<int64_t>(0, std::min(bottom(), b.bottom()) - ny);
    *this = {nx, ny, xuiSaturate(nw), xuiSaturate(nh)};
}

xuiRect xuiRect::intersection(const xuiRect &a, const xuiRect &b) {
    xuiRect r = a;
    r.intersect(b);
    return r;
}
