// Header-only test helper: a small PNG written by the platform library, for
// documents whose textures come from an archive.
#pragma once
#include <cstdint>
#include <string>

#include "TempDir.h"
#include "osText.h"
#include "zeb.h"

// A 4 x 2 PNG: the left half opaque red, the right half transparent.
inline std::string halfRedPng() {
    zebImage *image = zebCreateTexture(4, 2);
    zebLockTexture(image);
    auto *pixels = static_cast<uint32_t *>(image->pixels);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) pixels[y * image->pitch / 4 + x] = x < 2 ? 0xffff0000u : 0u;
    zebUnlockTexture(image);
    TempDir dir;
    const std::string path = dir.file("red.png");
    zebSaveTexture(image, osToUtf16(path).c_str());
    zebFreeTexture(image);
    return readWholeFile(path);
}
