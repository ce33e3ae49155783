// JPEG files decoded by libjpeg itself into opaque ARGB: grey, colour, and
// CMYK or YCCK (ink turned into light; files with an Adobe marker store their
// ink inverted, as Adobe's programs write them).
#ifndef ZEB_JPEG_READER_H
#define ZEB_JPEG_READER_H

#include "zebDecodedTexture.h"

#include <cstddef>
#include <cstdint>

class zebJpegReader {
public:
    static bool recognises(const uint8_t *bytes, size_t size);
    // Decodes the file into `decoded`; false (and `decoded` empty) when the file
    // is damaged, cut short or too large. Safe on any thread.
    static bool read(const uint8_t *bytes, size_t size, zebDecodedTexture &decoded);
};

#endif
