// Images the library makes and wraps: their formats, pixels in caller memory
// of every depth, locking, the straight/premultiplied pair, and the premultiplied
// forms derived for drawing and dropped again.
#include "ZebImageTestKit.h"

#include "zebImageData.h"
#include "zebPremultiply.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

using namespace zebTestKit;

namespace {

// Draws source pixel (u, v) over a transparent target and answers the pixel. Stretched over
// 2 x 2 pixels, it is drawn through a premultiplied form (of a source that is even there).
uint32_t drawnOverNothing(zebImage *source, int u = 0, int v = 0, bool stretched = false) {
    const int side = stretched ? 2 : 1;
    zebImage *target = zebImageCreate(side, side);
    zebSDLSetRenderTarget(target);
    zebGeometry g = zebQuad(0, 0, float(side), float(side), 0xff, float(u), float(v), float(u + 1), float(v + 1));
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(source);
    zebSDLDrawGeometry(&g);
    uint32_t pixel = read(target, 0, 0);
    zebRendererShutdown();
    release({target});
    return pixel;
}

TEST(ZebImageData, NewImagesAreTransparentArgbWithCountZero) {
    zebImage *image = zebSDLCreateTexture(5, 3, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->refcount, 0);
    EXPECT_EQ(image->pitch, 20);
    EXPECT_EQ(image->alpha, 255);
    const zebPixelFormat &f = image->format;
    EXPECT_EQ(f.bitsPerPixel, 32);
    EXPECT_EQ((std::vector<int>{f.rshift, f.gshift, f.bshift, f.ashift}), (std::vector<int>{16, 8, 0, 24}));
    EXPECT_EQ((std::vector<int>{f.rloss, f.gloss, f.bloss, f.aloss}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(at(image, 4, 2), 0u);
    release({image});

    for (auto size : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 5}, std::pair{1 << 20, 1 << 20}})
        EXPECT_EQ(zebSDLCreateTexture(size.first, size.second, 32, 0xff0000, 0xff00, 0xff, 0xff000000), nullptr);
    EXPECT_EQ(zebSDLCreateTexture(4, 4, 12, 0xf00, 0xf0, 0xf, 0), nullptr);
}

TEST(ZebImageData, ImagesWithOtherMasksAreWrittenThroughTheirShifts) {
    // Bytes red, green, blue, alpha in memory, as a game makes them.
    zebImage *image = zebSDLCreateTexture(2, 1, 32, 0xff, 0xff00, 0xff0000, 0xff000000);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ((std::vector<int>{image->format.rshift, image->format.bshift}), (std::vector<int>{0, 16}));
    ASSERT_EQ(zebSDLLockTexture(image), 0);
    at(image, 1, 0) = 0x80u << image->format.ashift | 0xffu << image->format.rshift;
    zebSDLUnlockTexture(image);
    EXPECT_EQ(drawnOverNothing(image, 1), 0x80ff0000u);
    EXPECT_EQ(drawnOverNothing(image, 0), 0u);
    release({image});
}

struct WrapCase {
    const char *name;
    int depth;
    uint32_t rmask, gmask, bmask, amask;
    std::vector<uint8_t> pixel;  // bytes of pixel (1, 1)
    uint32_t expected;           // as drawn over nothing
};

TEST(ZebImageData, ImagesOverCallerMemoryOfEveryDepthDraw) {
    const WrapCase cases[] = {
        {"argb32", 32, 0xff0000, 0xff00, 0xff, 0xff000000, {0x30, 0x20, 0x10, 0xff}, 0xff102030},
        {"abgr32", 32, 0xff, 0xff00, 0xff0000, 0xff000000, {0x30, 0x20, 0x10, 0xff}, 0xff302010},
        {"xrgb32 without alpha", 32, 0xff0000, 0xff00, 0xff, 0, {0x30, 0x20, 0x10, 0x00}, 0xff102030},
        {"bgra32, alpha in the low byte", 32, 0xff00, 0xff0000, 0xff000000, 0xff, {0x80, 0xff, 0x00, 0x00}, 0x80ff0000},
        {"a2rgb10", 32, 0x3ff00000, 0xffc00, 0x3ff, 0xc0000000, {0x00, 0x00, 0xf0, 0xff}, 0xffff0000},
        {"rgb24", 24, 0xff0000, 0xff00, 0xff, 0, {0x30, 0x20, 0x10}, 0xff102030},
        {"argb4444", 16, 0x0f00, 0x00f0, 0x000f, 0xf000, {0x00, 0xff}, 0xffff0000},
        {"rgb565", 16, 0xf800, 0x07e0, 0x001f, 0, {0x1f, 0x00}, 0xff0000ff},
        {"alpha8", 8, 0, 0, 0, 0xff, {0xff}, 0xff000000},
    };
    for (const WrapCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int bytes = c.depth / 8, pitch = 3 * bytes + 5;
        std::vector<uint8_t> memory(size_t(pitch) * 3, 0);
        std::memcpy(memory.data() + pitch + bytes, c.pixel.data(), c.pixel.size());
        const std::vector<uint8_t> before = memory;
        zebImage *image =
            zebSDLCreateTextureFrom(memory.data(), 3, 3, c.depth, pitch, c.rmask, c.gmask, c.bmask, c.amask);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pixels, memory.data());
        EXPECT_EQ(image->pitch, pitch);
        EXPECT_EQ(image->refcount, 0);
        EXPECT_EQ(drawnOverNothing(image, 1, 1), c.expected);
        release({image});
        EXPECT_EQ(memory, before) << "the caller's memory is left as it was";
    }
}

