// Small helpers for the platform library's drawing tests: images with
// known pixels, fills and reading pixels back.
#pragma once

#include "zebPlatform.h"
#include "zebRenderer.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace zebTestKit {

inline uint32_t &at(zebImage *image, int x, int y) {
    return reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(image->pixels) + y * image->pitch)[x];
}

// The same size and the same straight ARGB pixels.
inline void expectSamePixels(zebImage *made, zebImage *expected) {
    ASSERT_NE(made, nullptr);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ((std::pair{made->w, made->h}), (std::pair{expected->w, expected->h}));
    for (int y = 0; y < made->h; ++y)
        for (int x = 0; x < made->w; ++x) ASSERT_EQ(at(made, x, y), at(expected, x, y)) << x << "," << y;
}

// Straight pixel (x, y) of an ARGB image, brought up to date the way the
// engine does it: the image made the target and the previous target restored.
inline uint32_t read(zebImage *image, int x, int y) {
    zebImage *previous = zebSDLSetRenderTarget(image);
    zebSDLSetRenderTarget(previous);
    if (previous == image) {
        zebSDLLockTexture(image);
        zebSDLUnlockTexture(image);
    }
    return at(image, x, y);
}

// A new ARGB image with every pixel set to `fill`, its copy refreshed.
inline zebImage *filled(int w, int h, uint32_t fill) {
    zebImage *image = zebImageCreate(w, h);
    EXPECT_NE(image, nullptr);
    zebSDLLockTexture(image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(image, x, y) = fill;
    zebSDLUnlockTexture(image);
    return image;
}

// An untextured fill from (x0, y0) to (x1, y1), corners inclusive, on the current target.
inline void drawFill(float x0, float y0, float x1, float y1, uint32_t rgba) {
    zebGeometry g = zebQuad(x0, y0, x1, y1, rgba);
    zebSDLEnable(zebOptFill);
    zebSDLDrawGeometry(&g);
    zebSDLDisable(zebOptFill);
}

// Frees images that tests made, whatever their count.
inline void release(std::initializer_list<zebImage *> images) {
    for (zebImage *image : images) {
        if (image) image->refcount = 0;
        zebSDLFreeTexture(image);
    }
}

}  // namespace zebTestKit
