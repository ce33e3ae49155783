// JPEG files decoded by libjpeg itself into opaque ARGB: grey, colour, and
// CMYK or YCCK (ink turned into light; files with an Adobe marker store their
// ink inverted, as Adobe's programs write them).
#ifndef ZEB_JPEG_READER_H
#define ZEB_JPEG_READER_H

#include "zebPlatform.h"

#include <cstddef>
#include <cstdint>

class zebJpegReader {
public:
    static bool recognises(const uint8_t *bytes, size_t size);
    // A new ARGB image with reference count 0; null when the file is damaged,
    // cut short or too large.
    static zebImage *read(const uint8_t *bytes, size_t size);
};

#endif
