// Header-only test helper: small PNGs written by the platform library, for
// documents whose textures come from an archive.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "TempDir.h"
#include "osText.h"
#include "zeb.h"

// A w x h PNG of straight 0xAARRGGBB pixels pixel(x, y).
inline std::string pngOf(int w, int h, const std::function<uint32_t(int, int)> &pixel) {
    zebImage *image = zebCreateTexture(w, h);
    zebLockTexture(image);
    auto *pixels = static_cast<uint32_t *>(image->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[y * image->pitch / 4 + x] = pixel(x, y);
    zebUnlockTexture(image);
    TempDir dir;
    const std::string path = dir.file("picture.png");
    zebSaveTexture(image, osToUtf16(path).c_str());
    zebFreeTexture(image);
    return readWholeFile(path);
}

// A 4 x 2 PNG: the left half opaque red, the right half transparent.
inline std::string halfRedPng() {
    return pngOf(4, 2, [](int x, int) { return x < 2 ? 0xffff0000u : 0u; });
}
