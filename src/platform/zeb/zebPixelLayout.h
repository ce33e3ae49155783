// Reads and writes rows of pixels in an image's own format (8, 16, 24 or 32
// bits with channel masks) as straight 0xAARRGGBB values.
#ifndef ZEB_PIXEL_LAYOUT_H
#define ZEB_PIXEL_LAYOUT_H

#include "zebPlatform.h"

#include <cstdint>

class zebPixelLayout {
public:
    // False for a depth other than 8, 16, 24 or 32.
    static bool validDepth(int32_t depth);
    // The format record for a depth and masks: shifts and losses from the masks.
    static zebPixelFormat describe(int32_t depth, uint32_t rmask, uint32_t gmask, uint32_t bmask, uint32_t amask);

    explicit zebPixelLayout(const zebPixelFormat &format);

    // 32-bit with the masks 0xff0000, 0xff00, 0xff, 0xff000000: rows are used as they are.
    bool isArgb32() const { return argb32_; }
    int32_t bytesPerPixel() const { return bytes_; }

    void unpackRow(const uint8_t *source, uint32_t *argb, int32_t count) const;
    // A row unpacked and premultiplied, as the renderer's forms hold pixels: answers whether any
    // pixel is nonzero, and clears `opaque` when one is not opaque.
    bool unpackPremultipliedRow(const uint8_t *source, uint32_t *argb, int32_t count, bool &opaque) const;
    void packRow(const uint32_t *argb, uint8_t *target, int32_t count) const;

private:
    struct Channel {
        uint32_t mask = 0;
        uint8_t shift = 0;
        uint32_t maximum = 0;  // the largest value of the channel, 0 when absent
    };
    static Channel channelOf(uint32_t mask);
    static uint32_t expand(const Channel &channel, uint32_t raw, uint32_t absent);
    static uint32_t reduce(const Channel &channel, uint32_t value8);
    // A channel of 8 bits (255 its largest value), whose values need no scaling.
    static bool eightBits(const Channel &channel);
    // unpackRow for 32-bit pixels whose channels all have 8 bits.
    void unpackBytesRow(const uint8_t *source, uint32_t *argb, int32_t count) const;

    uint32_t readRaw(const uint8_t *at) const;
    void writeRaw(uint8_t *at, uint32_t raw) const;

    Channel red_, green_, blue_, alpha_;
    int32_t bytes_;
    bool argb32_;
    // 32-bit, every channel 8 bits wide (alpha may be missing).
    bool bytes8_;
};

#endif
