/* The image and drawing side of the platform library, as the rest of the
   library sees it (internal, never exported).

   Images are 32-bit ARGB with straight alpha in `pixels`; beside each one the
   library keeps a premultiplied copy that all compositing uses. Drawing into an
   image marks its straight pixels stale; they are brought up to date when the
   image is made the render target and left again with nothing drawn in
   between (the engine's way of reading them), when it is locked or saved.
   The screen's are brought up to date only by a lock or a save.

   zebSDLSetRenderTarget(null) selects the screen. It returns the previous
   target as an image pointer: the screen's own image when the screen was
   current (null only before the display opens), so handing the result back to
   zebSDLSetRenderTarget restores exactly what was current. */
#ifndef ZEB_RENDERER_H
#define ZEB_RENDERER_H

#include "zebPixelBuffer.h"
#include "zebPlatform.h"
#include "zebPremultiply.h"

#include <cstdint>

/* A new ARGB32 straight-alpha image, all pixels 0, reference count 0; null
   when w or h is not positive or memory runs out. */
ZEB_API zebImage *zebImageCreate(int32_t w, int32_t h);
/* The same over the given rows of w ARGB32 pixels, which it keeps as its own,
   and what premultiplying does to them when the caller knows it; null on a bad
   size or memory. */
ZEB_API zebImage *zebImageAdopt(int32_t w, int32_t h, zebPixelBuffer pixels,
                                zebPremultiply::Rows rows = zebPremultiply::Rows::unknown);

/* Makes `screen` (an image from zebImageCreate) the screen: the target when
   zebSDLSetRenderTarget(null) is called, and current at once. The renderer
   takes one reference to it and releases it when another screen is set, at
   zebRendererSetScreen(null) and at zebRendererShutdown; the image is freed
   when no other holder is left (so the display never frees it itself).
   Null forgets the screen; nothing is current afterwards. */
ZEB_API void zebRendererSetScreen(zebImage *screen);

/* The screen image; null before the display opens. */
ZEB_API zebImage *zebRendererScreen();

/* The pixels to present for `image`: the image composited over opaque black,
   rows of 32-bit 0xAARRGGBB values with alpha 0xFF, `*pitchBytes` bytes apart.
   Valid until the next drawing call or until the image is freed. Null (pitch
   0) for a null image. */
ZEB_API const uint32_t *zebImagePresentPixels(zebImage *image, int32_t *pitchBytes);

/* Writes the straight pixels of `image` as a PNG file at a UTF-8 disk path.
   False on any failure. */
ZEB_API bool zebImageSavePng(zebImage *image, const char *utf8DiskPath);

/* Drops every hold the renderer has on `image` (current target, bound
   texture) before the image is freed; the screen falls back in as target. */
ZEB_API void zebRendererForget(zebImage *image);

/* Frees the renderer's own state (screen binding, bound texture, options);
   images stay with their holders. Safe to call at any time, also twice. */
ZEB_API void zebRendererShutdown();

#endif
