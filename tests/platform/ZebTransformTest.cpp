// Rotated and scaled copies: their size, the direction of turning, exact
// quarter turns, the one copy of their pixels that they keep, and refusal of
// scales and angles that make no image.
#include "ZebImageTestKit.h"

#include "zebImageData.h"
#include "zebPremultiply.h"
#include "zebTransform.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace zebTestKit;

namespace {

struct SizeCase {
    int w, h;
    double degrees, scaleX, scaleY;
    int expectedW, expectedH;
};

TEST(ZebTransform, CopyIsTheBoundingBoxRoundedUp) {
    const SizeCase cases[] = {
        {10, 20, 0, 1, 1, 10, 20},    {10, 20, 90, 1, 1, 20, 10},  {10, 20, -90, 1, 1, 20, 10},
        {10, 20, 180, 1, 1, 10, 20},  {10, 20, 270, 1, 1, 20, 10}, {10, 20, 450, 1, 1, 20, 10},
        {10, 10, 45, 1, 1, 15, 15},   {10, 20, 0, 2, 0.5, 20, 10}, {10, 20, 90, 2, 0.5, 10, 20},
        {3, 3, 0, 0.1, 0.1, 1, 1},    {7, 5, 0, 1.5, 1.5, 11, 8},  {10, 20, 360, 1, 1, 10, 20},
        {100, 50, 30, 1, 1, 112, 94},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.degrees << " by " << c.scaleX << ","
                                        << c.scaleY);
        zebImage *source = filled(c.w, c.h, 0xffff0000);
        zebImage *copy = zebSDLTransformTexture(source, c.degrees, c.scaleX, c.scaleY, 1);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->w, c.expectedW);
        EXPECT_EQ(copy->h, c.expectedH);
        EXPECT_EQ(copy->refcount, 0);
        EXPECT_EQ(copy->format.amask, 0xff000000u);
        release({source, copy});
    }
}

// Every turned copy of a source at one scale asks for the same room, and fits in it at any
// angle; a plain scale asks for none.
TEST(ZebTransform, TurnedCopiesOfASourceAskForOneRoomTheyAllFitIn) {
    const struct {
        int w, h;
        double scale;
    } sources[] = {{210, 210, 1}, {210, 210, 0.4}, {100, 50, 1}, {7, 301, 1.5}, {1, 1, 1}};
    for (const auto &source : sources) {
        SCOPED_TRACE(testing::Message() << source.w << "x" << source.h << " by " << source.scale);
        zebTransform::Plan plain{};
        ASSERT_TRUE(zebTransform::plan(source.w, source.h, {0, source.scale, source.scale, true}, plain));
        EXPECT_EQ(plain.room, 0u);
        size_t room = 0;
        for (double degrees = -720; degrees <= 720; degrees += 0.25) {
            if (std::fmod(degrees, 360) == 0) continue;
            zebTransform::Plan plan{};
            ASSERT_TRUE(zebTransform::plan(source.w, source.h, {degrees, source.scale, source.scale, true}, plan));
            if (!room) room = plan.room;
            ASSERT_EQ(plan.room, room) << degrees;
            ASSERT_LE(size_t(plan.w) * size_t(plan.h) * 4, room) << degrees;
        }
    }
}

TEST(ZebTransform, RotateAndScaleAreTransformsWithOneSideFixed) {
    zebImage *source = filled(10, 20, 0xffff0000);
    zebImage *turned = zebSDLRotateTexture(source, 90, 1);
    zebImage *scaled = zebSDLScaleTexture(source, 3, 2, 1);
    ASSERT_NE(turned, nullptr);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ((std::pair{turned->w, turned->h}), (std::pair{20, 10}));
    EXPECT_EQ((std::pair{scaled->w, scaled->h}), (std::pair{30, 40}));
    release({source, turned, scaled});
}

