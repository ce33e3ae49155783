// Header-only test helpers for the two-picture games: an application that writes down what a
// game tells it, and textures painted with an opaque square over the real platform library.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "qelApplication.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "zeb.h"

class GameOwner : public qelApplication {
public:
    void objectPlaced() override { ++placed; }
    void spotOrPlaceGameCompleted() override { ++completed; }
    void openJournal(int32_t entry, bool) override { journalEntries.push_back(entry); }

    int32_t placed = 0;
    int32_t completed = 0;
    std::vector<int32_t> journalEntries;
};

// A w x h texture, transparent but for an opaque square of the colour at (x, y), size by size.
inline std::unique_ptr<xuiTexture> squareTexture(int32_t w, int32_t h, xuiRect square, uint32_t rgb) {
    auto texture = std::make_unique<xuiTexture>();
    texture->create(w, h);
    xuiDrawContext paint(texture.get());
    paint.setClipRect({0, 0, w, h});
    paint.clearRect({0, 0, w, h}, 0);
    paint.setColor(int32_t(rgb >> 16), int32_t(rgb >> 8 & 0xff), int32_t(rgb & 0xff));
    paint.setColorAlpha(255);
    paint.fillRect(square);
    return texture;
}

// A pixel of a render target, brought up to date first.
inline uint32_t targetPixel(xuiTexture &target, int32_t x, int32_t y) {
    zebImage *image = target.image();
    zebSetRenderTarget(zebSetRenderTarget(image));
    return static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x] & 0xffffffu;
}
