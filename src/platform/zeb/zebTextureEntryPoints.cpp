// The exported calls that make, wrap, free, lock and unlock images and ready one to be drawn into.
#include "zebImageData.h"
#include "zebPixelLayout.h"
#include "zebRenderer.h"
#include "zebTransformAhead.h"

extern "C" {

ZEB_API zebImage *zebSDLCreateTexture(int32_t w, int32_t h, int32_t depth, uint32_t rmask, uint32_t gmask,
                                      uint32_t bmask, uint32_t amask) {
    return zebImageData::create(w, h, zebPixelLayout::describe(depth, rmask, gmask, bmask, amask));
}

ZEB_API zebImage *zebSDLCreateTextureFrom(void *pixels, int32_t w, int32_t h, int32_t depth, int32_t pitch,
                                          uint32_t rmask, uint32_t gmask, uint32_t bmask, uint32_t amask) {
    return zebImageData::wrap(pixels, w, h, pitch, zebPixelLayout::describe(depth, rmask, gmask, bmask, amask));
}

// Frees the image once no holder counts it any more (count 0 or below).
ZEB_API void zebSDLFreeTexture(zebImage *image) {
    if (!zebImageData::of(image) || image->refcount > 0 || image == zebRendererScreen()) return;
    zebRendererForget(image);
    zebTransformAhead::instance().forget(image);
    zebImageData::destroy(image);
}

// 0 when the pixels may be read and written until the unlock, -1 otherwise.
ZEB_API int32_t zebSDLLockTexture(zebImage *image) {
    zebImageData *data = zebImageData::of(image);
    if (!data) return -1;
    data->syncStraight();
    return 0;
}

ZEB_API void zebSDLUnlockTexture(zebImage *image) {
    if (zebImageData *data = zebImageData::of(image)) data->straightChanged();
}

ZEB_API void zebSDLPrepareRenderTarget(zebImage *image) {
    if (zebImageData *data = zebImageData::of(image)) data->prepareTarget();
}

}  // extern "C"
