/*
 * Makes tile textures in two ways: view wraps an address inside the picture's memory, while masked
 * is the simple case of maskedInto, which creates a new image and has fill compute its pixels. For
 * each pixel fill reads the mask and the picture, then moves the colour channels from the
 * picture's format to the tile's. A read that fails gives a transparent pixel, so missing images
 * and overhanging rectangles need no separate path.
 */
#include "qelTileTextures.h"

#include <cstring>

#include "xuiTexture.h"
#include "zeb.h"

namespace {

// A 32-bit pixel of a locked image, or none outside it.
bool readPixel(const zebImage *image, int64_t x, int64_t y, uint32_t &pixel) {
    // Coordinates are 64-bit so that a corner plus an offset can be tested before it is narrowed
    // or used as an address.
    if (!image || !image->pixels || image->format.bitsPerPixel != 32 || x < 0 || y < 0 || x >= image->w ||
        y >= image->h)
        return false;
    // Rows are pitch bytes apart, which may be more than w * 4; memcpy avoids any alignment demand
    // on the address.
    std::memcpy(&pixel, static_cast<const uint8_t *>(image->pixels) + y * image->pitch + x * 4, sizeof pixel);
    return true;
}

// Shifting a 32-bit value by 32 or more is undefined, so such a shift yields 0 here and in place.
uint32_t channel(uint32_t pixel, uint32_t mask, uint8_t shift) { return shift < 32 ? (pixel & mask) >> shift : 0; }

uint32_t place(uint32_t value, uint8_t shift) { return shift < 32 ? (value & 0xffu) << shift : 0; }

// The tile pixel for a picture pixel under a mask byte, in the tile's format.
uint32_t maskedPixel(uint32_t picture, const zebPixelFormat &from, uint8_t maskByte, uint8_t threshold,
                     const zebPixelFormat &to) {
    // With a threshold of 10, byte 10 gives 0 and byte 11 keeps the colour with alpha 11, not full
    // opacity.
    if (maskByte <= threshold) return 0;
    return place(channel(picture, from.rmask, from.rshift), to.rshift) |
           place(channel(picture, from.gmask, from.gshift), to.gshift) |
           place(channel(picture, from.bmask, from.bshift), to.bshift) | place(maskByte, to.ashift);
}

void fill(zebImage *tile, const xuiRect &written, const zebImage *picture, xuiPoint from, const zebImage *mask,
          xuiPoint maskAt, uint8_t threshold) {
    // Clipping to the tile keeps the row writes inside its memory.
    const xuiRect inside = xuiRect::intersection(written, {0, 0, tile->w, tile->h});
    for (int32_t y = inside.y; y < inside.bottom(); ++y) {
        auto *row = static_cast<uint8_t *>(tile->pixels) + int64_t(y) * tile->pitch;
        const int64_t dy = y - written.y;
        for (int32_t x = inside.x; x < inside.right(); ++x) {
            // Offsets count from the unclipped corner: if written.x is -3, tile column 0 reads
            // picture column from.x + 3, so clipping does not shift the image.
            const int64_t dx = x - written.x;
            uint32_t out = 0, colour = 0, maskPixel = 0;
            if (readPixel(mask, maskAt.x + dx, maskAt.y + dy, maskPixel) &&
                readPixel(picture, from.x + dx, from.y + dy, colour)) {
                // The mask value is the first byte in memory, whatever channel the mask's format
                // assigns to it.
                uint8_t first;
                std::memcpy(&first, &maskPixel, 1);
                out = maskedPixel(colour, picture->format, first, threshold, tile->format);
            }
            std::memcpy(row + int64_t(x) * 4, &out, sizeof out);
        }
    }
}

}  // namespace

namespace qelTileTextures {

std::unique_ptr<xuiTexture> view(const xuiTexture &picture, const xuiRect &source) {
    zebImage *image = picture.image();
    if (!image || !image->pixels || source.isEmpty() || source.x < 0 || source.y < 0 || source.right() > image->w ||
        source.bottom() > image->h)
        return nullptr;
    const zebPixelFormat &f = image->format;
    if (f.bitsPerPixel % 8 != 0 || f.bitsPerPixel == 0) return nullptr;
    // For a source at (10, 2) with 4 bytes per pixel and a pitch of 400, the tile starts 840 bytes
    // in.
    uint8_t *base = static_cast<uint8_t *>(image->pixels) + int64_t(source.x) * (f.bitsPerPixel / 8) +
                    int64_t(source.y) * image->pitch;
    // The picture's own pitch is passed on, so each tile row steps over the picture pixels beside
    // the source.
    zebImage *tile = zebCreateTextureFrom(base, source.w, source.h, f.bitsPerPixel, image->pitch, f.rmask, f.gmask,
                                          f.bmask, f.amask);
    if (!tile) return nullptr;
    return std::make_unique<xuiTexture>(tile);
}

std::unique_ptr<xuiTexture> masked(const xuiTexture &picture, const xuiRect &source, const xuiTexture *mask,
                                   xuiPoint maskOrigin) {
    return maskedInto({source.w, source.h}, {0, 0, source.w, source.h}, picture, {source.x, source.y}, mask, maskOrigin,
                      kMaskThreshold);
}

std::unique_ptr<xuiTexture> maskedInto(xuiPoint size, const xuiRect &written, const xuiTexture &picture, xuiPoint from,
                                       const xuiTexture *mask, xuiPoint maskAt, uint8_t threshold) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    zebImage *tile =
        zebCall<&zebFunctionTable::zebSDLCreateTexture>(size.x, size.y, 32, 0xffu, 0xff00u, 0xff0000u, 0xff000000u);
    if (!tile) return nullptr;
    auto texture = std::make_unique<xuiTexture>(tile);
    zebImage *source = picture.image();
    zebImage *maskImage = mask ? mask->image() : nullptr;
    if (zebLockTexture(tile) != 0 || !tile->pixels) return texture;
    // A failed lock passes null to fill, which then writes 0. Only images locked here are unlocked
    // below.
    const bool pictureLocked = source && zebLockTexture(source) == 0;
    const bool maskLocked = maskImage && zebLockTexture(maskImage) == 0;
    fill(tile, written, pictureLocked ? source : nullptr, from, maskLocked ? maskImage : nullptr, maskAt, threshold);
    if (maskLocked) zebUnlockTexture(maskImage);
    if (pictureLocked) zebUnlockTexture(source);
    zebUnlockTexture(tile);
    return texture;
}

}  // namespace qelTileTextures
