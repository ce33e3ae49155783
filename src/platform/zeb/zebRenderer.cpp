// The drawing state of the library (screen, current render target, bound
// texture, option bits) and the drawing entry points.
#include "zebRenderer.h"

#include "zebCompositor.h"
#include "zebImageData.h"
#include "zebImageFile.h"
#include "zebPixelLayout.h"

#include <algorithm>
#include <cmath>

namespace {

class zebRenderer {
public:
    zebImage *setTarget(zebImage *image);
    zebImage *target() const { return target_; }
    void setScreen(zebImage *screen);
    zebImage *screen() const { return screen_; }
    void setClip(int32_t x, int32_t y, int32_t w, int32_t h);
    zebBox clip() const;
    void enable(uint32_t options) { options_ |= options; }
    void disable(uint32_t options) { options_ &= ~options; }
    void bind(zebImage *image) { bound_ = zebImageData::of(image) ? image : nullptr; }
    void draw(const zebGeometry &geometry);
    void setClearColor(uint32_t argb) { clearColor_ = argb; }
    void clear();
    void forget(zebImage *image);
    void shutdown();

private:
    static bool finite(const zebVertex &vertex);
    static int64_t pixel(float v);
    void drawTextured(zebImageData &target, const zebGeometry &geometry, const zebBox &dest);

    zebImage *screen_ = nullptr;
    zebImage *target_ = nullptr;
    zebImage *bound_ = nullptr;
    // Textured quads blend unless told otherwise.
    uint32_t options_ = zebOptBlend;
    uint32_t clearColor_ = 0;
    // Something was drawn into the target, or its clip set for drawing, since it was set.
    bool drawnSinceSet_ = false;
};

zebRenderer theRenderer;

zebImage *zebRenderer::setTarget(zebImage *image) {
    zebImage *previous = target_;
    zebImage *next = image ? image : screen_;
    if (image && !zebImageData::of(image)) return previous;
    if (next == target_) return previous;
    // An image made the target and left again with nothing drawn into it is being read (the
    // engine reads pixels that way): its straight pixels are brought up to date. Drawing leaves
    // them stale until such a read, a lock or a save, so that drawing into an image that is not
    // the current target costs no sync per call; the screen is only ever read through a lock or
    // a save, so leaving it never syncs it.
    if (zebImageData *left = zebImageData::of(target_); left && !drawnSinceSet_ && target_ != screen_)
        left->syncStraight();
    target_ = next;
    drawnSinceSet_ = false;
    return previous;
}

void zebRenderer::setScreen(zebImage *screen) {
    if (screen == screen_ || (screen && !zebImageData::of(screen))) return;
    zebImage *old = screen_;
    screen_ = screen;
    if (screen) ++screen->refcount;
    target_ = screen;
    if (old && --old->refcount <= 0) {
        forget(old);
        zebImageData::destroy(old);
    }
}

void zebRenderer::setClip(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (zebImageData *target = zebImageData::of(target_)) {
        target->clip = zebBox::fromRect(x, y, w, h).intersect(target->bounds());
        // A target selected to set its clip is being drawn into, not read.
        drawnSinceSet_ = true;
    }
}

zebBox zebRenderer::clip() const {
    zebImageData *target = zebImageData::of(target_);
    return target ? target->clip : zebBox{};
}

bool zebRenderer::finite(const zebVertex &vertex) {
    return std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.u) && std::isfinite(vertex.v);
}

int64_t zebRenderer::pixel(float v) {
    // Whole coordinates, the usual case, need no rounding.
    if (v > -2147483648.0f && v < 2147483648.0f && v == float(int32_t(v))) return int32_t(v);
    return int64_t(std::clamp(std::floor(double(v) + 0.5), double(INT32_MIN), double(INT32_MAX)));
}

void zebRenderer::draw(const zebGeometry &geometry) {
    zebImageData *target = zebImageData::of(target_);
    const zebVertex &first = geometry.v[0], &last = geometry.v[1];
    if (!target || geometry.kind != 4 || !finite(first) || !finite(last)) return;
    drawnSinceSet_ = true;
    int64_t x0 = pixel(first.x), y0 = pixel(first.y), x1 = pixel(last.x), y1 = pixel(last.y);
    zebBox quad = zebBox::fromRect(x0, y0, x1 - x0, y1 - y0);
    if (options_ & zebOptClear) {
        // Clears reach every pixel of the target they cover, whatever the clip.
        zebCompositor::clear(*target, quad, first.color);
    } else if (options_ & zebOptFill) {
        // The colour is 0xRRGGBBAA and the second corner is the last pixel.
        uint32_t argb = (first.color & 255) << 24 | first.color >> 8;
        zebBox inclusive = zebBox::fromRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        zebCompositor::fill(*target, inclusive.intersect(target->clip), argb);
    } else if (options_ & zebOptTexture) {
        drawTextured(*target, geometry, quad);
    } else {
        // An untextured quad without a fill: the pixels take the colour.
        zebCompositor::clear(*target, quad, first.color);
    }
}

