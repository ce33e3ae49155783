// Header-only test helper: a 32-bit ARGB image over memory the test owns, for drawing
// without the platform library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "zebPlatform.h"

// Every pixel starts at the given value.
class TestImage {
public:
    TestImage(int32_t w, int32_t h, uint32_t argb = 0xffffffffu) : m_pixels(size_t(w) * size_t(h), argb) {
        m_image.refcount = 1;
        m_image.w = w;
        m_image.h = h;
        m_image.format.bitsPerPixel = 32;
        m_image.format.rmask = 0xff0000u;
        m_image.format.gmask = 0xff00u;
        m_image.format.bmask = 0xffu;
        m_image.format.amask = 0xff000000u;
        m_image.format.rshift = 16;
        m_image.format.gshift = 8;
        m_image.format.ashift = 24;
        m_image.alpha = 255;
        m_image.pitch = w * 4;
        m_image.pixels = m_pixels.data();
    }
    zebImage *get() { return &m_image; }
    void setPixel(int32_t x, int32_t y, uint32_t argb) { m_pixels[size_t(y) * size_t(m_image.w) + size_t(x)] = argb; }

private:
    std::vector<uint32_t> m_pixels;
    zebImage m_image{};
};
