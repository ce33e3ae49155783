// Copies made ahead on the worker thread: the same pixels as the copies made when asked, handed
// over only for exactly the request they were made for and only while the image is unchanged,
// one per image and a few images at most.
#include "ZebImageTestKit.h"

#include "zebImageData.h"
#include "zebTransformAhead.h"

#include <vector>

using namespace zebTestKit;

namespace {

zebTransformAhead &ahead() { return zebTransformAhead::instance(); }

// Every channel and alpha varying over the image, transparent and opaque pixels among them.
zebImage *patterned(int w, int h) {
    zebImage *image = zebImageCreate(w, h);
    zebSDLLockTexture(image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t alpha = (x * 37 + y * 11) % 5 == 0 ? 0 : (x + y) % 7 == 0 ? 255 : (x * 29 + y * 53) % 256;
            at(image, x, y) =
                alpha << 24 | uint32_t(x * 13 % 256) << 16 | uint32_t(y * 7 % 256) << 8 | uint32_t((x ^ y) * 5 % 256);
        }
    zebSDLUnlockTexture(image);
    return image;
}

// The same pattern in an image of another layout: 32 bits with red and blue swapped, or 24 bits
// without alpha.
zebImage *patternedAs(int w, int h, int32_t depth, uint32_t rmask, uint32_t bmask, uint32_t amask) {
    zebImage *image = zebSDLCreateTexture(w, h, depth, rmask, 0xff00, bmask, amask);
    zebSDLLockTexture(image);
    auto *bytes = static_cast<uint8_t *>(image->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * depth / 8; ++x) bytes[y * image->pitch + x] = uint8_t(x * 31 + y * 17 + (x * y) % 7);
    zebSDLUnlockTexture(image);
    return image;
}

TEST(ZebTransformAhead, SourcesOfOtherLayoutsGiveTheCopiesMadeWhenAsked) {
    const struct {
        int32_t depth;
        uint32_t rmask, bmask, amask;
    } layouts[] = {{32, 0xff, 0xff0000, 0xff000000}, {24, 0xff0000, 0xff, 0}};
    const zebTransform::Request request{23.5, 0.9, 0.9, true};
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.depth);
        zebImage *source = patternedAs(30, 22, l.depth, l.rmask, l.bmask, l.amask);
        zebImage *now = zebTransform::make(source, request);
        ahead().prepare(source, request);
        zebImage *made = ahead().take(source, request);
        expectSamePixels(made, now);
        release({source, now, made});
    }
}

