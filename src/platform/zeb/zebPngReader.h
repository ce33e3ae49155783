// PNG files decoded by libpng itself into straight ARGB: every colour type and
// bit depth, a transparent grey level or colour (tRNS) as alpha, 16-bit samples
// cut to their high byte, no gamma applied.
#ifndef ZEB_PNG_READER_H
#define ZEB_PNG_READER_H

#include "zebPlatform.h"

#include <cstddef>
#include <cstdint>

class zebPngReader {
public:
    static bool recognises(const uint8_t *bytes, size_t size);
    // A new ARGB image with reference count 0; null when the file is damaged,
    // cut short or too large.
    static zebImage *read(const uint8_t *bytes, size_t size);
};

#endif
