// A tile puzzle's scene for the node tests, over the real platform library: a 1024 x 768 screen
// holding the game, whose first child holds the location's picture (a 3 x 2 grid of flat
// colours, 40 x 40 each, at (100, 50)) and whose board holds the frames and containers a level
// brings. The owner writes down what the game tells it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

class TileBoardFixture : public ::testing::Test {
protected:
    static constexpr int32_t kRows = 2;
    static constexpr int32_t kColumns = 3;
    static constexpr int32_t kSide = 40;
    static constexpr xuiPoint kPicture{100, 50};

    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    // The colour of the picture's cell, opaque ARGB.
    static uint32_t colourOf(int32_t cell) {
        static constexpr uint32_t kColours[] = {0xffc03020, 0xff20a040, 0xff2040c0, 0xffe0c020, 0xff8020a0, 0xff20c0c0};
        return kColours[cell];
    }

    static void paintPicture(xuiTexture &texture) {
        texture.create(kColumns * kSide, kRows * kSide);
        zebImage *image = texture.image();
        ASSERT_TRUE(image && image->pixels);
        zebLockTexture(image);
        for (int32_t y = 0; y < image->h; ++y)
            for (int32_t x = 0; x < image->w; ++x) {
                const uint32_t colour = colourOf(y / kSide * kColumns + x / kSide);
                std::memcpy(static_cast<uint8_t *>(image->pixels) + y * image->pitch + x * 4, &colour, 4);
            }
        zebUnlockTexture(image);
    }

    static uint32_t pixelAt(zebImage *image, int x, int y) {
        zebSetRenderTarget(zebSetRenderTarget(image));
        return static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x];
    }

    // An opaque white mask of one tile, its first column fully transparent.
    static void paintMask(xuiTexture &texture) {
        texture.create(kSide, kSide);
        zebImage *image = texture.image();
        ASSERT_TRUE(image && image->pixels);
        zebLockTexture(image);
        for (int32_t y = 0; y < kSide; ++y)
            for (int32_t x = 0; x < kSide; ++x) {
                const uint32_t value = x == 0 ? 0u : 0xffffffffu;
                std::memcpy(static_cast<uint8_t *>(image->pixels) + y * image->pitch + x * 4, &value, 4);
            }
        zebUnlockTexture(image);
    }

    // A container of the screen's size named id, added to a parent.
    static xuiContainer *addContainer(xuiContainer *parent, const char16_t *id) {
        auto *container = new xuiContainer();
        container->setId(id);
        container->setRect(0, 0, 1024, 768, false);
        parent->addChild(container);
        return container;
    }
    static xuiImage *addImage(xuiContainer *parent, const char16_t *id, xuiTexture *texture) {
        auto *image = new xuiImage();
        image->setId(id);
        image->setTexture(texture);
        if (texture) image->setRect(0, 0, texture->width(), texture->height(), false);
        parent->addChild(image);
        return image;
    }
    // The game's first child with the picture "minigame_meadow", added to the game.
    void addPictures(xuiContainer *game) {
        paintPicture(pictureTexture);
        frameTexture.create(kSide + 6, kSide + 6);
        xuiContainer *pictures = addContainer(game, u"pictures");
        picture = addImage(pictures, u"minigame_meadow", &pictureTexture);
        picture->setPosition(kPicture.x, kPicture.y);
    }
    // The frames, objects, overlays and shadows of a board, the frames first.
    void fillBoard(xuiContainer *board) {
        xuiContainer *frames = addContainer(board, u"frames");
        addImage(frames, u"tile_select", &frameTexture);
        addImage(frames, u"tile_selected", &frameTexture);
        for (const char16_t *id : {u"objects", u"overlays", u"shadows"}) addContainer(board, id);
    }

    static xuiContainer *makeScreen(xuiDocument &document) {
        auto *screen = new xuiContainer();
        screen->setRect(0, 0, 1024, 768, false);
        document.addChild(screen);
        return screen;
    }
    void frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) xuiUpdateTraversal(dt).apply(&document);
    }
    static xuiEvent motion(int32_t x, int32_t y) {
        xuiEvent event;
        event.type = xuiEventMouseMotion;
        event.x = uint16_t(x);
        event.y = uint16_t(y);
        return event;
    }
    static xuiEvent press(int32_t x, int32_t y, uint8_t button = 1) {
        xuiEvent event;
        event.type = xuiEventMouseButtonDown;
        event.button = button;
        event.x = uint16_t(x);
        event.y = uint16_t(y);
        return event;
    }
    // The screen drawn into a new target; read it with pixelAt.
    std::unique_ptr<xuiTexture> draw() {
        auto target = std::make_unique<xuiTexture>();
        target->create(400, 300);
        xuiDrawContext context(target.get());
        context.setClipRect({0, 0, 400, 300});
        context.clearRect({0, 0, 400, 300}, 0);
        document.invalidateAll();
        xuiRenderingTraversal(context).apply(&document);
        return target;
    }

    // The screen (a container of 1024 x 768) is the document's child, for the tests to fill.
    xuiDocument document;
    xuiContainer &screen = *makeScreen(document);
    xuiTexture pictureTexture;
    xuiTexture frameTexture;
    xuiTexture maskTexture;
    xuiImage *picture = nullptr;
    RecordingScore score;
    RecordingApplication owner;
};
