// Small helpers for the platform library's drawing tests: quads, images with
// known pixels and reading pixels back.
#pragma once

#include "zebPlatform.h"
#include "zebRenderer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>

namespace zebTestKit {

// A quad from (x0, y0) to (x1, y1) with source (u0, v0)-(u1, v1) and the
// colour of vertex 0.
inline zebGeometry quad(float x0, float y0, float x1, float y1, uint32_t color, float u0 = 0, float v0 = 0,
                        float u1 = 0, float v1 = 0)
{
    zebGeometry g{};
    g.kind = 4;
    g.v[0].x = x0;
    g.v[0].y = y0;
    g.v[0].u = u0;
    g.v[0].v = v0;
    g.v[0].color = color;
    g.v[1].x = x1;
    g.v[1].y = y1;
    g.v[1].u = u1;
    g.v[1].v = v1;
    return g;
}

inline uint32_t &at(zebImage *image, int x, int y)
{
    return reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(image->pixels) + y * image->pitch)[x];
}

// Straight pixel (x, y) of an ARGB image, brought up to date the way the
// engine does it: the image made the target and the previous target restored.
inline uint32_t read(zebImage *image, int x, int y)
{
    zebImage *previous = zebSDLSetRenderTarget(image);
    zebSDLSetRenderTarget(previous);
    if (previous == image) {
        zebSDLLockTexture(image);
        zebSDLUnlockTexture(image);
    }
    return at(image, x, y);
}

// A new ARGB image with every pixel set to `fill`, its copy refreshed.
inline zebImage *filled(int w, int h, uint32_t fill)
{
    zebImage *image = zebImageCreate(w, h);
    EXPECT_NE(image, nullptr);
    zebSDLLockTexture(image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(image, x, y) = fill;
    zebSDLUnlockTexture(image);
    return image;
}

// Frees images that tests made, whatever their count.
inline void release(std::initializer_list<zebImage *> images)
{
    for (zebImage *image : images) {
        if (image)
            image->refcount = 0;
        zebSDLFreeTexture(image);
    }
}

} // namespace zebTestKit
