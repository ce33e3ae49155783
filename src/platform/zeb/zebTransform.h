// Rotated and scaled copies of images. Angles are in degrees, counter-clockwise
// on screen for positive values; the copy is the bounding box of the turned and
// scaled source (rounded up to whole pixels), centred on it, transparent where
// the source does not reach.
#ifndef ZEB_TRANSFORM_H
#define ZEB_TRANSFORM_H

#include "zebPixelBuffer.h"
#include "zebPlatform.h"

#include <pixman.h>

#include <cstddef>
#include <cstdint>

class ZEB_API zebTransform {
public:
    // What a copy is asked for with.
    struct Request {
        double degrees;
        double scaleX;
        double scaleY;
        bool smooth;
        bool operator==(const Request &other) const {
            return degrees == other.degrees && scaleX == other.scaleX && scaleY == other.scaleY &&
                   smooth == other.smooth;
        }
    };
    // A copy's size and the way back from its pixels to the source's.
    struct Plan {
        int32_t w;
        int32_t h;
        pixman_transform_t back;
        // A turn (not a plain scale): the copy fades out at the source's edges.
        bool turned;
        // The bytes that the source's copy at this scale takes at any angle, for a copy with an
        // angle; 0 for a plain scale. Asked for as the copy's room, it lets every turned copy of
        // the source take back another's memory whatever its size.
        size_t room;
    };

    // A new 32-bit ARGB image with reference count 0, sampled bilinearly when
    // `smooth`, else from the nearest pixel. Null for an unknown image, a scale
    // that is not a positive finite number, an angle that is not finite or a
    // copy too large to make. A copy made ahead for exactly this request of the
    // unchanged image (zebTransformAhead) is handed over instead, and one kept in
    // this frame for a source of the same pixels (zebTransformCache) is copied.
    static zebImage *make(zebImage *image, const Request &request);
    // The plan of the request's copy of a w x h source; false when it makes none.
    static bool plan(int32_t w, int32_t h, const Request &request, Plan &plan);
    // The copy's straight pixels, sampled from premultiplied source pixels; empty when memory
    // ran out. The source's transform, filter and repeat are set back to their defaults.
    static zebPixelBuffer compose(pixman_image_t *premultiplied, const Plan &plan, bool smooth);

private:
    static void turn(double degrees, double &cosine, double &sine);
};

#endif
