// The library's own state behind an image record (its `internal` field): the
// premultiplied copy that all compositing reads and writes, which part of the
// straight pixels is stale after drawing, the image's clip rectangle as a
// render target, and whether every pixel is opaque.
#ifndef ZEB_IMAGE_DATA_H
#define ZEB_IMAGE_DATA_H

#include "zebBox.h"
#include "zebDamage.h"
#include "zebPixelLayout.h"
#include "zebPlatform.h"

#include <pixman.h>

#include <cstdint>
#include <vector>

class zebImageData {
public:
    // The largest image the library makes or wraps (pixels per side, total bytes).
    static constexpr int32_t maxSide = 32768;
    static constexpr int64_t maxBytes = int64_t(1) << 30;
    static bool sizeAllowed(int64_t w, int64_t h);

    // A new image with its own zeroed pixels; null on a bad size, depth or memory.
    static zebImage *create(int32_t w, int32_t h, const zebPixelFormat &format);
    // A new image that keeps the given pixels as its own: rows of w 32-bit pixels in the format
    // (pixels.size() == w * h * 4); its premultiplied copy is made at once. Null on a bad size or memory.
    static zebImage *adopt32(int32_t w, int32_t h, const zebPixelFormat &format, std::vector<uint8_t> pixels);
    // An image over caller memory, which stays the caller's; its premultiplied
    // copy is made at once. Null on bad arguments.
    static zebImage *wrap(void *pixels, int32_t w, int32_t h, int32_t pitch, const zebPixelFormat &format);
    static void destroy(zebImage *image);
    // The state of a live image of this library; null for null or an unknown pointer.
    static zebImageData *of(zebImage *image);

    zebImage *image() const { return image_; }
    pixman_image_t *pixmanImage() const { return pixman_; }
    uint32_t *premultiplied() { return premultiplied_.data(); }
    zebBox bounds() const { return {0, 0, image_->w, image_->h}; }
    bool opaque() const { return opaque_; }

    // Records that the compositor wrote `box` of the premultiplied copy.
    // keepsOpaque: the written pixels are opaque when the pixels there were;
    // makesOpaque: they are opaque whatever was there.
    void markDrawn(const zebBox &box, bool keepsOpaque, bool makesOpaque);
    // Brings the straight pixels up to date with the premultiplied copy.
    void syncStraight();
    // Remakes the premultiplied copy from the straight pixels (they changed).
    void refreshPremultiplied();
    // Finds out again whether every pixel is opaque (after a whole-image write).
    void rescanOpacity();
    // Opaque black under the image, as 0xFFRRGGBB rows of w pixels.
    const uint32_t *presentPixels();
    // The same for one box: its first pixel, its rows *pitchBytes apart. Valid until the next call.
    const uint32_t *presentPixels(const zebBox &box, int32_t *pitchBytes);
    // What was drawn since the last call, as disjoint boxes (for presenting only that).
    std::vector<zebBox> takeDamage() { return damage_.take(); }

    zebBox clip;

private:
    zebImageData(zebImage *image, std::vector<uint8_t> ownedPixels);
    ~zebImageData();
    static zebImage *adopt(zebImage *image, std::vector<uint8_t> ownedPixels);
    uint8_t *straightRow(int32_t y) const;

    zebImage *image_;
    zebPixelLayout layout_;
    std::vector<uint8_t> ownedPixels_;
    std::vector<uint32_t> premultiplied_;
    std::vector<uint32_t> present_;
    zebDamage damage_;
    pixman_image_t *pixman_ = nullptr;
    zebBox stale_;
    bool opaque_ = false;
    bool presentValid_ = false;
};

#endif
