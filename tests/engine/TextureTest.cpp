// Textures over the real platform library: pixel alpha over every depth, sizes and the
// reference count shared with the platform.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "xuiImage.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {
// These tests run textures and images on real platform images, with the library bound once before
// the suite and unbound after it. A texture wraps an image and shares its reference count, and
// answers alpha, size and pixel queries from it. An image node points at a texture and, while
// scaled, keeps a transformed copy that answers for its size. The cases build up state step by
// step, so the order of calls within a test matters.
class TextureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zebBind(); }
    static void TearDownTestSuite() { zebUnbind(); }
};

// The masks select channels within the pixel value read from the bytes; expected is the alpha
// widened to 8 bits.
struct PixelCase {
    const char *name;
    int32_t depth;
    uint32_t rmask, gmask, bmask, amask;
    std::vector<uint8_t> firstPixelBytes;  // little-endian bytes of pixel (0, 0)
    uint8_t expected;
};

TEST_F(TextureTest, AlphaOfAPixelAtEveryDepth) {
    // Narrow alpha is stretched to the full range: bytes 34 82 read as 0x8234, whose top four bits
    // are 8, and 8 * 17 = 136. One set bit becomes 255, as does a format with no alpha mask.
    const PixelCase cases[] = {
        {"8 bits, no alpha mask", 8, 0xE0, 0x1C, 0x03, 0, {0x12}, 255},
        {"8 bits, 4-bit alpha 15", 8, 0, 0, 0x0F, 0xF0, {0xF3}, 255},
        {"8 bits, 4-bit alpha 8", 8, 0, 0, 0x0F, 0xF0, {0x83}, 136},
        {"16 bits ARGB4444, alpha 8", 16, 0x0F00, 0x00F0, 0x000F, 0xF000, {0x34, 0x82}, 136},
        {"16 bits ARGB4444, alpha 0", 16, 0x0F00, 0x00F0, 0x000F, 0xF000, {0xFF, 0x0F}, 0},
        {"16 bits ARGB1555, alpha set", 16, 0x7C00, 0x03E0, 0x001F, 0x8000, {0x00, 0x80}, 255},
        {"24 bits, no alpha", 24, 0xFF0000, 0xFF00, 0xFF, 0, {1, 2, 3}, 255},
        {"24 bits, alpha in the third byte", 24, 0xFF, 0xFF00, 0, 0xFF0000, {0x11, 0x22, 0x80}, 0x80},
        {"32 bits ARGB", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, {1, 2, 3, 0x40}, 0x40},
    };
    for (const PixelCase &c : cases) {
        // With 24 bits a row is 3 * 3 + 1 = 10 bytes, so finding the second row from the width
        // alone would land one byte early.
        const int32_t w = 3, h = 2, bytesPerPixel = c.depth / 8, pitch = w * bytesPerPixel + 1;  // odd pitch on purpose
        std::vector<uint8_t> memory(size_t(pitch) * h, 0);
        std::memcpy(memory.data(), c.firstPixelBytes.data(), c.firstPixelBytes.size());
        // The last pixel repeats the first.
        std::memcpy(memory.data() + size_t(pitch) * (h - 1) + size_t(w - 1) * bytesPerPixel, c.firstPixelBytes.data(),
                    c.firstPixelBytes.size());
        zebImage *image = zebCreateTextureFrom(memory.data(), w, h, c.depth, pitch, c.rmask, c.gmask, c.bmask, c.amask);
        ASSERT_NE(image, nullptr) << c.name;
        {
            xuiTexture texture(image);
            EXPECT_EQ(texture.getPixel(0, 0), c.expected) << c.name;
            EXPECT_EQ(texture.getPixel(w - 1, h - 1), c.expected) << c.name;
            // The first column past the edge, then the first row past it, then a negative one:
            // outside the image alpha is 0, even where the format has no alpha and inside pixels
            // give 255.
            EXPECT_EQ(texture.getPixel(w, 0), 0) << c.name;
            EXPECT_EQ(texture.getPixel(0, h), 0) << c.name;
            EXPECT_EQ(texture.getPixel(-1, 0), 0) << c.name;
        }
    }
    xuiTexture none;
    EXPECT_EQ(none.getPixel(0, 0), 0);
}

