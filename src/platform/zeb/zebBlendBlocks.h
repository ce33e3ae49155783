// The loop of zebStraightBlend::row at one width of vector lanes: `Lanes` loads, stores, tests
// and draws `Lanes::width` pixels at a time (see zebStraightBlend.h for the arithmetic). A run of
// transparent pixels blended leaves the target as it is, and opaque ones at full strength replace
// it, as pixman skips and copies them.
#ifndef ZEB_BLEND_BLOCKS_H
#define ZEB_BLEND_BLOCKS_H

#include <cstdint>

// Draws whole blocks from the start of the row; returns how many pixels it drew.
template <class Lanes>
int64_t zebBlendBlocks(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend) {
    const bool scale = alpha != 255;
    int64_t i = 0;
    for (; i + Lanes::width <= count; i += Lanes::width) {
        const auto straight = Lanes::load(from + i);
        if (blend && Lanes::transparent(straight)) continue;
        if (!scale && Lanes::opaque(straight)) {
            Lanes::store(to + i, straight);
            continue;
        }
        Lanes::store(to + i, Lanes::draw(straight, Lanes::load(to + i), alpha, scale, blend));
    }
    return i;
}

#endif
