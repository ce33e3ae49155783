#include "zebImageData.h"

#include "zebPremultiply.h"

#include <algorithm>
#include <new>
#include <unordered_set>

namespace {
// Every live image of the library, so that a stale or foreign pointer handed
// to an entry point is refused instead of followed. Never destroyed: callers
// may free images while the program exits.
std::unordered_set<const zebImage *> &liveImages() {
    static auto *images = new std::unordered_set<const zebImage *>;
    return *images;
}

// The last few live images looked up: each drawing call asks for its target and its texture
// several times, and a hash lookup each time costs more than drawing a small piece. Room for
// the target and a handful of textures drawn in turn.
struct RecentImages {
    static constexpr unsigned count = 8;
    const zebImage *images[count] = {};
    unsigned next = 0;

    bool holds(const zebImage *image) const {
        return std::find(std::begin(images), std::end(images), image) != std::end(images);
    }
    void remember(const zebImage *image) { images[next++ % count] = image; }
    void forget(const zebImage *image) {
        std::replace(std::begin(images), std::end(images), image, static_cast<const zebImage *>(nullptr));
    }
};

RecentImages &recentImages() {
    static RecentImages recent;
    return recent;
}

// A new opaque image record over the given pixels; the library's own state is not attached yet.
zebImage *newRecord(void *pixels, int32_t w, int32_t h, int32_t pitch, const zebPixelFormat &format) {
    auto *image = new zebImage{};
    image->w = w;
    image->h = h;
    image->format = format;
    image->alpha = 255;
    image->pitch = pitch;
    image->pixels = pixels;
    return image;
}
}  // namespace

bool zebImageData::sizeAllowed(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= maxSide && h <= maxSide && w * h * 4 <= maxBytes;
}

