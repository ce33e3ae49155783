// Rotated and scaled copies of images. Angles are in degrees, counter-clockwise
// on screen for positive values; the copy is the bounding box of the turned and
// scaled source (rounded up to whole pixels), centred on it, transparent where
// the source does not reach.
#ifndef ZEB_TRANSFORM_H
#define ZEB_TRANSFORM_H

#include "zebPlatform.h"

class zebTransform {
public:
    // A new 32-bit ARGB image with reference count 0, sampled bilinearly when
    // `smooth`, else from the nearest pixel. Null for an unknown image, a scale
    // that is not a positive finite number, an angle that is not finite or a
    // copy too large to make.
    static zebImage *make(zebImage *image, double degrees, double scaleX, double scaleY, bool smooth);

private:
    static void turn(double degrees, double &cosine, double &sine);
};

#endif