TEST(ZebImageData, WrappingRefusesBadArguments) {
    uint32_t memory[16] = {};
    const struct {
        const char *what;
        void *pixels;
        int32_t w, depth, pitch;
    } cases[] = {
        {"no memory", nullptr, 4, 32, 16},
        {"pitch below a row", memory, 4, 32, 15},
        {"negative pitch", memory, 4, 32, -16},
        {"no width", memory, 0, 32, 16},
        {"depth that is no pixel format", memory, 4, 7, 16},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(zebSDLCreateTextureFrom(c.pixels, c.w, 4, c.depth, c.pitch, 0xff0000, 0xff00, 0xff, 0xff000000),
                  nullptr)
            << c.what;
    }
}

TEST(ZebImageData, UnlockRefreshesWhatIsDrawn) {
    zebImage *image = filled(2, 2, 0xff0000ff);
    EXPECT_EQ(drawnOverNothing(image, 1, 1), 0xff0000ffu);
    ASSERT_EQ(zebSDLLockTexture(image), 0);
    at(image, 1, 1) = 0x40ffffff;
    zebSDLUnlockTexture(image);
    EXPECT_EQ(drawnOverNothing(image, 1, 1), 0x40ffffffu);
    release({image});
}

TEST(ZebImageData, LockingAfterDrawingGivesTheDrawnPixels) {
    zebImage *image = filled(2, 2, 0);
    zebSDLSetRenderTarget(image);
    drawFill(0, 0, 1, 1, 0xff000080);
    ASSERT_EQ(zebSDLLockTexture(image), 0);
    EXPECT_EQ(at(image, 1, 1), 0x80ff0000u);
    // Lock and unlock with no change leave the drawn pixels as they were.
    zebSDLUnlockTexture(image);
    EXPECT_EQ(drawnOverNothing(image, 1, 1), 0x80ff0000u);
    zebRendererShutdown();
    release({image});
}

TEST(ZebImageData, PremultipliedPixelsSurviveTheWayThroughStraight) {
    // Every premultiplied value comes back from its straight form, so a lock
    // and unlock of a drawn image never changes it.
    for (uint32_t a = 0; a <= 255; ++a)
        for (uint32_t c = 0; c <= a; ++c) {
            uint32_t p = a << 24 | c << 16 | (a - c) << 8 | c / 2;
            ASSERT_EQ(zebPremultiply::toPremultiplied(zebPremultiply::toStraight(p)), p) << std::hex << p;
        }
}

