// A texture of one opaque colour over the real platform library, for the games' tests.
// Header-only.
#pragma once
#include <cstdint>
#include <cstring>

#include "xuiTexture.h"
#include "zeb.h"

inline void paint(xuiTexture &texture, int32_t w, int32_t h, uint32_t colour) {
    texture.create(w, h);
    zebImage *image = texture.image();
    zebLockTexture(image);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            std::memcpy(static_cast<uint8_t *>(image->pixels) + y * image->pitch + x * 4, &colour, 4);
    zebUnlockTexture(image);
}
