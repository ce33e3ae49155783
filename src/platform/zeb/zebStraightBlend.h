// Draws rows of straight ARGB32 pixels into premultiplied ones, premultiplying each source pixel
// on the way. The result is bit for bit that of premultiplying the source first and compositing
// it with pixman: every product rounds as zebPremultiply::scale does, the strength scales the
// premultiplied pixel, and over adds the source to the target scaled by the source's inverse alpha.
#ifndef ZEB_STRAIGHT_BLEND_H
#define ZEB_STRAIGHT_BLEND_H

#include "zebPlatform.h"

#include <cstdint>

struct ZEB_API zebStraightBlend {
    // `count` pixels of `from` at strength `alpha`: blended over `to` or replacing it.
    static void row(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend);
};

#endif
