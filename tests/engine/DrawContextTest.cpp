// The drawing context: the geometry it sends, clip and origin bookkeeping, and text layout
// with a small fixture font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "XuiPrinters.h"
#include "xuiDrawContext.h"
#include "xuiFont.h"
#include "xuiTexture.h"

namespace {
// The image must stay declared before the texture: members are initialised in this order, and the
// texture's initialiser reads the image.
struct Target {
    TestImage image{1024, 768};
    xuiTexture texture{image.get()};
};

// A new context starts with an empty clip, which drops fills and textures until applyClip opens
// it.
TEST(DrawContext, NothingIsDrawnBeforeTheClipIsApplied) {
    RecordingPlatform platform;
    Target target;
    TestImage sheet(8, 8);
    xuiTexture texture(sheet.get());
    xuiDrawContext context(&target.texture);
    EXPECT_TRUE(context.clipEmpty());
    context.fillRect({0, 0, 5, 5});
    context.drawTexture({0, 0, 8, 8}, &texture, 0, 0);
    EXPECT_TRUE(platform.quads.empty());
    // A clear does not look at the clip, so it is the one quad recorded so far.
    context.clearRect({0, 0, 5, 5}, 0);
    EXPECT_EQ(platform.quads.size(), 1u);
    context.applyClip();
    context.fillRect({0, 0, 5, 5});
    context.drawTexture({0, 0, 8, 8}, &texture, 0, 0);
    // A null texture is ignored: the total of 3 is the clear, the fill and the first texture.
    context.drawTexture({0, 0, 8, 8}, nullptr, 0, 0);
    EXPECT_EQ(platform.quads.size(), 3u);
}

TEST(DrawContext, GeometryOfFillsClearsAndTextures) {
    RecordingPlatform platform;
    Target target;
    TestImage sheet(32, 32);
    // Set on the image and not on the context; it comes back below as the color of the textured
    // quad.
    sheet.get()->alpha = 0x80;
    xuiTexture texture(sheet.get());
    xuiDrawContext context(&target.texture);
    context.applyClip();
    context.pushOrigin();
    context.translate(3, 4);
    context.setColor(0x11, 0x22, 0x33);
    context.setColorAlpha(0x44);
    context.fillRect({10, 10, 1, 1});
    context.clearRect({10, 10, 1, 1}, 0xff000000u);
    context.drawTexture({5, 6, 7, 8}, &texture, 20, 30);
    ASSERT_EQ(platform.quads.size(), 3u);
    const zebGeometry &fill = platform.quads[0].geometry;
    EXPECT_EQ(fill.kind, 4);
    // The origin is added to the position: 10 + 3 = 13 and 10 + 4 = 14.
    EXPECT_EQ(fill.v[0].x, 13.0f);
    EXPECT_EQ(fill.v[0].y, 14.0f);
    // The second corner of a fill is its last pixel, so a 1 by 1 fill has both corners at the same
    // point.
    EXPECT_EQ(fill.v[1].x, fill.v[0].x);
    EXPECT_EQ(fill.v[1].y, fill.v[0].y);
    // Packed from the high byte down as red, green, blue, alpha.
    EXPECT_EQ(fill.v[0].color, 0x11223344u);
    EXPECT_EQ(fill.v[1].u, 1024.0f);
    const zebGeometry &clear = platform.quads[1].geometry;
    // A clear's second corner lies one past its last pixel, unlike a fill's: 10 + 3 + 1 = 14.
    EXPECT_EQ(clear.v[1].x, 14.0f);
    EXPECT_EQ(clear.v[1].y, 15.0f);
    EXPECT_EQ(clear.v[0].color, 0xff000000u);
    const RecordedQuad &blit = platform.quads[2];
    EXPECT_EQ(blit.texture, sheet.get());
    EXPECT_EQ(blit.x(), 23.0f);
    EXPECT_EQ(blit.y(), 34.0f);
    // The first argument of drawTexture is the source area in texels, not scaled to 0..1 and not
    // moved by the origin: u runs from 5 to 5 + 7 = 12 and v from 6 to 6 + 8 = 14.
    EXPECT_EQ(blit.u(), 5.0f);
    EXPECT_EQ(blit.v(), 6.0f);
    EXPECT_EQ(blit.geometry.v[1].u, 12.0f);
    EXPECT_EQ(blit.geometry.v[1].v, 14.0f);
    EXPECT_EQ(blit.w(), 7.0f);
    // The first corner carries the image's alpha and the second corner 0; the context's own color
    // plays no part.
    EXPECT_EQ(blit.geometry.v[0].color, 0x80u);
    EXPECT_EQ(blit.geometry.v[1].color, 0u);
    for (float r : blit.geometry.v[0].reserved) EXPECT_EQ(r, 0.0f);
}

// The blended bounds hold every pixel of every fill and texture quad, wherever the origin is,
// and stay on the target; clears and draws that never happen add nothing.
TEST(DrawContext, BlendedBoundsHoldEveryBlend) {
    RecordingPlatform platform;
    Target target;
    TestImage sheet(32, 32);
    xuiTexture texture(sheet.get());
    xuiDrawContext context(&target.texture);
    // Dropped because the clip is still empty, so it must not widen the bounds.
    context.drawTexture({0, 0, 8, 8}, &texture, 100, 100);
    context.clearRect({0, 0, 1024, 768}, 0);
    EXPECT_TRUE(context.blendedBounds().isEmpty());
    // The clear above is already recorded. Starting from this count keeps it out of the loop,
    // which is about blends.
    const size_t firstBlend = platform.quads.size();
    context.applyClip();
    context.pushOrigin();
    context.translate(300, 200);
    context.fillRect({10, 20, 30, 40});
    context.drawTexture({0, 0, 32, 32}, &texture, -5, 100);
    context.popOrigin();
    // Reaches past the target on both sides, to 1010 + 32 = 1042 and 760 + 32 = 792, so the bounds
    // have to be cut to 1024 and 768.
    context.drawTexture({0, 0, 32, 32}, &texture, 1010, 760);
    context.drawTexture({0, 0, 32, 32}, nullptr, 0, 0);
    const xuiRect bounds = context.blendedBounds();
    EXPECT_TRUE(bounds.isInside({0, 0, 1024, 768}));
    ASSERT_EQ(platform.quads.size(), firstBlend + 3);
    for (size_t i = firstBlend; i < platform.quads.size(); ++i) {
        const RecordedQuad &quad = platform.quads[i];
        // A fill's second corner is its last pixel, a texture's one past it.
        const float past = quad.texture ? 0.0f : 1.0f;
        EXPECT_LE(float(bounds.x), quad.x());
        EXPECT_LE(float(bounds.y), quad.y());
        // The quad itself is recorded uncut, so its far edge is limited to the target before it is
        // compared.
        EXPECT_GE(float(bounds.right()), std::min(quad.x() + quad.w() + past, 1024.0f));
        EXPECT_GE(float(bounds.bottom()), std::min(quad.y() + quad.h() + past, 768.0f));
    }
    // The leftmost blend is the texture at 300 - 5 = 295.
    EXPECT_LT(bounds.x, 300);
    // The topmost blend is the fill at 200 + 20 = 220, and the bounds must begin strictly above
    // it.
    EXPECT_LT(bounds.y, 220);
    EXPECT_EQ(bounds.right(), 1024);
    EXPECT_EQ(bounds.bottom(), 768);
}

TEST(DrawContext, ClipAndOriginStacks) {
    RecordingPlatform platform;
    Target target;
    xuiDrawContext context(&target.texture);
    context.setClipRect({10, 10, 500, 500});
    context.setClip({0, 0, 0, 20});  // empty: unchanged
    EXPECT_EQ(context.clipRect(), xuiRect(10, 10, 500, 500));
    context.pushClip();
    // setClip narrows the current clip, while setClipRect replaces it. Here the right edge stays
    // at 10 + 500 = 510, which leaves a width of 510 - 100 = 410.
    context.setClip({100, 100, 1000, 1000});
    EXPECT_EQ(context.clipRect(), xuiRect(100, 100, 410, 410));
    context.popClip();
    EXPECT_EQ(context.clipRect(), xuiRect(10, 10, 500, 500));
    context.pushOrigin();
    context.translate(100, 50);
    // The clip is reported relative to the origin: 10 - 100 = -90 and 10 - 50 = -40, with its size
    // unchanged.
    EXPECT_EQ(context.clipRect(), xuiRect(-90, -40, 500, 500));
    context.fillRect({0, 0, 1, 1});
    ASSERT_EQ(platform.quads.size(), 1u);
    // The platform clip stays where it was on the target.
    EXPECT_EQ(platform.quads[0].clipX, 10);
    EXPECT_EQ(platform.quads[0].clipY, 10);
    context.popOrigin();
    EXPECT_EQ(context.clipRect(), xuiRect(10, 10, 500, 500));
    EXPECT_EQ(context.origin(), xuiPoint(0, 0));
    context.popOrigin();  // an empty stack changes nothing
    context.popClip();
    EXPECT_EQ(context.clipRect(), xuiRect(10, 10, 500, 500));
    // A rectangle with no area is ignored, as above, but one with area that misses the clip
    // empties it.
    context.setClip({600, 600, 5, 5});  // no overlap: nothing may be drawn
    EXPECT_TRUE(context.clipEmpty());
    context.fillRect({0, 0, 1, 1});
    EXPECT_EQ(platform.quads.size(), 1u);
}

// Glyphs: A (x 0, width 5, xadj 1), B (x 10, width 6), backslash (x 20, width 3), x (x 30,
// width 4); kerning A then B: -2; height 20, space width 7.
struct FixtureFont {
    FixtureFont() {
        font.setTexture(&texture);
        // Lines advance by three quarters of this: 20 * 3 / 4 = 15, hence the step from 200 to 215
        // in the layout table.
        font.setHeight(20);
        font.setBaseline(16);
        font.setSpaceWidth(7);
        add(u'A', 0, 5, 1);
        add(u'B', 10, 6, 0);
        add(u'\\', 20, 3, 0);
        add(u'x', 30, 4, 0);
        xuiKern kern;
        kern.first = u'A';
        kern.second = u'B';
        kern.spacing = -2.0f;
        font.addKern(kern);
    }
    // The x of a glyph in the sheet returns as u in the recorded quad, so each character needs its
    // own x to be recognised.
    void add(char16_t c, int32_t x, int32_t width, int32_t xadj) {
        xuiCharInfo info;
        info.character = c;
        info.x = x;
        info.width = width;
        info.xadj = xadj;
        font.addCharInfo(info);
    }
    TestImage image{64, 16};
    xuiTexture texture{image.get()};
    xuiFont font;
};

// One drawn glyph: u tells which character it is, x and y where it landed.
struct Glyph {
    float u, x, y;
    bool operator==(const Glyph &) const = default;
};
// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as Glyph.
void PrintTo(const Glyph &g, std::ostream *out) { *out << "u " << g.u << " at " << g.x << "," << g.y; }

// Takes every recorded quad for a glyph, so nothing else may have been drawn since the platform
// was created or cleared.
std::vector<Glyph> glyphsDrawn(const RecordingPlatform &platform) {
    std::vector<Glyph> glyphs;
    for (const RecordedQuad &q : platform.quads) glyphs.push_back({q.u(), q.x(), q.y()});
    return glyphs;
}

TEST(DrawContext, TextLayoutTable) {
    const struct {
        const char *name;
        // The escapes are a backslash and a letter in the text itself, not control characters. The
        // pen starts at 100: A is drawn at 100 + 1 and leaves it at 106. A break returns it to 100
        // but keeps A as the previous character, so B lands at 100 - 2 = 98. A blank or an unknown
        // glyph ends the pair.
        std::u16string text;
        // 0 is left, 1 centred, 2 right, worked out per line. "AA" is 2 * (1 + 5) = 12 wide:
        // centred it starts at 94 and right aligned at 88, and xadj puts the first A one further.
        int32_t hAlign;
        std::vector<Glyph> glyphs;
    } cases[] = {
        {"line break", u"A\\nB", 0, {{0, 101, 200}, {10, 98, 215}}},
        {"break by pixels", u"A\\h30B", 0, {{0, 101, 200}, {10, 98, 230}}},
        {"other escapes are glyphs", u"A\\xB", 0, {{0, 101, 200}, {20, 106, 200}, {30, 109, 200}, {10, 113, 200}}},
        {"kerning only in order", u"BA", 0, {{10, 100, 200}, {0, 107, 200}}},
        {"blank advances and draws nothing", u"A B", 0, {{0, 101, 200}, {10, 113, 200}}},
        {"unknown glyph", u"AqB", 0, {{0, 101, 200}, {10, 106, 200}}},
        {"centred lines", u"AA\\nB", 1, {{0, 95, 200}, {0, 101, 200}, {10, 96, 215}}},
        {"right aligned", u"AA", 2, {{0, 89, 200}, {0, 95, 200}}},
        {"a trailing h escape reads nothing past the end", u"A\\h", 0, {{0, 101, 200}}},
        {"one digit after h", u"A\\h3", 0, {{0, 101, 200}}},
    };
    for (const auto &c : cases) {
        RecordingPlatform platform;
        Target target;
        FixtureFont f;
        xuiDrawContext context(&target.texture);
        context.applyClip();
        context.setFont(&f.font);
        // With 3 the first line is drawn at exactly the y passed in.
        context.setVAlign(3);
        context.setHAlign(c.hAlign);
        context.drawText(c.text, 100, 200);
        EXPECT_EQ(glyphsDrawn(platform), c.glyphs) << c.name;
    }
}

TEST(DrawContext, HugeFontMetricsSaturate) {
    RecordingPlatform platform;
    Target target;
    FixtureFont f;
    f.font.setHeight(INT32_MAX);
    xuiDrawContext context(&target.texture);
    context.applyClip();
    context.setFont(&f.font);
    context.setVAlign(3);
    context.drawText(u"A\\nB", 100, 200);
    // The multiplication needs 64 bits, as INT32_MAX * 3 does not fit in 32. The sum, 1610612935,
    // fits again, so the second line is placed and not clamped.
    const float below = static_cast<float>(200 + int64_t(INT32_MAX) * 3 / 4);
    EXPECT_EQ(glyphsDrawn(platform), (std::vector<Glyph>{{0, 101, 200}, {10, 98, below}}));
    // The context sees glyphs added after setFont. Two such widths exceed the range and the sum
    // stays at INT32_MAX.
    f.add(u'W', 40, INT32_MAX, 0);
    EXPECT_EQ(context.textWidth(u"WW"), INT32_MAX);
}

TEST(DrawContext, WidthsMeasuresAndTextAlpha) {
    RecordingPlatform platform;
    Target target;
    FixtureFont f;
    xuiDrawContext context(&target.texture);
    EXPECT_EQ(context.textWidth(u"AB"), 0);  // no font yet
    context.drawString(u"AB", 0, 0);         // no font: nothing, no crash
    context.setFont(&f.font);
    // textWidth adds up widths without xadj, unlike measureText below, which counts xadj and
    // kerning.
    EXPECT_EQ(context.textWidth(u"A B"), 5 + 7 + 6);
    // measureText adds to the width it is given, so the 10 remains in the result: 10 + 10 = 20.
    int32_t w = 10, h = 0;
    context.measureText(u"AB", w, h);
    EXPECT_EQ(w, 10 + 1 + 5 - 2 + 6);
    EXPECT_EQ(h, 16);
    int32_t maxHeight = -1;
    // The kerning of A then B applies across the break, so the second line is -2 + 6 = 4. The \h12
    // at the end opens a third line with nothing on it.
    EXPECT_EQ(context.lineWidths(u"AA\\nB\\h12", maxHeight), (std::vector<int32_t>{12, 4, 0}));
    EXPECT_EQ(maxHeight, 16);
    context.applyClip();
    // The value is limited to 0..255 and reaches the font's image when text is drawn, so each
    // check follows a draw.
    context.setTextAlpha(300);
    context.drawText(u"A", 0, 0);
    EXPECT_EQ(f.image.get()->alpha, 255);
    context.setTextAlpha(-5);
    context.drawString(u"A", 0, 0);
    EXPECT_EQ(f.image.get()->alpha, 0);
    context.setHAlign(1);
    // Removes the glyphs of the alpha checks above. Text alpha is still 0 here, yet the glyphs are
    // sent.
    platform.quads.clear();
    context.setVAlign(3);
    context.drawString(u"AB", 100, 0);
    // "AB" is 1 + 5 - 2 + 6 = 10 wide, so it starts at 95: A at 96, B at 95 + 6 - 2 = 99.
    EXPECT_EQ(glyphsDrawn(platform), (std::vector<Glyph>{{0, 96, 0}, {10, 99, 0}}));
}
}  // namespace