TEST(ZebImageData, StraightChannelsAreTheirRoundedQuotientByAlphaForEveryAlpha) {
    for (uint32_t a = 1; a <= 254; ++a)
        for (uint32_t c = 0; c <= 255; ++c) {
            const uint32_t expected = std::min<uint32_t>((c * 255 + a / 2) / a, 255);
            const uint32_t straight = zebPremultiply::toStraight(a << 24 | c << 16 | c << 8 | c);
            ASSERT_EQ(straight, a << 24 | expected << 16 | expected << 8 | expected) << a << " " << c;
        }
}

// What premultiplying does to rows of pixels, looked at plainly: each pixel compared with its
// premultiplied value.
zebPremultiply::Rows rowsLookedAtOneByOne(const std::vector<uint32_t> &pixels, int w, int h, size_t pitch) {
    bool opaque = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixels[size_t(y) * pitch + size_t(x)];
            if (zebPremultiply::toPremultiplied(p) != p) return zebPremultiply::Rows::changed;
            opaque = opaque && (p >> 24) == 255;
        }
    return opaque ? zebPremultiply::Rows::opaque : zebPremultiply::Rows::unchanged;
}

// Rows of opaque pixels passed over a block at a time: one other pixel anywhere, in a row of any
// width and after padding that holds other pixels still, tells what it is.
TEST(ZebImageData, WhatPremultiplyingDoesToRowsIsFoundWhereverTheOnePixelThatTellsIs) {
    const uint32_t others[] = {0x80102030, 0x00ffffff, 0, 0x80000000, 0x40404040, 0xfe102030};
    constexpr int h = 3;
    for (int w : {1, 7, 15, 16, 17, 31, 32, 33, 40}) {
        const size_t pitch = size_t(w) + 3;
        for (uint32_t other : others)
            for (int where = -1; where < w * h; ++where) {
                // Padding pixels that would tell otherwise if they were looked at.
                std::vector<uint32_t> pixels(pitch * h, 0x80ff0000);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        pixels[size_t(y) * pitch + size_t(x)] = 0xff000000u | uint32_t(x * 977 + y);
                if (where >= 0) pixels[size_t(where / w) * pitch + size_t(where % w)] = other;
                ASSERT_EQ(zebPremultiply::rowsOf(pixels.data(), w, h, pitch), rowsLookedAtOneByOne(pixels, w, h, pitch))
                    << "width " << w << ", pixel " << where << ": " << std::hex << other;
            }
    }
}

// The limit on derived forms set for one test and put back after it.
class ZebDerivedForms : public ::testing::Test {
protected:
    void TearDown() override {
        zebRendererShutdown();
        zebImageData::setDerivedLimit(zebImageData::defaultDerivedLimit);
    }
    static bool derived(zebImage *image) { return zebImageData::of(image)->derived(); }
    static size_t formBytes(zebImage *image) { return size_t(image->w) * size_t(image->h) * 4; }
};

TEST_F(ZebDerivedForms, OnlyImagesThatAreNotOpaqueArgbHoldAFormOfTheirOwn) {
    zebImage *opaque = filled(3, 2, 0xff102030), *translucent = filled(3, 2, 0x80102030);
    zebImage *noAlpha = zebSDLCreateTexture(3, 2, 32, 0xff0000, 0xff00, 0xff, 0);
    EXPECT_FALSE(derived(opaque) || derived(translucent) || derived(noAlpha)) << "nothing is derived before drawing";
    const size_t before = zebImageData::derivedBytes();
    EXPECT_EQ(drawnOverNothing(opaque, 0, 0, true), 0xff102030u);
    EXPECT_FALSE(derived(opaque)) << "drawn from its own pixels";
    EXPECT_EQ(drawnOverNothing(translucent), 0x80102030u);
    EXPECT_FALSE(derived(translucent)) << "drawn unscaled from its own pixels, premultiplied on the way";
    EXPECT_EQ(drawnOverNothing(translucent, 0, 0, true), 0x80102030u);
    EXPECT_TRUE(derived(translucent)) << "stretched through a form";
    EXPECT_EQ(drawnOverNothing(noAlpha), 0xff000000u);
    EXPECT_TRUE(derived(noAlpha)) << "the premultiplied form of another format is a copy";
    EXPECT_EQ(zebImageData::derivedBytes(), before + formBytes(translucent) + formBytes(noAlpha));
    release({opaque, translucent, noAlpha});
    EXPECT_EQ(zebImageData::derivedBytes(), before) << "freeing an image frees its form";
}

