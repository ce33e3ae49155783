// Pictures for the pieces of a fuzzed level: the fuzz build binds no platform library, so no
// texture of the level loads. Every image of the given kind without a loaded picture gets a
// 64 x 64 stand-in, opaque but for a transparent border, and a frame of that size when its own
// frame does not fit it, so that the game behind the level reader is played too.
#pragma once
#include <cstdint>
#include <vector>

#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "zebPlatform.h"

class StandInPictures {
public:
    static constexpr int32_t kSide = 64;

    StandInPictures() : m_pixels(size_t(kSide) * kSide, 0) {
        for (int32_t y = 8; y < kSide - 8; ++y)
            for (int32_t x = 8; x < kSide - 8; ++x) m_pixels[size_t(y) * kSide + size_t(x)] = 0xff808080u;
        m_image.refcount = 1;
        m_image.w = m_image.h = kSide;
        m_image.format.bitsPerPixel = 32;
        m_image.format.amask = 0xff000000u;
        m_image.format.ashift = 24;
        m_image.alpha = 255;
        m_image.pitch = kSide * 4;
        m_image.pixels = m_pixels.data();
    }

    void give(xuiNode *root, int32_t kind) {
        for (xuiNode *node : xuiNodeSearchTraversal::findAll(root, kind)) {
            auto *image = xuiCast<xuiImage>(node);
            if (!image || (image->texture() && image->texture()->image())) continue;
            image->setTexture(&m_texture);
            if (image->frameWidth() < 1 || image->frameHeight() < 1 || image->frameWidth() > kSide ||
                image->frameHeight() > kSide)
                image->setFrameSize(kSide, kSide);
        }
    }

private:
    std::vector<uint32_t> m_pixels;
    zebImage m_image{};
    xuiTexture m_texture{&m_image};
};
