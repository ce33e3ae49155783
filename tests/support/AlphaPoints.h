// Points of a scene's object pictures by what their alpha says: an opaque point of an object, or
// a clear point enclosed by its paint on its row (a hole or a gap in its outline, not the margin),
// that no other object's opaque pixel covers. Header-only.
#pragma once
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "xuiImage.h"
#include "xuiTexture.h"

// In the images' parent coordinates; none when the picture has no such point.
inline std::optional<std::pair<int32_t, int32_t>> alphaPointOf(const std::vector<const xuiImage *> &images,
                                                               size_t which, bool wantOpaque) {
    const xuiImage &image = *images[which];
    const xuiTexture &texture = *image.texture();
    const xuiRect r = image.rect();
    for (int32_t y = 0; y < texture.height(); ++y) {
        int32_t firstPaint = -1, lastPaint = -1;
        for (int32_t x = 0; x < texture.width(); ++x)
            if (texture.getPixel(x, y) != 0) lastPaint = x, firstPaint = firstPaint < 0 ? x : firstPaint;
        for (int32_t x = std::max(firstPaint, 0); x <= lastPaint; ++x) {
            if ((texture.getPixel(x, y) != 0) != wantOpaque) continue;
            bool covered = false;
            for (size_t other = 0; other < images.size(); ++other)
                covered |= other != which && images[other]->containsPoint(r.x + x, r.y + y);
            if (!covered) return std::make_pair(r.x + x, r.y + y);
        }
    }
    return std::nullopt;
}
