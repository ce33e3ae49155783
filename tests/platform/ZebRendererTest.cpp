// Drawing through the platform library with the pixels read back: clears,
// fills and textured quads, blending, clipping, render targets and the
// option bits as the drawing context uses them.
#include "ZebImageTestKit.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace zebTestKit;

namespace {

constexpr uint32_t opaqueBlue = 0xff0000ff;
constexpr uint32_t opaqueRed = 0xffff0000;

class ZebRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        target = filled(8, 8, 0);
        zebSDLSetRenderTarget(target);
        zebSDLEnable(zebOptBlend);
    }
    void TearDown() override {
        zebRendererShutdown();
        release({target, texture});
    }

    // The drawing context's three calls: clear, fill and textured quad.
    void clearRect(float x0, float y0, float x1, float y1, uint32_t value) {
        zebGeometry g = zebQuad(x0, y0, x1, y1, value);
        zebSDLEnable(zebOptClear);
        zebSDLDrawGeometry(&g);
        zebSDLDisable(zebOptClear);
    }
    void fillRect(float x0, float y0, float x1, float y1, uint32_t rgba) {
        zebSDLDisable(zebOptBlend);
        drawFill(x0, y0, x1, y1, rgba);
        zebSDLEnable(zebOptBlend);
    }
    void drawTexture(zebImage *image, float u0, float v0, float u1, float v1, float x, float y, uint8_t alpha) {
        zebGeometry g = zebQuad(x, y, x + (u1 - u0), y + (v1 - v0), alpha, u0, v0, u1, v1);
        zebSDLEnable(zebOptTexture);
        zebSDLBindTexture(image);
        zebSDLDrawGeometry(&g);
        zebSDLBindTexture(nullptr);
    }
    // A 4 x 4 opaque image whose pixel (x, y) carries x in red and y in green.
    static zebImage *gradient() {
        zebImage *image = zebImageCreate(4, 4);
        zebSDLLockTexture(image);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) at(image, x, y) = 0xff000000 | uint32_t(x << 16 | y << 8);
        zebSDLUnlockTexture(image);
        return image;
    }
    // Pixels of the target that differ from `outside` lie exactly in the box.
    void expectOnlyInside(int x0, int y0, int x1, int y1, uint32_t inside, uint32_t outside) {
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) {
                bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                EXPECT_EQ(read(target, x, y), in ? inside : outside) << "at " << x << "," << y;
            }
    }

    zebImage *target = nullptr;
    zebImage *texture = nullptr;
};

TEST_F(ZebRenderer, ClearWritesTheRawValueWithAnExclusiveCorner) {
    for (uint32_t value : {0xff000000u, 0u, 0x01123456u, 0x80ff8000u}) {
        clearRect(0, 0, 8, 8, 0xffffffff);
        clearRect(2, 3, 5, 7, value);
        expectOnlyInside(2, 3, 5, 7, value, 0xffffffff);
    }
}

TEST_F(ZebRenderer, ClearIgnoresTheClipButStaysInsideTheTarget) {
    zebSDLSetClipRect(2, 2, 2, 2);
    clearRect(-5, -5, 20, 20, 0xff000000);
    expectOnlyInside(0, 0, 8, 8, 0xff000000, 0);
}

TEST_F(ZebRenderer, FillCoversTheLastPixelAndHonoursTheClip) {
    fillRect(1, 1, 1, 1, 0x00ff00ff);
    expectOnlyInside(1, 1, 2, 2, 0xff00ff00, 0);

    clearRect(0, 0, 8, 8, 0);
    zebSDLSetClipRect(2, 3, 3, 2);
    fillRect(0, 0, 7, 7, 0xffffffff);
    expectOnlyInside(2, 3, 5, 5, 0xffffffff, 0);
}

struct BlendCase {
    const char *name;
    uint32_t below;   // straight target pixel before
    uint32_t source;  // straight texture pixel; 0 draws a fill instead
    uint32_t color;   // fill colour 0xRRGGBBAA or the quad's alpha byte
    bool blend;
    uint32_t expected;  // straight target pixel after
};

