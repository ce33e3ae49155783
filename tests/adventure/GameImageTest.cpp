// The game's image: the window, reveal and fill it draws, and its slide.
#include <gtest/gtest.h>

#include "TestImage.h"
#include "WidgetFixtures.h"
#include "qelImage.h"

namespace {

// Renders a configured image into a recording platform and compares the resulting quad, then
// drives the reveal and the slide by calling update with chosen times. Each drawing case first
// gets the same rectangle and offset, and its setUp function then picks the mode. The later tests
// use no platform: they read mode, rectangle and reveal value after each update, so the order and
// size of the updates decide the expected numbers.
struct DrawCase {
    const char *name;
    void (*setUp)(qelImage &);
    float u, x, w;  // the quad's source left, screen left and width; 0 width: nothing drawn
};

// A 100 x 20 image at (10, 30) over a 200 x 20 texture, with the offset (40, 0).
TEST(GameImageTest, WhatEachModeDraws) {
    const DrawCase cases[] = {
        {"offset window at the image's place", [](qelImage &i) { i.applyState(u"offset"); }, 40, 10, 100},
        {"reveal at one quarter, shifted by the offset", [](qelImage &i) { i.startFade(0.25f, 1.0f, 1.0f); }, 40, 50,
         25},
        {"fill of one half from the texture's left", [](qelImage &i) { i.setFill(0.5f); }, 0, 10, 50},
        {"fill beyond the whole is the whole", [](qelImage &i) { i.setFill(1.5f); }, 0, 10, 100},
        {"fill of nothing draws nothing", [](qelImage &i) { i.setFill(0.0f); }, 0, 0, 0},
    };
    for (const DrawCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPlatform platform;
        TargetContext target;
        TestImage pixels(200, 20);
        xuiTexture texture(pixels.get());
        qelImage image;
        image.setTexture(&texture);
        image.setRect(10, 30, 100, 20, false);
        image.setOffset(40, 0);
        // No update follows, so a reveal is drawn at its start value: 0.25 of 100 pixels is 25,
        // and its left edge moves from 10 to 10 + 40 = 50.
        c.setUp(image);
        image.render(target.context);
        const auto quads = platform.quadsOf(pixels.get());
        // An empty fill must record no quad at all, so this case leaves before the checks that
        // read quads[0].
        if (c.w == 0) {
            EXPECT_TRUE(quads.empty());
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].u(), c.u);
        EXPECT_EQ(quads[0].x(), c.x);
        EXPECT_EQ(quads[0].y(), 30);
        EXPECT_EQ(quads[0].w(), c.w);
    }
}

TEST(GameImageTest, ARevealEndsInTheNormalMode) {
    qelImage image;
    image.setRect(0, 0, 100, 20, false);
    image.startFade(0.0f, 1.0f, 1.0f);
    image.update(0.5f);
    EXPECT_EQ(image.mode(), qelImage::kModeReveal);
    EXPECT_FLOAT_EQ(image.revealValue(), 0.5f);
    // The numbers fit a step from the current value by the whole elapsed share: 0.5 + (1 - 0.5) *
    // 0.75 = 0.875, where a plain linear reveal would give 0.75.
    image.update(0.25f);
    EXPECT_FLOAT_EQ(image.revealValue(), 0.875f) << "each frame from the current value";
    image.update(0.25f);
    EXPECT_EQ(image.mode(), qelImage::kModeNormal);
    EXPECT_FLOAT_EQ(image.revealValue(), 1.0f);
}

TEST(GameImageTest, Slides) {
    qelImage image;
    image.setRect(0, 0, 10, 10, false);
    image.slideTo({100, 51}, 0.0f);
    EXPECT_EQ(image.rect(), xuiRect(100, 51, 10, 10)) << "no duration moves at once";
    EXPECT_EQ(image.mode(), qelImage::kModeNormal);

    // Render is switched off first so that the flag check below proves slideTo switches it on
    // itself.
    image.setFlag(xuiNode::kNodeFlagRender, false);
    image.slideTo({0, 0}, 2.0f);
    EXPECT_EQ(image.mode(), qelImage::kModeSlide);
    EXPECT_TRUE(image.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    image.update(1.0f);
    // Half of the way from (100, 51) to (0, 0) is (50, 25.5), and the fraction is dropped.
    EXPECT_EQ(image.rect(), xuiRect(50, 25, 10, 10)) << "linear, truncated";
    image.update(1.0f);
    EXPECT_EQ(image.rect(), xuiRect(0, 0, 10, 10));
    EXPECT_EQ(image.mode(), qelImage::kModeNormal);
}

TEST(GameImageTest, KindTest) {
    qelImage image;
    EXPECT_TRUE(image.isKindOf(kKindUbImage));
    EXPECT_TRUE(image.isKindOf(kKindImage));
    EXPECT_TRUE(image.isKindOf(kKindControl));
    EXPECT_FALSE(image.isKindOf(kKindButton));
}

}  // namespace
