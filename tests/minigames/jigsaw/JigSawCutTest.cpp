// Cutting a piece out of the picture through its mask: the picture's colour under a non-zero
// first mask byte with that byte as alpha, 0 under a zero byte, nothing written before the mask
// offsets or past the picture's last row, nothing read outside the picture; and pieces cut with
// masks that tile the picture rebuild it pixel for pixel.
#include <gtest/gtest.h>

#include "JigSawFixture.h"

namespace {

class JigSawCutTest : public JigSawFixture {
protected:
    // A 4 x 4 picture of distinct colours and a mask whose first byte is the pattern's.
    void SetUp() override {
        JigSawFixture::SetUp();
        paint(small, 4, 4,
              [](int32_t x, int32_t y) { return 0xff000000u | uint32_t(x * 40 + 10) << 16 | uint32_t(y * 50 + 5); });
        paint(mask4, 4, 4, [](int32_t x, int32_t y) {
            // Zero on the diagonal, whatever the other bytes; else a first byte of 17 x (x + 1).
            return x == y ? 0xffffff00u : uint32_t(17 * (x + 1)) * 0x01010101u;
        });
    }
    static uint8_t maskByte(int32_t x, int32_t y) { return x == y ? 0 : uint8_t(17 * (x + 1)); }
    // The expected piece pixel (red, green, blue, alpha in memory) under a mask byte.
    static uint32_t expected(uint32_t argb, uint8_t alpha) {
        if (alpha == 0) return 0;
        const uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
        return r | g << 8 | b << 16 | uint32_t(alpha) << 24;
    }
    xuiTexture small, mask4;
};

TEST_F(JigSawCutTest, EachPixelTakesThePictureUnderItsMaskByte) {
    qelJigSawGamePiece cut;
    cut.cutFromPicture(mask4, small, {0, 0}, {0, 0});
    ASSERT_TRUE(cut.texture());
    ASSERT_EQ(cut.texture()->width(), 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(pixelOf(*cut.texture(), x, y), expected(pixelOf(small, x, y), maskByte(x, y))) << x << "," << y;
}

TEST_F(JigSawCutTest, OffsetsAndThePicturesEdgesBoundWhatIsWritten) {
    struct Case {
        const char *name;
        xuiPoint source, maskOffset;
        // The first written column and row, and the rows written.
        int32_t column, row, rows;
    };
    const Case cases[] = {
        {"mask offset 3 columns", {0, 0}, {3, 0}, 3, 0, 4},
        {"mask offset 2 rows", {0, 0}, {0, 2}, 0, 2, 2},
        {"source reaching below the picture", {0, 2}, {0, 0}, 0, 0, 2},
        {"source left of the picture", {-2, 0}, {0, 0}, 0, 0, 4},
        {"source right of the picture", {3, 0}, {0, 0}, 0, 0, 4},
    };
    for (const Case &c : cases) {
        qelJigSawGamePiece cut;
        cut.cutFromPicture(mask4, small, c.source, c.maskOffset);
        ASSERT_TRUE(cut.texture()) << c.name;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                const int32_t px = c.source.x + x - c.maskOffset.x, py = c.source.y + y - c.maskOffset.y;
                const bool written = x >= c.column && y >= c.row && y < c.row + c.rows;
                const bool inPicture = px >= 0 && px < 4 && py >= 0 && py < 4;
                const uint32_t want = written && inPicture ? expected(pixelOf(small, px, py), maskByte(x, y)) : 0;
                EXPECT_EQ(pixelOf(*cut.texture(), x, y), want) << c.name << " at " << x << "," << y;
            }
    }
}

TEST_F(JigSawCutTest, PiecesCutWithTilingMasksRebuildThePicture) {
    ASSERT_TRUE(start());
    for (int32_t i = 0; i < kPieces; ++i) {
        const qelJigSawGamePiece *p = piece(i);
        ASSERT_TRUE(p && p->texture());
        for (int32_t y = 0; y < kSide; y += 7)
            for (int32_t x = 0; x < kSide; x += 5) {
                const bool clear = x < kCorner && y < kCorner;
                EXPECT_EQ(pixelOf(*p->texture(), x, y), expected(colourAt(i * kSide + x, y), clear ? 0 : 255))
                    << "piece " << i << " at " << x << "," << y;
            }
    }
}

}  // namespace
