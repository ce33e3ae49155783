// PNG files decoded by libpng itself into straight ARGB: every colour type and
// bit depth, a transparent grey level or colour (tRNS) as alpha, 16-bit samples
// cut to their high byte, no gamma applied.
#ifndef ZEB_PNG_READER_H
#define ZEB_PNG_READER_H

#include "zebDecodedTexture.h"

#include <cstddef>
#include <cstdint>

class zebPngReader {
public:
    static bool recognises(const uint8_t *bytes, size_t size);
    // Decodes the file into `decoded`; false (and `decoded` empty) when the file
    // is damaged, cut short or too large. Safe on any thread.
    static bool read(const uint8_t *bytes, size_t size, zebDecodedTexture &decoded);
};

#endif