void zebRenderer::drawTextured(zebImageData &target, const zebGeometry &geometry, const zebBox &dest) {
    zebImageData *source = zebImageData::of(bound_);
    if (!source) return;
    const zebVertex &first = geometry.v[0], &last = geometry.v[1];
    int64_t u0 = pixel(first.u), v0 = pixel(first.v);
    zebBox sourceRect = zebBox::fromRect(u0, v0, pixel(last.u) - u0, pixel(last.v) - v0);
    zebCompositor::copy(target, target.clip, *source, sourceRect, dest, uint8_t(first.color & 255),
                        (options_ & zebOptBlend) != 0);
}

void zebRenderer::clear() {
    if (zebImageData *target = zebImageData::of(target_)) {
        drawnSinceSet_ = true;
        zebCompositor::clear(*target, target->clip, clearColor_);
    }
}

void zebRenderer::forget(zebImage *image) {
    if (bound_ == image) bound_ = nullptr;
    if (target_ == image) target_ = screen_ == image ? nullptr : screen_;
    if (screen_ == image) screen_ = nullptr;
}

void zebRenderer::shutdown() {
    setScreen(nullptr);
    target_ = nullptr;
    bound_ = nullptr;
    options_ = zebOptBlend;
    clearColor_ = 0;
}

const zebPixelFormat argbFormat = zebPixelLayout::describe(32, 0xff0000, 0xff00, 0xff, 0xff000000);

}  // namespace

zebImage *zebImageCreate(int32_t w, int32_t h) { return zebImageData::create(w, h, argbFormat); }

zebImage *zebImageAdopt(int32_t w, int32_t h, zebPixelBuffer pixels, zebPremultiply::Rows rows) {
    return zebImageData::adopt32(w, h, argbFormat, std::move(pixels), rows);
}

void zebRendererSetScreen(zebImage *screen) { theRenderer.setScreen(screen); }

zebImage *zebRendererScreen() { return theRenderer.screen(); }

const uint32_t *zebImagePresentPixels(zebImage *image, int32_t *pitchBytes) {
    zebImageData *data = zebImageData::of(image);
    int32_t pitch = 0;
    const uint32_t *pixels = data ? data->presentPixels(data->bounds(), &pitch) : nullptr;
    if (pitchBytes) *pitchBytes = pixels ? pitch : 0;
    return pixels;
}

bool zebImageSavePng(zebImage *image, const char *utf8DiskPath) { return zebImageFile::savePng(image, utf8DiskPath); }

void zebRendererForget(zebImage *image) { theRenderer.forget(image); }

void zebRendererShutdown() { theRenderer.shutdown(); }

// ---- exported drawing entry points ----------------------------------------

extern "C" {

ZEB_API zebImage *zebSDLSetRenderTarget(zebImage *image) { return theRenderer.setTarget(image); }

ZEB_API zebImage *zebSDLGetRenderTarget(void) { return theRenderer.target(); }

ZEB_API void zebSDLClearColor(uint32_t color) { theRenderer.setClearColor(color); }

ZEB_API void zebSDLClear(void) { theRenderer.clear(); }

ZEB_API void zebSDLSetClipRect(int32_t x, int32_t y, int32_t w, int32_t h) { theRenderer.setClip(x, y, w, h); }

ZEB_API void zebSDLGetClipRect(int32_t *x, int32_t *y, int32_t *w, int32_t *h) {
    zebBox clip = theRenderer.clip();
    if (x) *x = clip.x0;
    if (y) *y = clip.y0;
    if (w) *w = int32_t(clip.width());
    if (h) *h = int32_t(clip.height());
}

ZEB_API void zebSDLDrawGeometry(const zebGeometry *geometry) {
    if (geometry) theRenderer.draw(*geometry);
}

ZEB_API void zebSDLDrawGeometries(const zebGeometry *geometries, int32_t count) {
    for (int32_t i = 0; geometries && i < count; ++i) theRenderer.draw(geometries[i]);
}

ZEB_API void zebSDLEnable(uint32_t options) { theRenderer.enable(options); }

ZEB_API void zebSDLDisable(uint32_t options) { theRenderer.disable(options); }

ZEB_API void zebSDLBindTexture(zebImage *image) { theRenderer.bind(image); }

// Blending, stretching and the texture cache have one fixed behaviour here.
ZEB_API void zebSDLBlendMode(int32_t, int32_t) {}
ZEB_API void zebSDLStretchMode(int32_t) {}
ZEB_API void zebSDLFlushTextureCache(void) {}
ZEB_API void zebSDLTextureCacheSize(int32_t) {}

}  // extern "C"