TEST_F(ZebRenderer, BlendsOverIncludingTheTargetAlpha) {
    const BlendCase cases[] = {
        {"fill half red over blue", opaqueBlue, 0, 0xff000080, true, 0xff80007f},
        {"fill half red over nothing", 0, 0, 0xff000080, true, 0x80ff0000},
        {"fill opaque replaces", opaqueBlue, 0, 0x00ff00ff, true, 0xff00ff00},
        {"fill transparent leaves", opaqueBlue, 0, 0xffffff00, true, opaqueBlue},
        {"fill over a half layer", 0x800000ff, 0, 0xff000080, true, 0xc0aa0055},
        {"texture opaque at half strength", opaqueBlue, opaqueRed, 0x80, true, 0xff80007f},
        {"texture half alpha full strength", opaqueBlue, 0x80ff0000, 0xff, true, 0xff80007f},
        {"texture half alpha half strength", opaqueBlue, 0x80ff0000, 0x80, true, 0xff4000bf},
        {"texture strength zero", opaqueBlue, opaqueRed, 0x00, true, opaqueBlue},
        {"texture over nothing", 0, 0x80ff0000, 0xff, true, 0x80ff0000},
        {"texture opaque full strength", opaqueBlue, opaqueRed, 0xff, true, opaqueRed},
        {"texture without blending replaces", opaqueBlue, 0x80ff0000, 0xff, false, 0x80ff0000},
    };
    for (const BlendCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearRect(0, 0, 8, 8, c.below);
        if (c.source) {
            release({texture});
            texture = filled(2, 2, c.source);
            if (!c.blend) zebSDLDisable(zebOptBlend);
            drawTexture(texture, 0, 0, 2, 2, 3, 3, uint8_t(c.color));
            zebSDLEnable(zebOptBlend);
            expectOnlyInside(3, 3, 5, 5, c.expected, c.below);
        } else {
            fillRect(3, 3, 4, 4, c.color);
            expectOnlyInside(3, 3, 5, 5, c.expected, c.below);
        }
    }
}

TEST_F(ZebRenderer, TexturedQuadCopiesTheSourceRectangleUnscaled) {
    texture = gradient();
    drawTexture(texture, 1, 2, 3, 4, 5, 0, 0xff);
    EXPECT_EQ(read(target, 5, 0), 0xff010200u);
    EXPECT_EQ(read(target, 6, 1), 0xff020300u);
    EXPECT_EQ(read(target, 7, 0), 0u);
    EXPECT_EQ(read(target, 5, 2), 0u);
}

TEST_F(ZebRenderer, SourceIsClippedToTheImageAndDestinationToTheClip) {
    texture = gradient();

    // Source (-2, -2)-(2, 2): only its part inside the image lands, in place.
    drawTexture(texture, -2, -2, 2, 2, 0, 0, 0xff);
    EXPECT_EQ(read(target, 2, 2), 0xff000000u);
    EXPECT_EQ(read(target, 3, 3), 0xff010100u);
    EXPECT_EQ(read(target, 1, 1), 0u);

    // Past the right and bottom edges, and through a clip.
    clearRect(0, 0, 8, 8, 0);
    zebSDLSetClipRect(0, 0, 6, 8);
    drawTexture(texture, 2, 2, 8, 8, 4, 4, 0xff);
    EXPECT_EQ(read(target, 4, 4), 0xff020200u);
    EXPECT_EQ(read(target, 5, 5), 0xff030300u);
    EXPECT_EQ(read(target, 6, 4), 0u);
    EXPECT_EQ(read(target, 7, 7), 0u);
}

TEST_F(ZebRenderer, DifferentSizesStretchTheSource) {
    texture = zebImageCreate(2, 2);
    zebSDLLockTexture(texture);
    at(texture, 0, 0) = opaqueRed;
    at(texture, 1, 0) = 0xff00ff00;
    at(texture, 0, 1) = opaqueBlue;
    at(texture, 1, 1) = 0xffffffff;
    zebSDLUnlockTexture(texture);
    zebGeometry g = zebQuad(1, 1, 5, 5, 0xff, 0, 0, 2, 2);
    zebSDLEnable(zebOptTexture);
    zebSDLBindTexture(texture);
    zebSDLDrawGeometry(&g);
    EXPECT_EQ(read(target, 1, 1), opaqueRed);
    EXPECT_EQ(read(target, 4, 1), 0xff00ff00u);
    EXPECT_EQ(read(target, 1, 4), opaqueBlue);
    EXPECT_EQ(read(target, 4, 4), 0xffffffffu);
    EXPECT_EQ(read(target, 0, 0), 0u);
    EXPECT_EQ(read(target, 5, 5), 0u);
}