// An image drawn from its own pixels knows whether they are all opaque, so that an opaque one at
// full strength is copied rather than blended.
TEST_F(ZebDerivedForms, AnImageDrawnFromItsOwnPixelsKnowsWhetherTheyAreOpaque) {
    const std::tuple<uint32_t, bool> cases[] = {{0xff102030, true}, {0, false}};
    for (const auto &[pixel, opaque] : cases) {
        zebImage *image = filled(2, 1, pixel);
        EXPECT_EQ(drawnOverNothing(image), pixel);
        EXPECT_FALSE(derived(image)) << std::hex << pixel;
        EXPECT_EQ(zebImageData::of(image)->opaque(), opaque) << std::hex << pixel;
        release({image});
    }
}

TEST_F(ZebDerivedForms, TranslucentPixelsThatArePremultipliedAlreadyAreDrawnFromThemselvesUntilDrawnInto) {
    zebImage *image = filled(2, 1, 0xff102030);
    at(image, 0, 0) = 0;
    EXPECT_EQ(drawnOverNothing(image, 0), 0u);
    EXPECT_EQ(drawnOverNothing(image, 1), 0xff102030u);
    EXPECT_FALSE(derived(image)) << "transparent black and opaque pixels are their own premultiplied form";
    zebSDLSetRenderTarget(image);
    drawFill(0, 0, 0, 0, 0xff000080);
    zebSDLSetRenderTarget(nullptr);
    EXPECT_TRUE(derived(image)) << "drawing over a transparent pixel needs a form of its own";
    EXPECT_EQ(read(image, 0, 0), 0x80ff0000u);
    EXPECT_EQ(read(image, 1, 0), 0xff102030u);
    release({image});
}

// A turned or scaled copy is drawn unscaled from its straight pixels, as its source is: making it
// leaves no form behind, neither its own nor one its source got for it, while a source that was
// drawn into keeps its form.
TEST_F(ZebDerivedForms, TurnedAndScaledCopiesLeaveNoFormBehind) {
    constexpr uint32_t kPixel = 0x80ff8040;
    zebImage *plain = filled(8, 8, kPixel), *drawnInto = filled(8, 8, kPixel);
    zebSDLSetRenderTarget(drawnInto);
    drawFill(0, 0, 0, 0, 0xff0000ff);
    zebSDLSetRenderTarget(nullptr);
    ASSERT_TRUE(derived(drawnInto));
    const size_t before = zebImageData::derivedBytes();
    const std::tuple<double, double> transforms[] = {{30, 1}, {90, 1}, {0, 1.5}, {45, 0.75}};
    for (zebImage *source : {plain, drawnInto})
        for (const auto &[degrees, scale] : transforms) {
            SCOPED_TRACE(testing::Message()
                         << (source == plain ? "plain" : "drawn into") << " at " << degrees << " by " << scale);
            zebImage *copy = zebSDLTransformTexture(source, degrees, scale, scale, 1);
            ASSERT_NE(copy, nullptr);
            EXPECT_FALSE(derived(copy));
            EXPECT_EQ(derived(source), source == drawnInto);
            EXPECT_EQ(zebImageData::derivedBytes(), before);
            const int x = copy->w / 2, y = copy->h / 2;
            EXPECT_EQ(at(copy, x, y), kPixel) << "the turn is in the straight pixels";
            EXPECT_EQ(drawnOverNothing(copy, x, y), kPixel);
            release({copy});
        }
    EXPECT_EQ(read(drawnInto, 0, 0), 0xffff0000u) << "its drawing kept";
    release({plain, drawnInto});
}