TEST(ZebTransformAhead, CopiesMadeAheadAreTheCopiesMadeWhenAsked) {
    const struct {
        int w, h;
        zebTransform::Request request;
    } cases[] = {
        {40, 30, {-12.5, 1, 1, true}},      {40, 30, {3.3000000715255737, 1, 1, true}},
        {33, 47, {87.14, 1, 1, true}},      {33, 47, {90, 1, 1, true}},
        {33, 47, {270, 1, 1, false}},       {50, 50, {45, 0.62, 0.62, true}},
        {50, 50, {200.75, 1.3, 0.8, true}}, {21, 17, {0, 2.5, 2.5, true}},
        {21, 17, {0, 0.35, 0.7, false}},    {64, 64, {359.9, 1, 1, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.request.degrees << " by "
                                        << c.request.scaleX << "," << c.request.scaleY);
        zebImage *source = patterned(c.w, c.h);
        zebImage *now = zebTransform::make(source, c.request);
        ahead().prepare(source, c.request);
        zebImage *made = ahead().take(source, c.request);
        expectSamePixels(made, now);
        EXPECT_FALSE(zebImageData::of(made)->derived());
        release({source, now, made});
    }
}

// What happens to the image or the request between the preparation and the asking.
TEST(ZebTransformAhead, OnlyTheRequestMadeAheadOfTheUnchangedImageIsHandedOver) {
    const zebTransform::Request prepared{30, 1, 1, true};
    const struct {
        const char *what;
        zebTransform::Request asked;
        void (*meanwhile)(zebImage *);
        bool handedOver;
    } cases[] = {
        {"the same request", prepared, [](zebImage *) {}, true},
        {"another angle", {30.5, 1, 1, true}, [](zebImage *) {}, false},
        {"another scale", {30, 1, 1.01, true}, [](zebImage *) {}, false},
        {"nearest pixels", {30, 1, 1, false}, [](zebImage *) {}, false},
        {"a pixel written", prepared,
         [](zebImage *image) {
             zebSDLLockTexture(image);
             at(image, 3, 4) ^= 0x00010000;
             zebSDLUnlockTexture(image);
         },
         false},
        {"a pixel written back as it was", prepared,
         [](zebImage *image) {
             zebSDLLockTexture(image);
             zebSDLUnlockTexture(image);
         },
         true},
        {"drawn into", prepared,
         [](zebImage *image) {
             zebSDLSetRenderTarget(image);
             drawFill(2, 2, 5, 5, 0x80402010);
             zebSDLSetRenderTarget(nullptr);
         },
         false},
        {"prepared again for another angle", prepared,
         [](zebImage *image) {
             ahead().prepare(image, {31, 1, 1, true});
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zebImage *source = patterned(24, 20);
        ahead().prepare(source, prepared);
        c.meanwhile(source);
        zebImage *made = ahead().take(source, c.asked);
        EXPECT_EQ(made != nullptr, c.handedOver);
        EXPECT_EQ(ahead().pending(), 0u) << "asked once, the copy ahead is gone";
        zebImage *now = zebTransform::make(source, c.asked);
        if (made) expectSamePixels(made, now);
        release({source, made, now});
    }
    zebRendererShutdown();
}

TEST(ZebTransformAhead, EachImageKeepsItsLastCopyAndAFewImagesTogether) {
    std::vector<zebImage *> images;
    for (size_t i = 0; i < zebTransformAhead::mostImages + 2; ++i) images.push_back(patterned(16, 16));
    for (double degrees : {10.0, 20.0, 30.0}) ahead().prepare(images[0], {degrees, 1, 1, true});
    EXPECT_EQ(ahead().pending(), 1u);
    EXPECT_EQ(ahead().take(images[0], {20.0, 1, 1, true}), nullptr) << "replaced by the last";
    for (zebImage *image : images) ahead().prepare(image, {10, 1, 1, true});
    EXPECT_EQ(ahead().pending(), zebTransformAhead::mostImages);
    EXPECT_EQ(ahead().take(images[0], {10, 1, 1, true}), nullptr) << "the oldest went";
    zebImage *last = ahead().take(images.back(), {10, 1, 1, true});
    EXPECT_NE(last, nullptr);
    release({images[images.size() - 2]});
    images[images.size() - 2] = nullptr;
    EXPECT_EQ(ahead().pending(), zebTransformAhead::mostImages - 2) << "a freed image's copy goes with it";
    for (zebImage *image : images) ahead().forget(image);
    EXPECT_EQ(ahead().pending(), 0u);
    for (zebImage *image : images) release({image});
    release({last});
}

// Nothing is kept ahead for what the transform refuses, for unknown images or for images whose
// drawing lives in a form of their own.
TEST(ZebTransformAhead, NothingIsMadeAheadForWhatMakesNoCopyOfTheStraightPixels) {
    zebImage *source = patterned(8, 8);
    ahead().prepare(source, {0, 0, 1, true});
    ahead().prepare(nullptr, {10, 1, 1, true});
    EXPECT_EQ(ahead().pending(), 0u);
    zebSDLSetRenderTarget(source);
    drawFill(0, 0, 3, 3, 0x80402010);
    zebSDLSetRenderTarget(nullptr);
    ahead().prepare(source, {10, 1, 1, true});
    EXPECT_EQ(ahead().pending(), 0u);
    zebRendererShutdown();
    release({source});
}

// The turn of an animation: each frame's copy started while the previous one is used, as the
// main thread and the worker take turns (the threaded suite runs it under ThreadSanitizer).
TEST(ZebTransformAhead, FramesOfATurnEachTakeTheCopyStartedAtThePreviousOne) {
    zebImage *source = patterned(60, 40);
    zebImage *shown = nullptr;
    for (int frame = 1; frame <= 24; ++frame) {
        const zebTransform::Request request{frame * 3.75, 1, 1, true};
        zebImage *made = ahead().take(source, request);
        if (frame > 1) {
            EXPECT_NE(made, nullptr) << frame;
        }
        if (!made) made = zebTransform::make(source, request);
        release({shown});
        shown = made;
        ahead().prepare(source, {(frame + 1) * 3.75, 1, 1, true});
    }
    ahead().forget(source);
    release({source, shown});
}

// Stopped (its library going) with a copy still pending, it makes nothing ahead any more, and
// asking for the copy makes it when asked instead of waiting for a worker that has gone.
TEST(ZebTransformAhead, StoppedItHandsNothingOverAndMakesNothingAhead) {
    zebTransformAhead stopped;
    zebImage *source = patterned(32, 32);
    stopped.prepare(source, {15, 1, 1, true});
    stopped.stop();
    EXPECT_EQ(stopped.pending(), 0u);
    EXPECT_EQ(stopped.take(source, {15, 1, 1, true}), nullptr);
    stopped.prepare(source, {30, 1, 1, true});
    EXPECT_EQ(stopped.pending(), 0u);
    release({source});
}

}  // namespace