TEST_F(ZebRenderer, OptionBitsChooseTheKindOfQuad) {
    texture = filled(8, 8, opaqueRed);
    // Texturing stays enabled after a textured quad; a clear still clears.
    drawTexture(texture, 0, 0, 8, 8, 0, 0, 0xff);
    zebSDLBindTexture(texture);
    clearRect(0, 0, 4, 4, 0);
    expectOnlyInside(0, 0, 4, 4, 0, opaqueRed);

    // Texturing disabled, nothing else: the quad takes its colour (how a
    // texture of a new size is reset).
    zebSDLDisable(zebOptTexture);
    zebGeometry g = zebQuad(0, 0, 8, 8, 0x11223344);
    zebSDLDrawGeometry(&g);
    expectOnlyInside(0, 0, 8, 8, 0x11223344, 0);

    // Texturing with no texture bound draws nothing.
    zebSDLEnable(zebOptTexture);
    zebSDLBindTexture(nullptr);
    g = zebQuad(0, 0, 8, 8, 0xff, 0, 0, 8, 8);
    zebSDLDrawGeometry(&g);
    expectOnlyInside(0, 0, 8, 8, 0x11223344, 0);
}

TEST_F(ZebRenderer, AnImageDrawnIntoItselfUsesItsPixelsFromBefore) {
    clearRect(0, 0, 8, 4, opaqueRed);
    // Red moves two rows down; a copy reading rows it has just written would
    // smear it to the bottom.
    drawTexture(target, 0, 0, 8, 6, 0, 2, 0xff);
    expectOnlyInside(0, 0, 8, 6, opaqueRed, 0);
}

TEST_F(ZebRenderer, BadQuadsDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    texture = filled(4, 4, opaqueRed);
    zebGeometry wrongKind = zebQuad(0, 0, 8, 8, 0xffffffff);
    wrongKind.kind = 3;
    const zebGeometry quads[] = {
        wrongKind,
        zebQuad(6, 6, 2, 2, 0xffffffff),  // corners swapped
        zebQuad(nan, nan, nan, nan, 0xffffffff),
        zebQuad(-inf, -inf, -inf, -inf, 0xffffffff),
        zebQuad(1e30f, 1e30f, 2e30f, 2e30f, 0xffffffff),
        zebQuad(20, 20, 40, 40, 0xffffffff),  // outside the target
    };
    for (uint32_t option : {uint32_t(zebOptClear), uint32_t(zebOptFill), uint32_t(zebOptTexture)}) {
        zebSDLEnable(option);
        zebSDLBindTexture(texture);
        for (const zebGeometry &g : quads) zebSDLDrawGeometry(&g);
        zebSDLDisable(option);
    }
    zebSDLDrawGeometry(nullptr);
    zebSDLDrawGeometries(nullptr, 3);
    zebSDLDrawGeometries(quads, -1);
    expectOnlyInside(0, 0, 0, 0, 0, 0);
}

TEST_F(ZebRenderer, HugeQuadsAreClippedNotWrapped) {
    const float far = 2147483000.0f;
    fillRect(-far, -far, far, far, 0x0000ffff);
    expectOnlyInside(0, 0, 8, 8, opaqueBlue, 0);
    clearRect(-far, -far, far, far, opaqueRed);
    expectOnlyInside(0, 0, 8, 8, opaqueRed, 0);
    texture = filled(4, 4, 0xff00ff00);
    zebGeometry g = zebQuad(-far, -far, far, far, 0xff, 0, 0, 4, 4);
    zebSDLEnable(zebOptTexture);
    zebSDLBindTexture(texture);
    zebSDLDrawGeometry(&g);
    expectOnlyInside(0, 0, 8, 8, 0xff00ff00, 0);
    // Unscaled, with the source far from the destination.
    g = zebQuad(-far, 0, -far + 4, 4, 0xff, 1e9f, 0, 1e9f + 4, 4);
    zebSDLDrawGeometry(&g);
    expectOnlyInside(0, 0, 8, 8, 0xff00ff00, 0);
}

