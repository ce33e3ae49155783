// A pixel rectangle as half-open ranges [x0, x1) x [y0, y1), the form every
// clipping step of the renderer works in.
#ifndef ZEB_BOX_H
#define ZEB_BOX_H

#include <algorithm>
#include <cstdint>

struct zebBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The box of (x, y, w, h), computed in 64 bits and kept within 32 bits.
    static zebBox fromRect(int64_t x, int64_t y, int64_t w, int64_t h) {
        auto limit = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        if (w <= 0 || h <= 0) return {};
        return {limit(x), limit(y), limit(x + w), limit(y + h)};
    }

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // In 64 bits: a box may span the whole 32-bit range.
    int64_t width() const { return empty() ? 0 : int64_t(x1) - x0; }
    int64_t height() const { return empty() ? 0 : int64_t(y1) - y0; }

    zebBox intersect(const zebBox &o) const {
        zebBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? zebBox{} : r;
    }

    // The smallest box holding both; an empty box adds nothing.
    zebBox unite(const zebBox &o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }

    bool contains(const zebBox &o) const { return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1); }

    zebBox moved(int64_t dx, int64_t dy) const {
        return empty() ? zebBox{} : zebBox::fromRect(x0 + dx, y0 + dy, width(), height());
    }
};

#endif