TEST_F(ZebDerivedForms, DrawingAPartOfALargeImageDerivesThatPartAlone) {
    // Large enough that its whole form would take a quarter of the default limit; over caller
    // memory, as an image's own 32-bit ARGB pixels are drawn unscaled without a form.
    std::vector<uint32_t> pixels(1024 * 512, 0x80ff8040);
    pixels[300 * 1024 + 700] = 0x40102030;
    zebImage *image =
        zebSDLCreateTextureFrom(pixels.data(), 1024, 512, 32, 1024 * 4, 0xff0000, 0xff00, 0xff, 0xff000000);
    const size_t before = zebImageData::derivedBytes();
    EXPECT_EQ(drawnOverNothing(image, 700, 300), 0x40102030u);
    EXPECT_EQ(zebImageData::derivedBytes(), before + 4) << "one pixel drawn, one pixel derived";
    EXPECT_EQ(drawnOverNothing(image, 3, 2), 0x80ff8040u) << "another part replaces it";
    EXPECT_EQ(zebImageData::derivedBytes(), before + 4);
    zebImage *small = filled(1, 1, 0x80ff8040);
    for (auto [into, x, y] : {std::tuple{image, 3, 2}, std::tuple{small, 0, 0}}) {
        zebSDLSetRenderTarget(into);
        drawFill(float(x), float(y), float(x), float(y), 0x00ff0080);
    }
    zebSDLSetRenderTarget(nullptr);
    EXPECT_EQ(zebImageData::derivedBytes(), before + formBytes(image) + formBytes(small))
        << "drawn into, it holds a whole form";
    EXPECT_EQ(read(image, 3, 2), read(small, 0, 0)) << "drawn as a small image of the same pixel is";
    EXPECT_EQ(drawnOverNothing(image, 700, 300), 0x40102030u);
    release({image, small});
}

TEST_F(ZebDerivedForms, AWriteBetweenLockAndUnlockDropsTheFormAndIsDrawnAfterwards) {
    for (uint32_t first : {0xff0000ffu, 0x400000ffu}) {
        SCOPED_TRACE(first);
        zebImage *image = filled(2, 2, first);
        EXPECT_EQ(drawnOverNothing(image, 1, 1, true), first);
        const bool hadForm = derived(image);
        EXPECT_EQ(hadForm, first >> 24 != 255);
        const size_t held = zebImageData::derivedBytes();
        ASSERT_EQ(zebSDLLockTexture(image), 0);
        at(image, 1, 1) = 0x80ffffff;
        zebSDLUnlockTexture(image);
        EXPECT_FALSE(derived(image));
        EXPECT_EQ(zebImageData::derivedBytes(), held - (hadForm ? formBytes(image) : 0));
        EXPECT_EQ(drawnOverNothing(image, 1, 1), 0x80ffffffu);
        EXPECT_EQ(drawnOverNothing(image, 0, 0), first) << "the pixels not written are drawn as before";
        release({image});
    }
}

TEST_F(ZebDerivedForms, PastTheLimitTheLeastRecentlyUsedFormGoesAndComesBackTheSame) {
    zebImage *a = filled(4, 4, 0x80ff8040), *b = filled(4, 4, 0x3f20c0ff);
    const uint32_t drawnA = drawnOverNothing(a, 0, 0, true), drawnB = drawnOverNothing(b, 0, 0, true);
    ASSERT_TRUE(derived(a) && derived(b));
    zebImageData::setDerivedLimit(zebImageData::derivedBytes() - 1);
    EXPECT_FALSE(derived(a)) << "the older form goes";
    EXPECT_TRUE(derived(b));
    EXPECT_EQ(drawnOverNothing(a, 0, 0, true), drawnA);
    EXPECT_EQ(drawnOverNothing(b, 0, 0, true), drawnB);
    release({a, b});
}

