// zebStraightBlend::row eight pixels at a time, for processors with AVX2: the same arithmetic in
// 256-bit lanes. This file alone is compiled for AVX2; call it only where the processor has it.
#ifndef ZEB_STRAIGHT_BLEND_WIDE_H
#define ZEB_STRAIGHT_BLEND_WIDE_H

#include <cstdint>

struct zebStraightBlendWide {
    // Draws the row's whole blocks of eight; returns how many pixels it drew.
    static int64_t blocks(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend);
};

#endif