TEST(ZebTransform, PositiveAnglesTurnCounterClockwiseAndQuarterTurnsAreExact) {
    // Red on the left, blue on the right: a quarter turn counter-clockwise
    // puts blue on top.
    zebImage *source = zebImageCreate(2, 1);
    zebSDLLockTexture(source);
    at(source, 0, 0) = 0xffff0000;
    at(source, 1, 0) = 0x800000ff;
    zebSDLUnlockTexture(source);
    zebImage *copy = zebSDLRotateTexture(source, 90, 1);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ((std::pair{copy->w, copy->h}), (std::pair{1, 2}));
    EXPECT_EQ(at(copy, 0, 0), 0x800000ffu);
    EXPECT_EQ(at(copy, 0, 1), 0xffff0000u);
    zebImage *back = zebSDLRotateTexture(source, -90, 0);
    EXPECT_EQ(at(back, 0, 0), 0xffff0000u);
    EXPECT_EQ(at(back, 0, 1), 0x800000ffu);
    release({source, copy, back});
}

TEST(ZebTransform, SmoothScalingKeepsOpaqueEdgesOpaque) {
    zebImage *source = filled(4, 4, 0xff20c040);
    zebImage *copy = zebSDLScaleTexture(source, 2.5, 2.5, 1);
    ASSERT_NE(copy, nullptr);
    for (int y = 0; y < copy->h; ++y)
        for (int x = 0; x < copy->w; ++x) ASSERT_EQ(at(copy, x, y), 0xff20c040u) << x << "," << y;
    release({source, copy});
}

// What pixman's bilinear filter makes of the image's premultiplied pixels, edges padded, for a
// copy of the given size scaled about the centres, made straight again.
std::vector<uint32_t> pixmanScaled(zebImage *source, double scaleX, double scaleY, int w, int h) {
    std::vector<uint32_t> from(size_t(source->w) * size_t(source->h)), into(size_t(w) * size_t(h));
    for (int y = 0; y < source->h; ++y)
        for (int x = 0; x < source->w; ++x)
            from[size_t(y) * size_t(source->w) + size_t(x)] = zebPremultiply::toPremultiplied(at(source, x, y));
    pixman_image_t *fromImage =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, source->w, source->h, from.data(), source->w * 4);
    pixman_image_t *intoImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, into.data(), w * 4);
    pixman_f_transform_t back;
    pixman_f_transform_init_identity(&back);
    back.m[0][0] = 1 / scaleX;
    back.m[0][2] = source->w / 2.0 - w / 2.0 / scaleX;
    back.m[1][1] = 1 / scaleY;
    back.m[1][2] = source->h / 2.0 - h / 2.0 / scaleY;
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &back);
    pixman_image_set_transform(fromImage, &fixed);
    pixman_image_set_filter(fromImage, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(fromImage, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, fromImage, nullptr, intoImage, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(fromImage);
    pixman_image_unref(intoImage);
    for (uint32_t &pixel : into) pixel = zebPremultiply::toStraight(pixel);
    return into;
}

// Smooth scales without a turn, up and down, by whole and broken factors, from one pixel and
// from the dialog frame's middle tile to its panels, to and from sides too long for pixman to
// draw, over opaque, translucent and transparent pixels: each copy pixel is what pixman's
// bilinear sampling gives.
TEST(ZebTransform, SmoothPlainScalesSampleAsPixmansBilinearFilter) {
    const struct {
        int w, h;
        double scaleX, scaleY;
    } cases[] = {
        {32, 32, 455.0 / 32, 231.0 / 32},
        {32, 32, 615.0 / 32, 311.0 / 32},
        {32, 32, 1, 1},
        {7, 5, 1.5, 1.5},
        {16, 12, 0.5, 0.3},
        {9, 13, 3, 2},
        {1, 1, 40, 3},
        {5, 3, 1, 7.25},
        {40, 30, 0.9, 1.1},
        {3, 17, 0.05, 0.4},
        {1, 1, 32767, 1},
        {32767, 1, 0.5, 1},
    };
    uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " by " << c.scaleX << "," << c.scaleY);
        zebImage *source = zebImageCreate(c.w, c.h);
        zebSDLLockTexture(source);
        const uint32_t alphas[] = {0xff, 0xff, 0x80, 0x01, 0x00, 0xfe, 0x3c};
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                at(source, x, y) = alphas[next() >> 29 < 7 ? next() % 7 : 0] << 24 | (next() & 0xffffff);
        zebSDLUnlockTexture(source);
        zebImage *copy = zebSDLScaleTexture(source, c.scaleX, c.scaleY, 1);
        ASSERT_NE(copy, nullptr);
        const std::vector<uint32_t> expected = pixmanScaled(source, c.scaleX, c.scaleY, copy->w, copy->h);
        for (int y = 0; y < copy->h; ++y)
            for (int x = 0; x < copy->w; ++x)
                ASSERT_EQ(at(copy, x, y), expected[size_t(y) * size_t(copy->w) + size_t(x)]) << x << "," << y;
        release({source, copy});
    }
}

