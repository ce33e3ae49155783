// A picture file decoded into straight ARGB rows before it becomes an image. Decoding touches
// no state of the library (no image is made, nothing is registered), so it may run on any
// thread; the image is made from it on the main thread.
#ifndef ZEB_DECODED_TEXTURE_H
#define ZEB_DECODED_TEXTURE_H

#include "zebPixelBuffer.h"
#include "zebPlatform.h"
#include "zebPremultiply.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct zebDecodedTexture {
    int32_t w = 0;
    int32_t h = 0;
    // h rows of w 0xAARRGGBB words; empty when the file could not be decoded.
    zebPixelBuffer pixels;
    // What premultiplying does to them, found where they were decoded so that the first drawing
    // of the image need not look at them all on the main thread.
    zebPremultiply::Rows rows = zebPremultiply::Rows::unknown;
    // The file's bytes, for a format neither reader knows: SDL_image decodes it when the image
    // is made, on the main thread.
    std::vector<uint8_t> otherFormat;

    // Room for w x h pixels; false (and nothing kept) on a size the library refuses.
    bool allocate(int64_t width, int64_t height);
    uint8_t *row(int64_t y) { return pixels.data() + y * int64_t(w) * 4; }
};

#endif
