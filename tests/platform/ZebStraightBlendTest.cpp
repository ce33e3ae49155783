// Straight translucent pixels drawn as they stand must give, bit for bit, what premultiplying them
// first and compositing with pixman gives: on a table of edge values, for every alpha and channel
// value against the arithmetic done one pixel at a time, and through the renderer against an
// image drawn from a premultiplied form.
#include "ZebImageTestKit.h"

#include "zebImageData.h"
#include "zebPremultiply.h"
#include "zebStraightBlend.h"

#include <pixman.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace zebTestKit;

namespace {

// What pixman makes of the premultiplied row over (or replacing) `target`.
std::vector<uint32_t> byPixman(const std::vector<uint32_t> &straight, std::vector<uint32_t> target, uint8_t alpha,
                               bool blend) {
    std::vector<uint32_t> premultiplied;
    for (uint32_t s : straight) premultiplied.push_back(zebPremultiply::toPremultiplied(s));
    const int n = int(straight.size());
    pixman_image_t *from = pixman_image_create_bits(PIXMAN_a8r8g8b8, n, 1, premultiplied.data(), n * 4);
    pixman_image_t *to = pixman_image_create_bits(PIXMAN_a8r8g8b8, n, 1, target.data(), n * 4);
    pixman_color_t strength{0, 0, 0, uint16_t(alpha * 257)};
    pixman_image_t *mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&strength);
    pixman_image_composite32(blend ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, from, mask, to, 0, 0, 0, 0, 0, 0, n, 1);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(to);
    pixman_image_unref(from);
    return target;
}

TEST(ZebStraightBlend, EveryEdgeValueMatchesPremultiplyingFirst) {
    const uint32_t alphas[] = {0, 1, 2, 127, 128, 254, 255};
    const uint32_t channels[] = {0, 1, 127, 128, 254, 255};
    std::vector<uint32_t> straight;
    for (uint32_t a : alphas)
        for (uint32_t r : channels)
            for (uint32_t g : channels) straight.push_back(a << 24 | r << 16 | g << 8 | (r ^ g));
    straight.push_back(0x80ff00ff);
    // Below: opaque, translucent and transparent premultiplied targets, and one whose colour
    // exceeds its alpha.
    const uint32_t belows[] = {0xff000000, 0xffffffff, 0xff7f8001, 0x80402010, 0x01010000, 0, 0x10ffffff};
    // Drawn four at a time: rows with every count of pixels left over, and runs of four
    // transparent and four opaque pixels.
    ASSERT_EQ(straight.size() % 4, 1u);
    for (size_t drop : {0, 1, 2, 3}) {
        straight.resize(straight.size() - drop);
        for (uint32_t below : belows)
            for (int strength : {0, 1, 128, 254, 255})
                for (bool blend : {true, false}) {
                    SCOPED_TRACE(testing::Message()
                                 << std::hex << below << " strength " << strength << " blend " << blend);
                    std::vector<uint32_t> target(straight.size(), below);
                    const auto expected = byPixman(straight, target, uint8_t(strength), blend);
                    zebStraightBlend::row(target.data(), straight.data(), int64_t(target.size()), uint8_t(strength),
                                          blend);
                    ASSERT_EQ(target, expected);
                }
    }
}

// One pixel as the compositor's arithmetic takes it, channel by channel: premultiplied, scaled
// by the strength, then added to the target scaled by the inverse of its alpha (the sum never
// exceeds 255).
uint32_t stepByStep(uint32_t straight, uint32_t target, uint8_t alpha, bool blend) {
    auto channels = [](auto channel) {
        uint32_t pixel = 0;
        for (int shift : {0, 8, 16, 24}) pixel |= channel(shift) << shift;
        return pixel;
    };
    const uint32_t premultiplied = zebPremultiply::toPremultiplied(straight);
    const uint32_t pixel =
        channels([&](int shift) { return zebPremultiply::scale(premultiplied >> shift & 255, alpha); });
    if (!blend) return pixel;
    return channels([&](int shift) {
        return (pixel >> shift & 255) + zebPremultiply::scale(target >> shift & 255, 255 - (pixel >> 24));
    });
}

