// Header-only test helpers for the two-picture games over the real platform library: an
// application that writes down what a game tells it, textures painted with an opaque square,
// mouse events, the draws of a deal in order, and a screen drawn into a texture.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "qelApplication.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiRenderingTraversal.h"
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

// The pictures "leftside" and "rightside" under a board, each a 1024 x 768 container with its
// background (hidden until a game shows it) at (0 or 512, 100) and pieces 40 x 40 named prefix
// and the pair's digit at (50 + 100 x pair, 200), those of the right picture offset further right.
template <class Piece>
std::array<std::vector<Piece *>, 2> addTwinPictures(xuiContainer *board, int32_t pairs, int32_t offset,
                                                    const std::u16string &prefix, xuiTexture *pieceTexture,
                                                    xuiTexture *backgroundTexture) {
    std::array<std::vector<Piece *>, 2> pieces;
    for (int32_t side : {0, 1}) {
        auto *picture = new xuiContainer;
        picture->setId(side == 0 ? u"leftside" : u"rightside");
        picture->setRect(0, 0, 1024, 768, false);
        board->addChild(picture);
        auto *background = new xuiImage;
        background->setId(side ? u"backgroundright" : u"backgroundleft");
        background->setTexture(backgroundTexture);
        background->setFrameSize(backgroundTexture->width(), backgroundTexture->height());
        background->setRect(side * 512, 100, backgroundTexture->width(), backgroundTexture->height(), false);
        background->setFlag(xuiNode::kNodeFlagRender, false);
        picture->addChild(background);
        for (int32_t pair = 0; pair < pairs; ++pair) {
            auto *piece = new Piece;
            piece->setId(prefix + std::u16string(1, char16_t(u'0' + pair)));
            piece->setSide(side);
            piece->setTexture(pieceTexture);
            piece->setFrameSize(40, 40);
            piece->setRect(50 + 100 * pair + side * offset, 200, 40, 40, false);
            picture->addChild(piece);
            pieces[size_t(side)].push_back(piece);
        }
    }
    return pieces;
}

inline xuiEvent mouseEvent(xuiEventType type, int32_t x, int32_t y, uint8_t button = 1) {
    xuiEvent event;
    event.type = type;
    event.button = button;
    event.x = uint16_t(x);
    event.y = uint16_t(y);
    return event;
}
inline xuiEvent click(int32_t x, int32_t y, uint8_t button = 1) {
    return mouseEvent(xuiEventMouseButtonDown, x, y, button);
}

// The draws that make a game take the first pairs in order (a shuffle of zeros), each from the
// right picture where listed.
inline std::vector<int32_t> drawsInOrder(int32_t pairs, const std::vector<bool> &right) {
    std::vector<int32_t> draws(size_t(pairs - 1), 0);
    for (bool r : right) draws.push_back(r ? 32767 : 0);
    return draws;
}

// The whole document drawn into a 1024 x 768 texture cleared to transparent black.
inline std::unique_ptr<xuiTexture> drawScreen(xuiDocument &document) {
    auto target = std::make_unique<xuiTexture>();
    target->create(1024, 768);
    xuiDrawContext context(target.get());
    context.setClipRect({0, 0, 1024, 768});
    context.clearRect({0, 0, 1024, 768}, 0);
    document.invalidateAll();
    xuiRenderingTraversal(context).apply(&document);
    return target;
}

// Tests that draw through the real platform library.
class RealPlatformTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }
};

// A point of the image's rectangle where its picture is opaque, for a click that hits it; none
// gives (-1, -1).
inline xuiPoint opaquePoint(const xuiImage &image) {
    const xuiRect r = image.rect();
    for (int32_t y = r.y + r.h / 4; y < r.bottom(); ++y)
        for (int32_t x = r.x + r.w / 4; x < r.right(); ++x)
            if (image.containsPoint(x, y)) return {x, y};
    return {-1, -1};
}