TEST_F(ZebDerivedForms, ADrawnImageDroppedPastTheLimitKeepsWhatWasDrawn) {
    // 32-bit ARGB takes the drawing back exactly; rgb565 cannot, so its form stays.
    const struct {
        const char *name;
        zebImage *image;
        bool dropped;
    } cases[] = {
        {"argb32", zebImageCreate(2, 1), true},
        {"rgb565", zebSDLCreateTexture(2, 1, 16, 0xf800, 0x07e0, 0x001f, 0), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        zebSDLSetRenderTarget(c.image);
        drawFill(0, 0, 0, 0, 0x11223380);
        zebSDLSetRenderTarget(nullptr);
        const uint32_t drawn = drawnOverNothing(c.image);
        zebImage *other = filled(1, 1, 0x80000000);
        drawnOverNothing(other);
        zebImageData::setDerivedLimit(0);
        EXPECT_EQ(derived(c.image), !c.dropped);
        EXPECT_EQ(drawnOverNothing(c.image), drawn);
        zebImageData::setDerivedLimit(zebImageData::defaultDerivedLimit);
        release({c.image, other});
    }
}

TEST_F(ZebDerivedForms, ALargeDrawnImageDroppedPastTheLimitKeepsEveryRowOfWhatWasDrawn) {
    // Large enough for mapped memory, which the form gives back band by band as it is written
    // back; its twin is written back whole when read.
    zebImage *dropped = zebImageCreate(300, 200), *twin = zebImageCreate(300, 200);
    for (zebImage *image : {dropped, twin}) {
        zebSDLSetRenderTarget(image);
        drawFill(0, 0, 299, 199, 0x11223380);
        drawFill(10, 150, 20, 199, 0x80402010);
    }
    zebSDLSetRenderTarget(nullptr);
    const uint32_t corner = read(twin, 299, 199);
    zebImageData::setDerivedLimit(0);
    ASSERT_FALSE(derived(dropped));
    for (int y : {0, 15, 16, 150, 199})
        for (int x : {0, 15, 299}) EXPECT_EQ(at(dropped, x, y), at(twin, x, y)) << x << ", " << y;
    EXPECT_EQ(at(dropped, 299, 199), corner);
    release({dropped, twin});
}

TEST_F(ZebDerivedForms, TheFormsOfTheDrawingUnderWayStayWhateverTheLimit) {
    zebImageData::setDerivedLimit(0);
    zebImage *source = filled(2, 2, 0x80ff0000), *target = filled(2, 2, 0x800000ff);
    zebSDLSetRenderTarget(target);
    // Stretched, so that the source is drawn through a form.
    zebGeometry g = zebQuad(0, 0, 2, 2, 0xff, 0, 0, 1, 1);
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(source);
    zebSDLDrawGeometry(&g);
    EXPECT_TRUE(derived(target) && derived(source));
    zebSDLSetRenderTarget(nullptr);
    const uint32_t over = zebPremultiply::toStraight(0xc0800040);
    EXPECT_EQ(read(target, 1, 1), over);
    release({source, target});
}

TEST_F(ZebDerivedForms, AnOpaqueTargetIsDrawnIntoItsOwnPixelsUntilADrawingLeavesItTranslucent) {
    zebImage *target = filled(3, 1, 0xff000000), *translucent = filled(1, 1, 0x80ffffff);
    zebSDLSetRenderTarget(target);
    drawFill(0, 0, 0, 0, 0xff000080);
    EXPECT_FALSE(derived(target)) << "blending over opaque pixels keeps them opaque";
    EXPECT_EQ(at(target, 0, 0), 0xff800000u) << "written straight into the record's pixels";
    zebSDLEnable(zebOptTexture);
    zebSDLDisable(zebOptBlend);
    zebSDLBindTexture(translucent);
    zebGeometry copy = zebQuad(1, 0, 2, 1, 0xff, 0, 0, 1, 1);
    zebSDLDrawGeometry(&copy);
    EXPECT_TRUE(derived(target)) << "a translucent pixel replacing an opaque one";
    zebSDLEnable(zebOptBlend);
    zebSDLDisable(zebOptTexture);
    zebSDLClearColor(0xff00ff00);
    zebSDLClear();
    zebSDLSetRenderTarget(nullptr);
    EXPECT_EQ(read(target, 1, 0), 0xff00ff00u);
    zebSDLSetRenderTarget(target);
    drawFill(2, 0, 2, 0, 0xffffff80);
    EXPECT_FALSE(derived(target)) << "opaque again, its own pixels serve once more";
    EXPECT_EQ(at(target, 2, 0), zebPremultiply::toStraight(0xff80ff80));
    release({target, translucent});
}

TEST_F(ZebDerivedForms, ALayerClearedToTransparentBlackEachTimeItIsUsedKeepsNothingOfTheLastUse) {
    zebImage *sprite = filled(2, 2, 0x80ff0000);
    // Drawings into the layer's fresh form between two clears: a fill, an unscaled copy and a
    // stretched one.
    const std::function<void()> drawings[] = {
        [] { drawFill(0, 0, 1, 1, 0x00ff0080); },
        [sprite] {
            zebSDLEnable(zebOptTexture);
            zebSDLBindTexture(sprite);
            zebGeometry copy = zebQuad(0, 0, 2, 2, 0xff, 0, 0, 2, 2);
            zebSDLDrawGeometry(&copy);
            zebSDLDisable(zebOptTexture);
        },
        [sprite] {
            zebSDLEnable(zebOptTexture);
            zebSDLBindTexture(sprite);
            zebGeometry stretched = zebQuad(0, 0, 3, 3, 0xff, 0, 0, 2, 2);
            zebSDLDrawGeometry(&stretched);
            zebSDLDisable(zebOptTexture);
        },
    };
    for (size_t drawing = 0; drawing < std::size(drawings); ++drawing) {
        zebImage *layer = filled(3, 3, 0x80102030);
        for (int use = 0; use < 2; ++use) {
            zebSDLSetRenderTarget(layer);
            zebSDLClearColor(0);
            zebSDLClear();
            EXPECT_TRUE(derived(layer)) << "cleared translucent, the layer has a form of its own";
            if (use == 0) drawings[drawing]();
            zebSDLSetRenderTarget(nullptr);
        }
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(read(layer, x, y), 0u) << "drawing " << drawing << " at " << x << "," << y;
        release({layer});
    }
    release({sprite});
}

TEST_F(ZebDerivedForms, ClearingToTransparentBlackZeroesEveryStraightPixelWrittenSinceTheLastClear) {
    // Straight pixels that are transparent but not zero (their premultiplied value is), written
    // into a 3 x 3 layer between two clears to transparent black: between lock and unlock, by a
    // clear of a part, and into caller memory under a wrapped layer, which may change at any time.
    struct Case {
        const char *name;
        bool wrapped;
        std::function<void(zebImage *)> write;
    };
    const Case cases[] = {
        {"locked", false,
         [](zebImage *layer) {
             zebSDLLockTexture(layer);
             at(layer, 2, 2) = 0x00020304;
             zebSDLUnlockTexture(layer);
         }},
        {"part cleared", false,
         [](zebImage *) {
             zebSDLSetClipRect(1, 0, 2, 2);
             zebSDLClearColor(0x00ffffff);
             zebSDLClear();
             zebSDLSetClipRect(0, 0, 3, 3);
         }},
        {"caller memory", true, [](zebImage *layer) { at(layer, 0, 1) = 0x00020304; }},
    };
    for (const Case &c : cases) {
        std::vector<uint32_t> memory(9, 0x80102030);
        zebImage *layer = c.wrapped
                              ? zebSDLCreateTextureFrom(memory.data(), 3, 3, 32, 12, 0xff0000, 0xff00, 0xff, 0xff000000)
                              : filled(3, 3, 0x80102030);
        ASSERT_NE(layer, nullptr);
        zebSDLSetRenderTarget(layer);
        zebSDLClearColor(0);
        zebSDLClear();
        c.write(layer);
        zebSDLClearColor(0);
        zebSDLClear();
        zebSDLSetRenderTarget(nullptr);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(read(layer, x, y), 0u) << c.name << " at " << x << "," << y;
        release({layer});
    }
}

// A fresh layer is known to hold zero bytes until something is drawn or written into it; whatever
// it was, a clear to transparent black zeroes it again.
TEST_F(ZebDerivedForms, AFreshLayerDrawnIntoIsZeroAgainOnceCleared) {
    const struct {
        const char *name;
        std::function<void(zebImage *)> write;
    } cases[] = {
        {"nothing", [](zebImage *) {}},
        {"a translucent fill", [](zebImage *) { drawFill(0, 0, 2, 2, 0x40302010); }},
        {"an opaque fill", [](zebImage *) { drawFill(1, 1, 3, 3, 0x102030ff); }},
        {"a translucent fill written back",
         [](zebImage *layer) {
             drawFill(0, 1, 3, 2, 0x80808080);
             zebImageData::of(layer)->releaseForm();
         }},
        {"locked",
         [](zebImage *layer) {
             zebSDLLockTexture(layer);
             at(layer, 1, 2) = 0x00010101;
             zebSDLUnlockTexture(layer);
         }},
    };
    for (const auto &c : cases) {
        zebImage *layer = zebImageCreate(3, 3);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(zebImageData::of(layer)->straightNonzero().empty()) << c.name;
        zebSDLSetRenderTarget(layer);
        c.write(layer);
        zebSDLClearColor(0);
        zebSDLClear();
        zebSDLSetRenderTarget(nullptr);
        zebImageData::of(layer)->releaseForm();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(at(layer, x, y), 0u) << c.name << " at " << x << "," << y;
        release({layer});
    }
}

// A layer readied ahead of the frame that first draws into it holds a form already, every page of
// it written, and draws as a fresh layer does; an image with pixels of its own (or one whose zero
// bytes are not transparent black) is left as it was.
TEST_F(ZebDerivedForms, AFreshLayerReadiedAheadHasItsFormWrittenAndDrawsAsAFreshOne) {
    constexpr int kSide = 256;  // a form mapped from the system, page by page
    const struct {
        const char *name;
        std::function<zebImage *()> make;
        bool readied;
    } cases[] = {
        {"a fresh layer", [] { return zebImageCreate(kSide, kSide); }, true},
        {"a layer with pixels", [] { return filled(kSide, kSide, 0x80102030); }, false},
        {"a layer drawn into",
         [] {
             zebImage *layer = zebImageCreate(kSide, kSide);
             zebSDLSetRenderTarget(layer);
             drawFill(0, 0, 3, 3, 0x40302010);
             zebSDLSetRenderTarget(nullptr);
             return layer;
         },
         false},
        {"zero bytes that are opaque black",
         [] { return zebSDLCreateTexture(kSide, kSide, 32, 0xff0000, 0xff00, 0xff, 0); }, false},
    };
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    // Cleared and drawn into as a dialog's capture is.
    auto capture = [](zebImage *layer) {
        zebSDLSetRenderTarget(layer);
        zebSDLClearColor(0);
        zebSDLClear();
        drawFill(8, 8, 200, 120, 0x80ff4020);
        zebSDLSetRenderTarget(nullptr);
    };
    for (const auto &c : cases) {
        // The image readied and the same made without.
        zebImage *image = c.make(), *same = c.make();
        ASSERT_NE(image, nullptr);
        const bool hadForm = derived(image);
        zebSDLPrepareRenderTarget(image);
        EXPECT_EQ(derived(image), c.readied || hadForm) << c.name;
        if (c.readied) {
            EXPECT_TRUE(zebImageData::of(image)->blank()) << c.name << ": the first clear need not write it";
            pixman_image_t *form = zebImageData::of(image)->source();
            const size_t pages = (formBytes(image) + page - 1) / page;
            std::vector<unsigned char> resident(pages);
            ASSERT_EQ(mincore(pixman_image_get_data(form), formBytes(image), resident.data()), 0);
            EXPECT_EQ(std::count(resident.begin(), resident.end(), 0), 0) << c.name << ": every page written";
        }
        // What it holds, and what a capture draws into it.
        for (bool captured : {false, true}) {
            if (captured) capture(image), capture(same);
            read(image, 0, 0);
            read(same, 0, 0);
            expectSamePixels(image, same);
        }
        release({image, same});
    }
}

}  // namespace
