// Copies asked for again in a frame: the images over one picture's pixels that ask for the same
// copy each get an image of their own with the pixels a fresh copy has, and a kept copy serves
// only a source of the size and premultiplied pixels it was made from.
#include "ZebImageTestKit.h"

#include "zebImageData.h"
#include "zebTransform.h"
#include "zebTransformCache.h"

#include <algorithm>
#include <vector>

using namespace zebTestKit;

namespace {

zebTransformCache &cache() { return zebTransformCache::instance(); }

// A translucent picture, every channel varying, transparent pixels among them.
std::vector<uint32_t> picture(int w, int h) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t alpha = (x * 37 + y * 11) % 5 == 0 ? 0 : (x * 29 + y * 53) % 256;
            pixels[size_t(y) * size_t(w) + size_t(x)] =
                alpha << 24 | uint32_t(x * 13 % 256) << 16 | uint32_t(y * 7 % 256) << 8 | uint32_t((x ^ y) * 5 % 256);
        }
    return pixels;
}

// An image over the picture's memory, as a board's item is over its kind's picture.
zebImage *view(std::vector<uint32_t> &pixels, int w, int h, uint32_t rmask = 0xff0000, uint32_t bmask = 0xff) {
    return zebSDLCreateTextureFrom(pixels.data(), w, h, 32, w * 4, rmask, 0xff00, bmask, 0xff000000);
}

// The copy made without anything kept.
zebImage *fresh(zebImage *source, const zebTransform::Request &request) {
    cache().clear();
    return zebTransform::make(source, request);
}

TEST(ZebTransformCache, ImagesOverOnePictureAskingForOneCopyEachGetTheFreshCopy) {
    const zebTransform::Request requests[] = {
        {0, 0.62, 0.62, true}, {0, 0.35, 0.7, false}, {0, 1.5, 1.5, true}, {30, 0.8, 0.8, true}, {90, 1, 1, true}};
    for (const zebTransform::Request &request : requests) {
        SCOPED_TRACE(testing::Message() << request.degrees << " by " << request.scaleX << "," << request.scaleY);
        std::vector<uint32_t> pixels = picture(40, 30);
        std::vector<zebImage *> items, copies;
        for (int i = 0; i < 5; ++i) items.push_back(view(pixels, 40, 30));
        zebImage *expected = fresh(items[0], request);
        cache().clear();
        for (zebImage *item : items) copies.push_back(zebTransform::make(item, request));
        EXPECT_GT(cache().keptBytes(), 0u) << "asked for twice, the copy is kept";
        EXPECT_EQ(cache().served(), items.size() - 2) << "and serves every ask after";
        for (zebImage *copy : copies) {
            expectSamePixels(copy, expected);
            EXPECT_EQ(copy->refcount, 0);
        }
        // Each copy is an image of its own: its alpha and pixels are nobody else's.
        copies[1]->alpha = 7;
        at(copies[1], 0, 0) ^= 1;
        EXPECT_EQ(copies[2]->alpha, 255);
        EXPECT_EQ(at(copies[2], 0, 0), at(expected, 0, 0));
        for (zebImage *image : items) release({image});
        for (zebImage *image : copies) release({image});
        release({expected});
    }
    cache().clear();
}

// Two kinds of item shrinking together, their asks taking turns: each gets its own kind's copy.
TEST(ZebTransformCache, SourcesOfTwoPicturesTakingTurnsEachGetTheirOwnCopy) {
    const zebTransform::Request request{0, 0.75, 0.75, true};
    std::vector<uint32_t> first = picture(30, 30), second = picture(30, 30);
    for (uint32_t &pixel : second) pixel ^= 0x00ff0000;
    zebImage *sources[] = {view(first, 30, 30), view(second, 30, 30)};
    zebImage *expected[] = {fresh(sources[0], request), fresh(sources[1], request)};
    cache().clear();
    std::vector<zebImage *> made;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        zebImage *item = view(i % 2 ? second : first, 30, 30);
        made.push_back(zebTransform::make(item, request));
        expectSamePixels(made.back(), expected[i % 2]);
        release({item});
    }
    for (zebImage *image : made) release({image});
    release({sources[0], sources[1], expected[0], expected[1]});
    cache().clear();
}