TEST_F(TextureTest, CreateKeepsOrReplacesTheImage) {
    xuiTexture texture;
    // A zero side on either axis makes no image.
    texture.create(16, 0);
    texture.create(0, 16);
    EXPECT_EQ(texture.image(), nullptr);
    texture.create(16, 8);
    zebImage *first = texture.image();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 8);
    texture.create(16, 8);
    EXPECT_EQ(texture.image(), first);
    // 32 x 4 has as many pixels as 16 x 8, so the sides must be compared, not the area.
    texture.create(32, 4);
    EXPECT_EQ(texture.width(), 32);
    EXPECT_EQ(texture.height(), 4);
}

TEST_F(TextureTest, TheLastHolderFreesASharedImage) {
    zebImage *image = zebCreateTexture(4, 4);
    ASSERT_NE(image, nullptr);
    auto *first = new xuiTexture(image);
    auto *second = new xuiTexture(image);
    // Two holders make 2, not 3: the first texture takes over the creator's reference and the
    // second adds its own.
    EXPECT_EQ(image->refcount, 2);
    delete first;
    EXPECT_EQ(image->refcount, 1);
    EXPECT_EQ(second->width(), 4);  // still alive
    delete second;                  // freed here (the leak checker sees it otherwise)
}

TEST_F(TextureTest, AlphaModes) {
    xuiTexture texture(zebCreateTexture(2, 2));
    ASSERT_NE(texture.image(), nullptr);
    // One texture runs through all the rows, so each starts from the alpha before it. Mode 1
    // clamps the value to 0..255, mode 0 gives 255 whatever the value, and mode 2 keeps the
    // current alpha, hence the second 77 ahead of it.
    const struct {
        int32_t value, mode;
        uint8_t expected;
    } cases[] = {{300, 1, 255}, {-5, 1, 0}, {77, 1, 77}, {12, 0, 255}, {77, 1, 77}, {12, 2, 77}};
    for (const auto &c : cases) {
        texture.setAlpha(c.value, c.mode);
        EXPECT_EQ(texture.alpha(), c.expected) << c.value << " mode " << c.mode;
    }
}
TEST_F(TextureTest, TheTransformedCopyFollowsScaleAndTexture) {
    xuiTexture small(zebCreateTexture(8, 4)), large(zebCreateTexture(16, 16));
    xuiImage image;
    image.setTexture(&small);
    image.setScale(2.0f, 2.0f);
    image.setRotation(0.0f);
    ASSERT_NE(image.transformed(), nullptr);
    EXPECT_EQ(image.textureWidth(), 16);
    EXPECT_EQ(image.textureHeight(), 8);
    // A new texture gets its own copy, not the old texture's.
    image.setTexture(&large);
    // The scale outlives the change of texture: 16 * 2 = 32.
    EXPECT_EQ(image.textureWidth(), 32);
    // Back to no transformation: the copy no longer answers sizes or hit tests.
    image.setScale(1.0f, 1.0f);
    image.setRotation(0.0f);
    EXPECT_EQ(image.transformed(), nullptr);
    EXPECT_EQ(image.textureWidth(), 16);
    const xuiImage copy(image);
    EXPECT_EQ(copy.transformed(), nullptr);
    image.setScale(0.5f, 0.5f);
    image.setRotation(0.0f);
    const xuiImage scaledCopy(image);
    ASSERT_NE(scaledCopy.transformed(), nullptr);
    // A copied image builds or holds its own transformed copy, so neither image depends on the
    // other's lifetime for it.
    EXPECT_NE(scaledCopy.transformed(), image.transformed());
    EXPECT_EQ(scaledCopy.textureWidth(), 8);
}
}  // namespace