zebImage *zebImageData::create(int32_t w, int32_t h, const zebPixelFormat &format) {
    if (!sizeAllowed(w, h) || !zebPixelLayout::validDepth(format.bitsPerPixel)) return nullptr;
    int64_t pitch = (int64_t(w) * (format.bitsPerPixel / 8) + 3) & ~int64_t(3);
    try {
        std::vector<uint8_t> pixels(size_t(pitch * h), 0);
        zebImage *image = newRecord(pixels.data(), w, h, int32_t(pitch), format);
        zebImage *made = adopt(image, std::move(pixels));
        // Zero bits are transparent black only when the format has alpha and
        // stores 32-bit ARGB; any other format converts them.
        if (made && !of(made)->layout_.isArgb32()) of(made)->refreshPremultiplied();
        return made;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

zebImage *zebImageData::adopt32(int32_t w, int32_t h, const zebPixelFormat &format, std::vector<uint8_t> pixels) {
    if (!sizeAllowed(w, h) || format.bitsPerPixel != 32 || pixels.size() != size_t(w) * size_t(h) * 4) return nullptr;
    try {
        zebImage *image = newRecord(pixels.data(), w, h, w * 4, format);
        zebImage *made = adopt(image, std::move(pixels));
        if (made) of(made)->refreshPremultiplied();
        return made;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

zebImage *zebImageData::wrap(void *pixels, int32_t w, int32_t h, int32_t pitch, const zebPixelFormat &format) {
    if (!pixels || !sizeAllowed(w, h) || !zebPixelLayout::validDepth(format.bitsPerPixel) ||
        int64_t(pitch) < int64_t(w) * (format.bitsPerPixel / 8))
        return nullptr;
    try {
        zebImage *made = adopt(newRecord(pixels, w, h, pitch, format), {});
        if (made) of(made)->refreshPremultiplied();
        return made;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

zebImage *zebImageData::adopt(zebImage *image, std::vector<uint8_t> ownedPixels) {
    zebImageData *data = nullptr;
    try {
        data = new zebImageData(image, std::move(ownedPixels));
        liveImages().insert(image);
    } catch (const std::bad_alloc &) {
        delete data;
        delete image;
        return nullptr;
    }
    image->internal = data;
    if (!data->pixman_) {
        destroy(image);
        return nullptr;
    }
    return image;
}

zebImageData::zebImageData(zebImage *image, std::vector<uint8_t> ownedPixels)
    : clip{0, 0, image->w, image->h},
      image_(image),
      layout_(image->format),
      ownedPixels_(std::move(ownedPixels)),
      premultiplied_(size_t(image->w) * image->h, 0),
      damage_(image->w, image->h) {
    pixman_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, image->w, image->h, premultiplied_.data(), image->w * 4);
}

zebImageData::~zebImageData() {
    if (pixman_) pixman_image_unref(pixman_);
}

void zebImageData::destroy(zebImage *image) {
    if (!liveImages().erase(image)) return;
    recentImages().forget(image);
    delete static_cast<zebImageData *>(image->internal);
    delete image;
}

zebImageData *zebImageData::of(zebImage *image) {
    if (!image) return nullptr;
    if (!recentImages().holds(image)) {
        if (!liveImages().count(image)) return nullptr;
        recentImages().remember(image);
    }
    return static_cast<zebImageData *>(image->internal);
}

uint8_t *zebImageData::straightRow(int32_t y) const {
    return static_cast<uint8_t *>(image_->pixels) + int64_t(y) * image_->pitch;
}

void zebImageData::markDrawn(const zebBox &box, bool keepsOpaque, bool makesOpaque) {
    if (box.empty()) return;
    stale_ = stale_.unite(box);
    opaque_ = (opaque_ && keepsOpaque) || (makesOpaque && box.contains(bounds()));
    presentValid_ = false;
    damage_.mark(box);
}

void zebImageData::syncStraight() {
    if (stale_.empty()) return;
    int32_t w = int32_t(stale_.width());
    std::vector<uint32_t> row(layout_.isArgb32() ? 0 : size_t(w));
    for (int32_t y = stale_.y0; y < stale_.y1; ++y) {
        uint8_t *raw = straightRow(y) + int64_t(stale_.x0) * layout_.bytesPerPixel();
        uint32_t *straight = layout_.isArgb32() ? reinterpret_cast<uint32_t *>(raw) : row.data();
        if (!layout_.isArgb32()) layout_.unpackRow(raw, straight, w);
        const uint32_t *premultiplied = premultiplied_.data() + size_t(y) * image_->w + stale_.x0;
        // A straight value that still gives the premultiplied one is kept as
        // it is: pixels the drawing left alone keep their exact colour.
        for (int32_t i = 0; i < w; ++i)
            if (zebPremultiply::toPremultiplied(straight[i]) != premultiplied[i])
                straight[i] = zebPremultiply::toStraight(premultiplied[i]);
        if (!layout_.isArgb32()) layout_.packRow(straight, raw, w);
    }
    stale_ = {};
}

void zebImageData::refreshPremultiplied() {
    int32_t w = image_->w;
    std::vector<uint32_t> row(static_cast<size_t>(w));
    bool opaque = true;
    for (int32_t y = 0; y < image_->h; ++y) {
        layout_.unpackRow(straightRow(y), row.data(), w);
        uint32_t *premultiplied = premultiplied_.data() + size_t(y) * w;
        uint32_t alphas = 0xff000000;
        for (int32_t i = 0; i < w; ++i) {
            premultiplied[i] = zebPremultiply::toPremultiplied(row[i]);
            alphas &= row[i];
        }
        opaque = opaque && (alphas >> 24) == 255;
    }
    opaque_ = opaque;
    stale_ = {};
    presentValid_ = false;
    damage_.markAll();
}

void zebImageData::rescanOpacity() {
    uint32_t alphas = 0xff000000;
    for (uint32_t p : premultiplied_) alphas &= p;
    opaque_ = (alphas >> 24) == 255;
}

const uint32_t *zebImageData::presentPixels() {
    if (opaque_) return premultiplied_.data();
    if (!presentValid_) {
        present_.resize(premultiplied_.size());
        presentValid_ = true;
        // Premultiplied colour is already the colour over black.
        for (size_t i = 0; i < premultiplied_.size(); ++i) present_[i] = premultiplied_[i] | 0xff000000;
    }
    return present_.data();
}

const uint32_t *zebImageData::presentPixels(const zebBox &box, int32_t *pitchBytes) {
    const uint32_t *first = premultiplied_.data() + size_t(box.y0) * size_t(image_->w) + size_t(box.x0);
    if (opaque_) {
        *pitchBytes = image_->w * 4;
        return first;
    }
    // Premultiplied colour is already the colour over black.
    auto w = size_t(box.width());
    present_.resize(w * size_t(box.height()));
    presentValid_ = false;
    for (int64_t y = 0; y < box.height(); ++y)
        for (size_t x = 0; x < w; ++x)
            present_[size_t(y) * w + x] = first[size_t(y) * size_t(image_->w) + x] | 0xff000000;
    *pitchBytes = int32_t(w * 4);
    return present_.data();
}