TEST_F(ZebRenderer, EachTargetKeepsItsOwnClip) {
    zebImage *other = filled(4, 4, 0);
    zebSDLSetClipRect(1, 2, 3, 4);
    zebImage *previous = zebSDLSetRenderTarget(other);
    EXPECT_EQ(previous, target);
    int32_t x, y, w, h;
    zebSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 4, 4}));
    // A clip reaching past the target is cut to it; an empty one clips everything.
    zebSDLSetClipRect(2, 2, 100, 100);
    zebSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{2, 2, 2, 2}));
    zebSDLSetClipRect(1, 1, 0, 5);
    fillRect(0, 0, 3, 3, 0xffffffff);
    EXPECT_EQ(read(other, 1, 1), 0u);
    zebSDLSetRenderTarget(previous);
    zebSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{1, 2, 3, 4}));
    release({other});
}

TEST_F(ZebRenderer, NullSelectsTheScreenAndTheTargetLeftIsUpToDate) {
    zebImage *screen = zebImageCreate(8, 8);
    zebRendererSetScreen(screen);
    EXPECT_EQ(screen->refcount, 1);
    EXPECT_EQ(zebSDLGetRenderTarget(), screen);
    EXPECT_EQ(zebSDLSetRenderTarget(target), screen);
    fillRect(0, 0, 7, 7, 0xff000080);
    EXPECT_EQ(zebSDLSetRenderTarget(nullptr), target);
    EXPECT_EQ(zebSDLGetRenderTarget(), screen);
    // The engine reads a texture's pixels after selecting it and leaving it at once.
    zebSDLSetRenderTarget(zebSDLSetRenderTarget(target));
    EXPECT_EQ(at(target, 4, 4), 0x80ff0000u);
    // The screen is only freed when the renderer lets go of it.
    zebSDLFreeTexture(screen);
    EXPECT_EQ(zebSDLLockTexture(screen), 0);
    zebRendererSetScreen(nullptr);
    EXPECT_EQ(zebRendererScreen(), nullptr);
    EXPECT_EQ(zebSDLGetRenderTarget(), nullptr);
}

// Drawing leaves the straight pixels stale, also when each call selects the image and restores
// the screen, and when the image is selected only to set its clip; selecting and leaving an image
// with nothing drawn brings them up to date. The screen's own are brought up to date by a lock
// only, not by reading another image.
TEST_F(ZebRenderer, StraightPixelsFollowWhenReadNotWhenDrawn) {
    zebImage *screen = zebImageCreate(8, 8);
    zebRendererSetScreen(screen);
    fillRect(0, 0, 7, 7, 0xff0000ff);
    for (int x = 0; x < 4; ++x) {
        zebSDLSetRenderTarget(target);
        fillRect(float(x), 0, float(x), 0, 0x00ff00ff);
        zebSDLSetRenderTarget(nullptr);
    }
    EXPECT_EQ(at(target, 2, 0), 0u) << "no sync per drawing call";
    zebSDLSetRenderTarget(target);
    zebSDLSetClipRect(0, 0, 8, 8);
    zebSDLSetRenderTarget(nullptr);
    EXPECT_EQ(at(target, 2, 0), 0u) << "no sync for a clip set before drawing";
    zebSDLSetRenderTarget(zebSDLSetRenderTarget(target));
    EXPECT_EQ(at(target, 2, 0), 0xff00ff00u);
    EXPECT_EQ(at(screen, 2, 2), 0u) << "reading a texture does not sync the screen";
    zebSDLLockTexture(screen);
    EXPECT_EQ(at(screen, 2, 2), 0xffff0000u);
    zebSDLUnlockTexture(screen);
    zebRendererSetScreen(nullptr);
}

TEST_F(ZebRenderer, DrawingKeepsUntouchedTranslucentPixelsExact) {
    // A faint pixel whose colour premultiplies to nothing must survive
    // drawings around it in the same image.
    zebSDLLockTexture(target);
    at(target, 3, 3) = 0x01643219;
    zebSDLUnlockTexture(target);
    fillRect(0, 0, 0, 0, 0x00ff00ff);
    fillRect(7, 7, 7, 7, 0x00ff00ff);
    EXPECT_EQ(read(target, 3, 3), 0x01643219u);
    EXPECT_EQ(read(target, 0, 0), 0xff00ff00u);
    EXPECT_EQ(read(target, 7, 7), 0xff00ff00u);
}

