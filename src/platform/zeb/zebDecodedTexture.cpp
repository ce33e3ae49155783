/*
 * Sizes the pixel buffer at four bytes a pixel, after zebImageData has accepted the dimensions.
 */
#include "zebDecodedTexture.h"

#include "zebImageData.h"

bool zebDecodedTexture::allocate(int64_t width, int64_t height) {
    if (!zebImageData::sizeAllowed(width, height)) return false;
    pixels = zebPixelBuffer(size_t(width * height * 4));
    w = int32_t(width);
    h = int32_t(height);
    return true;
}