// Every alpha with every channel value, laid out two ways: the alpha changing from pixel to
// pixel, and held for runs of 256 (whole runs transparent and opaque among them). Drawn as one
// row one pixel short of the buffer, which ends with pixels left over from the widest steps,
// and as rows of seven, too short for the widest steps; the pixels past the rows stay as they were.
TEST(ZebStraightBlend, EveryAlphaAndChannelMatchesTheArithmeticOfOnePixel) {
    auto straightPixel = [](uint32_t a, uint32_t c) { return a << 24 | c << 16 | (255 - c) << 8 | (c ^ 0xa5); };
    std::vector<uint32_t> alphaChanging, alphaHeld;
    for (uint32_t i = 0; i < 65536; ++i) {
        alphaChanging.push_back(straightPixel(i & 255, i >> 8));
        alphaHeld.push_back(straightPixel(i >> 8, i & 255));
    }
    const uint32_t belows[] = {0xff000000, 0xffffffff, 0xff7f8001, 0x80402010, 0x01010000, 0, 0x10ffffff};
    for (const std::vector<uint32_t> *straight : {&alphaChanging, &alphaHeld})
        for (uint32_t below : belows)
            for (int strength : {0, 1, 2, 127, 128, 200, 254, 255})
                for (bool blend : {true, false})
                    for (int64_t rowLength : {int64_t(straight->size()) - 1, int64_t(7)}) {
                        std::vector<uint32_t> target(straight->size(), below), expected = target;
                        const int64_t rows = (int64_t(target.size()) - 1) / rowLength;
                        for (int64_t i = 0; i < rows * rowLength; ++i)
                            expected[size_t(i)] = stepByStep((*straight)[size_t(i)], below, uint8_t(strength), blend);
                        for (int64_t i = 0; i < rows * rowLength; i += rowLength)
                            zebStraightBlend::row(target.data() + i, straight->data() + i, rowLength, uint8_t(strength),
                                                  blend);
                        const auto wrong = std::mismatch(target.begin(), target.end(), expected.begin());
                        ASSERT_TRUE(wrong.first == target.end())
                            << std::hex << "pixel " << (*straight)[size_t(wrong.first - target.begin())] << " over "
                            << below << " strength " << std::dec << strength << " blend " << blend << " rows of "
                            << rowLength << std::hex << " gives " << *wrong.first << ", not " << *wrong.second;
                    }
}

// Random straight pixels, mostly translucent, with runs of transparent and opaque ones.
std::vector<uint32_t> randomPixels(std::mt19937 &random, size_t count) {
    std::vector<uint32_t> pixels(count);
    for (uint32_t &p : pixels) {
        uint32_t kind = random() % 4;
        p = random();
        if (kind == 0) p &= 0x00ffffff;
        if (kind == 1) p |= 0xff000000;
    }
    return pixels;
}

// Draws part of `source` onto a copy of `below` at strength `alpha`, blended or not, and reads the result.
std::vector<uint32_t> drawn(zebImage *source, const std::vector<uint32_t> &below, int w, int h, uint8_t alpha,
                            bool blend) {
    zebImage *target = zebImageCreate(w, h);
    zebSDLLockTexture(target);
    for (int i = 0; i < w * h; ++i) at(target, i % w, i / w) = below[size_t(i)];
    zebSDLUnlockTexture(target);
    zebSDLSetRenderTarget(target);
    zebSDLEnable(zebOptTexture);
    blend ? zebSDLEnable(zebOptBlend) : zebSDLDisable(zebOptBlend);
    zebSDLBindTexture(source);
    // Source (3, 2)..(w - 2, h - 1) onto (1, 4): clipped by both images.
    zebGeometry quad = zebQuad(1, 4, float(w - 4), float(h + 1), alpha, 3, 2, float(w - 2), float(h - 1));
    zebSDLDrawGeometry(&quad);
    zebSDLBindTexture(nullptr);
    zebSDLEnable(zebOptBlend);
    zebSDLSetRenderTarget(nullptr);
    std::vector<uint32_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.push_back(read(target, i % w, i / w));
    release({target});
    zebRendererShutdown();
    return pixels;
}

TEST(ZebStraightBlend, RandomImagesDrawAsFromTheirPremultipliedForm) {
    std::mt19937 random(30);
    const int w = 37, h = 23;
    for (int round = 0; round < 4; ++round) {
        std::vector<uint32_t> pixels = randomPixels(random, size_t(w * h));
        const std::vector<uint32_t> below = randomPixels(random, size_t(w * h));
        // The image's own pixels are drawn as they stand; one over caller memory, from a form.
        zebImage *own = zebImageCreate(w, h);
        zebSDLLockTexture(own);
        for (int i = 0; i < w * h; ++i) at(own, i % w, i / w) = pixels[size_t(i)];
        zebSDLUnlockTexture(own);
        zebImage *wrapped = zebSDLCreateTextureFrom(pixels.data(), w, h, 32, w * 4, 0xff0000, 0xff00, 0xff, 0xff000000);
        for (int strength : {255, 200, 1})
            for (bool blend : {true, false}) {
                SCOPED_TRACE(testing::Message() << "round " << round << " strength " << strength << " blend " << blend);
                const auto expected = drawn(wrapped, below, w, h, uint8_t(strength), blend);
                ASSERT_TRUE(zebImageData::of(wrapped)->derived());
                ASSERT_EQ(drawn(own, below, w, h, uint8_t(strength), blend), expected);
                EXPECT_FALSE(zebImageData::of(own)->derived()) << "drawn without a copy";
            }
        release({own, wrapped});
    }
}

}  // namespace