TEST(ZebTransform, TurnedCopiesAreTransparentOutsideTheSource) {
    zebImage *source = filled(20, 20, 0xffffffff);
    zebImage *copy = zebSDLRotateTexture(source, 45, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(at(copy, 0, 0) >> 24, 0u);
    EXPECT_EQ(at(copy, copy->w / 2, copy->h / 2), 0xffffffffu);
    release({source, copy});
}

// A turned copy's translucent edges are kept straight, as its only pixels: making it and drawing
// it unscaled derive no premultiplied form, and drawn over nothing it reads back as it stands.
TEST(ZebTransform, TurnedCopiesKeepOnlyTheirStraightPixelsAndDrawFromThem) {
    zebImage *source = filled(24, 16, 0xff20c040);
    const size_t before = zebImageData::derivedBytes();
    zebImage *copy = zebSDLRotateTexture(source, 30, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(zebImageData::derivedBytes(), before);
    int translucent = 0;
    for (int y = 0; y < copy->h; ++y)
        for (int x = 0; x < copy->w; ++x) translucent += (at(copy, x, y) >> 24) % 255 != 0;
    EXPECT_GT(translucent, 0) << "a turn at 30 degrees leaves soft edges";
    zebImage *target = zebImageCreate(copy->w, copy->h);
    zebSDLSetRenderTarget(target);
    zebGeometry g = zebQuad(0, 0, float(copy->w), float(copy->h), 0xff, 0, 0, float(copy->w), float(copy->h));
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(copy);
    zebSDLDrawGeometry(&g);
    EXPECT_EQ(zebImageData::derivedBytes(), before + size_t(target->w) * size_t(target->h) * 4)
        << "only the target holds a form";
    for (int y = 0; y < copy->h; ++y)
        for (int x = 0; x < copy->w; ++x) ASSERT_EQ(read(target, x, y), at(copy, x, y)) << x << "," << y;
    zebRendererShutdown();
    release({source, copy, target});
}

TEST(ZebTransform, RefusesWhatMakesNoImage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    zebImage *source = filled(4, 4, 0xffffffff);
    const double bad[][3] = {
        {0, 0, 1}, {0, 1, 0}, {0, -1, 1}, {0, nan, 1}, {0, inf, 1}, {nan, 1, 1}, {inf, 1, 1}, {0, 1e6, 1e6},
    };
    for (const auto &b : bad)
        EXPECT_EQ(zebSDLTransformTexture(source, b[0], b[1], b[2], 1), nullptr) << b[0] << " " << b[1] << " " << b[2];
    EXPECT_EQ(zebSDLRotateTexture(nullptr, 90, 1), nullptr);
    EXPECT_EQ(zebSDLScaleTexture(nullptr, 2, 2, 1), nullptr);
    release({source});
}

}  // namespace
