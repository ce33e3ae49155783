// The three kinds of quad the renderer draws, mapped onto pixman over the
// premultiplied forms of the images. Boxes are in target pixels and already
// clipped by the caller, except where a function says otherwise.
#ifndef ZEB_COMPOSITOR_H
#define ZEB_COMPOSITOR_H

#include "zebBox.h"
#include "zebImageData.h"

#include <cstdint>

class zebCompositor {
public:
    // Every pixel of `box` takes the straight value `argb` exactly, alpha included.
    static void clear(zebImageData &target, const zebBox &box, uint32_t argb);
    // Blends the straight colour `argb` over `box` (Porter-Duff over).
    static void fill(zebImageData &target, const zebBox &box, uint32_t argb);
    // Draws `sourceRect` of `source` onto `destRect`, stretched when the sizes
    // differ, with the source's alpha scaled by `alpha`: blended over the
    // target, or replacing it when `blend` is false. The source rectangle is
    // clipped to the source image and the destination to `clip`.
    static void copy(zebImageData &target, const zebBox &clip, zebImageData &source, const zebBox &sourceRect,
                     const zebBox &destRect, uint8_t alpha, bool blend);

private:
    // One textured quad after the first clipping steps.
    struct Quad {
        zebBox visible;     // the clip within the target
        zebBox sourceArea;  // the source rectangle within the source image
        zebBox sourceRect, destRect;
        pixman_image_t *to = nullptr;      // the target's premultiplied form
        pixman_image_t *pixels = nullptr;  // the source's
        int32_t originX = 0, originY = 0;  // where its first pixel lies in the source image
        uint8_t alpha = 255;
        bool blend = true, sourceOpaque = false;
    };
    // The target box of an unscaled quad, and the offset from source to target pixels.
    static zebBox unscaledDest(const Quad &quad, int64_t &dx, int64_t &dy);
    static void copyUnscaled(zebImageData &target, const Quad &quad);
    // An unscaled quad from straight translucent ARGB32 pixels, rows `fromStride` pixels apart.
    static void copyStraight(zebImageData &target, Quad &quad, const uint32_t *straight, int64_t fromStride);
    static void copyStretched(zebImageData &target, const Quad &quad);
    // Whether the unscaled quad replaces the target's pixels with the source's as they are: full
    // strength, over an opaque source or not blended, between images of the same layout.
    static bool copiesExactly(const Quad &quad);
    static void copyRows(zebImageData &target, const Quad &quad, const zebBox &dest, int32_t sourceX, int32_t sourceY);
    static void composite(zebImageData &target, const Quad &quad, const zebBox &dest, int32_t sourceX, int32_t sourceY);
};

#endif
