// Header-only test helper: an image's size, format, count and rows as one text, so that two
// images compare byte for byte in one check. The caller brings the pixels up to date first
// (a lock).
#pragma once
#include <cstdint>
#include <string>

#include "zebPlatform.h"

inline std::string imageRows(const zebImage *image) {
    if (!image) return "no image";
    std::string text = std::to_string(image->w) + "x" + std::to_string(image->h) + " bpp " +
                       std::to_string(image->format.bitsPerPixel) + " refs " + std::to_string(image->refcount) +
                       " alpha " + std::to_string(image->alpha) + ":";
    for (int32_t y = 0; y < image->h; ++y)
        text.append(static_cast<const char *>(image->pixels) + int64_t(y) * image->pitch, size_t(image->w) * 4);
    return text;
}