// What the third image asking differs in from the two before it, or what happened to the pixels
// since they asked.
TEST(ZebTransformCache, AKeptCopyServesOnlyASourceOfTheSizeAndPixelsItWasMadeFrom) {
    constexpr int kW = 24, kH = 20;
    const zebTransform::Request request{0, 0.5, 0.5, true};
    const struct {
        const char *what;
        zebImage *(*third)(std::vector<uint32_t> &pixels, zebImage *asked);
        bool served;
    } cases[] = {
        {"the same pixels", [](std::vector<uint32_t> &pixels, zebImage *) { return view(pixels, kW, kH); }, true},
        {"the same pixels at a wider pitch",
         [](std::vector<uint32_t> &pixels, zebImage *) {
             constexpr int kPitch = kW + 3;
             static std::vector<uint32_t> wide;
             wide.assign(size_t(kPitch) * kH, 0x5a3c7e11);  // the columns past the picture's are noise
             for (int y = 0; y < kH; ++y) std::copy_n(pixels.begin() + y * kW, kW, wide.begin() + y * kPitch);
             return zebSDLCreateTextureFrom(wide.data(), kW, kH, 32, kPitch * 4, 0xff0000, 0xff00, 0xff, 0xff000000);
         },
         true},
        {"red and blue swapped",
         [](std::vector<uint32_t> &pixels, zebImage *) { return view(pixels, kW, kH, 0xff, 0xff0000); }, false},
        {"fewer rows", [](std::vector<uint32_t> &pixels, zebImage *) { return view(pixels, kW, kH - 3); }, false},
        {"fewer columns at the picture's pitch",
         [](std::vector<uint32_t> &pixels, zebImage *) {
             return zebSDLCreateTextureFrom(pixels.data(), kW / 2, kH, 32, kW * 4, 0xff0000, 0xff00, 0xff, 0xff000000);
         },
         false},
        {"a pixel of the picture written",
         [](std::vector<uint32_t> &pixels, zebImage *) {
             pixels[5 * kW + 6] ^= 0x00100000;
             return view(pixels, kW, kH);
         },
         false},
        {"written through an image that asked",
         [](std::vector<uint32_t> &pixels, zebImage *asked) {
             zebSDLLockTexture(asked);
             at(asked, 3, 4) ^= 0x30000000;
             zebSDLUnlockTexture(asked);
             return view(pixels, kW, kH);
         },
         false},
        {"drawn into",
         [](std::vector<uint32_t> &pixels, zebImage *) {
             zebImage *third = view(pixels, kW, kH);
             zebSDLSetRenderTarget(third);
             drawFill(2, 2, 9, 9, 0x80402010);
             zebSDLSetRenderTarget(nullptr);
             return third;
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> pixels = picture(kW, kH);
        zebImage *first = view(pixels, kW, kH), *second = view(pixels, kW, kH);
        cache().clear();
        zebImage *copies[] = {zebTransform::make(first, request), zebTransform::make(second, request)};
        zebImage *third = c.third(pixels, first);
        zebImage *made = zebTransform::make(third, request);
        EXPECT_EQ(cache().served(), c.served ? 1u : 0u);
        zebImage *expected = fresh(third, request);
        expectSamePixels(made, expected);
        release({first, second, third, copies[0], copies[1], made, expected});
    }
    zebRendererShutdown();
    cache().clear();
}

// A copy asked for once in a frame (a jigsaw piece's turn) is not kept, nor one that would pass
// the bytes or the number of copies kept.
TEST(ZebTransformCache, OnlyCopiesAskedForTwiceAndWithinTheBytesAreKept) {
    std::vector<uint32_t> small = picture(30, 30), large = picture(400, 400);
    zebImage *piece = view(small, 30, 30), *big = view(large, 400, 400), *other = view(large, 400, 400);
    cache().clear();
    std::vector<zebImage *> copies;
    for (double degrees : {5.0, 10.0, 15.0}) copies.push_back(zebTransform::make(piece, {degrees, 1, 1, true}));
    EXPECT_EQ(cache().keptBytes(), 0u);
    copies.push_back(zebTransform::make(big, {0, 2, 2, true}));
    copies.push_back(zebTransform::make(other, {0, 2, 2, true}));
    EXPECT_EQ(cache().keptBytes(), 0u);
    copies.push_back(zebTransform::make(big, {0, 0.5, 0.5, true}));
    copies.push_back(zebTransform::make(other, {0, 0.5, 0.5, true}));
    EXPECT_GT(cache().keptBytes(), 0u);
    EXPECT_LE(cache().keptBytes(), zebTransformCache::mostBytes);
    cache().clear();
    EXPECT_EQ(cache().keptBytes(), 0u);
    for (zebImage *image : copies) release({image});
    release({piece, big, other});
    // Kinds of 4 x 4 pixels halved: 64 bytes of snapshot and 16 of copy each.
    std::vector<std::vector<uint32_t>> kinds(zebTransformCache::mostCopies + 4, picture(4, 4));
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        kinds[kind][0] = 0xff000000 | uint32_t(kind);
        for (int ask = 0; ask < 2; ++ask) {
            zebImage *item = view(kinds[kind], 4, 4);
            release({zebTransform::make(item, {0, 0.5, 0.5, true}), item});
        }
    }
    EXPECT_EQ(cache().keptBytes(), zebTransformCache::mostCopies * 80);
    cache().clear();
}

}  // namespace