TEST_F(ZebRenderer, FreeingTheTargetOrBoundTextureIsSafe) {
    zebImage *screen = zebImageCreate(8, 8);
    zebRendererSetScreen(screen);
    zebImage *capture = zebImageCreate(4, 4);
    zebSDLSetRenderTarget(capture);
    zebSDLBindTexture(capture);
    zebSDLFreeTexture(capture);
    EXPECT_EQ(zebSDLGetRenderTarget(), screen);
    zebGeometry g = zebQuad(0, 0, 4, 4, 0xff, 0, 0, 4, 4);
    zebSDLEnable(zebOptTexture);
    zebSDLDrawGeometry(&g);
    EXPECT_EQ(read(screen, 0, 0), 0u);
    EXPECT_EQ(zebSDLLockTexture(capture), -1) << "a freed image is no longer known";
}

TEST_F(ZebRenderer, ImagesAreFreedOnlyWhenNoHolderCountsThem) {
    // The last holder may leave the count at 0 or, for a created image it
    // never raised, at -1.
    const std::pair<int32_t, bool> cases[] = {{-1, true}, {0, true}, {1, false}, {2, false}};
    for (auto [count, freed] : cases) {
        zebImage *image = zebImageCreate(2, 2);
        image->refcount = count;
        zebSDLFreeTexture(image);
        EXPECT_EQ(zebSDLLockTexture(image), freed ? -1 : 0) << "count " << count;
        if (!freed) release({image});
    }
}

TEST_F(ZebRenderer, EntryPointsAreHarmlessWithoutATarget) {
    zebRendererShutdown();
    zebSDLSetRenderTarget(nullptr);
    EXPECT_EQ(zebSDLGetRenderTarget(), nullptr);
    zebGeometry g = zebQuad(0, 0, 4, 4, 0xffffffff);
    zebSDLDrawGeometry(&g);
    zebSDLDrawGeometries(&g, 1);
    zebSDLSetClipRect(0, 0, 1, 1);
    int32_t x = 9, y = 9, w = 9, h = 9;
    zebSDLGetClipRect(&x, &y, &w, &h);
    EXPECT_EQ(x + y + w + h, 0);
    zebSDLGetClipRect(nullptr, nullptr, nullptr, nullptr);
    zebSDLClearColor(0xffffffff);
    zebSDLClear();
    zebSDLBlendMode(1, 2);
    zebSDLStretchMode(1);
    zebSDLFlushTextureCache();
    zebSDLTextureCacheSize(1 << 20);
    zebSDLEnable(zebOptStartup);
    zebSDLBindTexture(reinterpret_cast<zebImage *>(&g));  // not an image of the library
    zebSDLFreeTexture(nullptr);
    EXPECT_EQ(zebSDLLockTexture(nullptr), -1);
    zebSDLUnlockTexture(nullptr);
    EXPECT_EQ(zebImagePresentPixels(nullptr, &w), nullptr);
    EXPECT_EQ(w, 0);
    zebRendererShutdown();
}

TEST_F(ZebRenderer, ClearUsesTheClearColourInsideTheClip) {
    zebSDLClearColor(0xff102030);
    zebSDLSetClipRect(1, 1, 2, 2);
    zebSDLClear();
    expectOnlyInside(1, 1, 3, 3, 0xff102030, 0);
}

TEST_F(ZebRenderer, PresentedPixelsAreTheImageOverBlack) {
    at(target, 0, 0) = 0x80ff0000;
    at(target, 1, 0) = opaqueBlue;
    at(target, 2, 0) = 0x00ffffff;
    zebSDLLockTexture(target);
    zebSDLUnlockTexture(target);
    int32_t pitch = 0;
    const uint32_t *pixels = zebImagePresentPixels(target, &pitch);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pitch, 32);
    EXPECT_EQ(pixels[0], 0xff800000u);
    EXPECT_EQ(pixels[1], opaqueBlue);
    EXPECT_EQ(pixels[2], 0xff000000u);
    // After drawing, the presented pixels follow.
    fillRect(0, 0, 0, 0, 0x00ff00ff);
    EXPECT_EQ(zebImagePresentPixels(target, &pitch)[0], 0xff00ff00u);
}

}  // namespace
