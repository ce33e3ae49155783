// Fonts read from font documents, glyph layout (advances, kerning order, blanks,
// missing glyphs), and the baked demo font of the packed archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ArchiveFixture.h"
#include "PackedArchiveTest.h"
#include "TempDir.h"
#include "WidgetFixtures.h"
#include "osText.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiFontDocuments.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {

// The caller owns the result, which outlives the parser that made it. A null result means that
// nothing was loaded, so each test asserts the pointer before it searches the document.
std::unique_ptr<xuiDocument> loadDocument(const std::u16string &path) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension());
    return std::unique_ptr<xuiDocument>(parser.load(path));
}

// Gives a pointer into the document, so it is usable only while the caller still holds that
// document. The tests assert the result against null where an id has to be there.
xuiFont *fontById(xuiDocument *document, const std::u16string &id) {
    return xuiNodeSearchTraversal::findById<xuiFont>(document, id);
}

// Two glyphs and one pair are meant to survive: the second row for A and the second pair (A, V)
// are duplicates with plainly different numbers, and the row for B names a font id that the
// document does not have.
const char *kFontDocument = R"(<xui>
  <font id="f" height="20" baseline="5" spacewidth="6" spacing="1.5"/>
  <charinfo font="f" char="A" x="0" y="2" width="10" xadj="0"/>
  <charinfo font="f" char="V" x="10" y="2" width="12" xadj="-2"/>
  <charinfo font="f" char="A" x="50" width="99"/>
  <charinfo font="nofont" char="B" width="7"/>
  <kerninfo font="f" char1="A" char2="V" spacing="-3"/>
  <kerninfo font="f" char1="A" char2="V" spacing="-9"/>
</xui>)";

// The referring element carries its own height 99, spacing 3 and baseline 1. The checks expect 20,
// 1.5 and 5, so values read through the "uri" replace those given on the element itself.
TEST(FontTest, AFontDocumentGivesMetricsAndTablesAndTheFirstDuplicateWins) {
    ArchiveFixture archive({{u"f.xui", kFontDocument}, {u"main.xui", R"(<xui><texture id="t"/>
                               <font id="main" tex="t" uri="f.xui" height="99" spacing="3" baseline="1"/></xui>)"}});
    auto document = loadDocument(u"main.xui");
    ASSERT_TRUE(document);
    xuiFont *font = fontById(document.get(), u"main");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->height(), 20);
    EXPECT_EQ(font->baseline(), 5);
    EXPECT_EQ(font->spaceWidth(), 6);
    EXPECT_FLOAT_EQ(font->spacing(), 1.5f);
    EXPECT_NE(font->texture(), nullptr);  // the referring element's texture stays
    // Four character rows leave two glyphs: the later A is dropped as a duplicate, and B belongs
    // to no font here. Width 10 instead of 99 below shows that the earlier A stayed.
    EXPECT_EQ(font->glyphCount(), 2u);
    EXPECT_EQ(font->kernCount(), 1u);
    ASSERT_NE(font->glyph(u'A'), nullptr);
    EXPECT_EQ(font->glyph(u'A')->width, 10);
    EXPECT_EQ(font->glyph(u'V')->y, 2);

    struct Advance {
        char16_t c;
        bool spacing;
        int32_t advance;
    };
    // Spacing is a factor on the width, not an addition: A gives 10 * 1.5 = 15, the blank 6 * 1.5
    // = 9 and V 12 * 1.5 = 18. V's x adjustment of -2 is not part of its advance, and B without a
    // glyph advances by 0.
    for (const Advance a : {Advance{u'A', true, 15}, Advance{u'A', false, 10}, Advance{u' ', true, 9},
                            Advance{u' ', false, 6}, Advance{u'B', true, 0}, Advance{u'V', true, 18}})
        EXPECT_EQ(font->charAdvance(a.c, a.spacing), a.advance) << char(a.c) << a.spacing;
    // The first spacing, -3, holds against the later -9. The pair is ordered, so (V, A) finds
    // nothing and gives 0.
    EXPECT_FLOAT_EQ(font->kerning(u'A', u'V'), -3.0f);
    EXPECT_FLOAT_EQ(font->kerning(u'V', u'A'), 0.0f);
    EXPECT_EQ(font->charXAdjust(u'V'), -2);
    EXPECT_EQ(font->charXAdjust(u'B'), 0);

    // The -1 marks an output that was not written. The three calls share both variables, so after
    // the blank the height still has to be -1 while the width has become 9.
    int32_t w = -1, h = -1;
    font->charSize(u'B', true, w, h);
    EXPECT_EQ(w, -1);  // nothing written for a character without glyph
    font->charSize(u' ', true, w, h);
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, -1);
    font->charSize(u'A', false, w, h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 0);  // the texture's full height; it has no image here
}

TEST(FontTest, BrokenAndMissingFontDocumentsLoadWithoutACrash) {
    // Each document fails in its own way: one names itself, two name each other, one has no font,
    // one breaks off inside an attribute and one is not there at all. For the pair that name each
    // other, the check is that loading comes to an end.
    ArchiveFixture archive({
        {u"self.xui", R"(<xui><font id="f" uri="self.xui" height="3"/><charinfo font="f" char="A" width="4"/></xui>)"},
        {u"ping.xui", R"(<xui><font id="f" uri="pong.xui"/></xui>)"},
        {u"pong.xui", R"(<xui><font id="g" uri="ping.xui"/></xui>)"},
        {u"nofont.xui", R"(<xui><texture id="t"/></xui>)"},
        {u"broken.xui", R"(<xui><font id="f" height="1)"},
        {u"main.xui", R"(<xui>
            <font id="self" uri="self.xui"/>
            <font id="cycle" uri="ping.xui"/>
            <font id="none" uri="nofont.xui" height="12" spacewidth="4"/>
            <font id="missing" uri="missing.xui" height="12"/>
            <font id="broken" uri="broken.xui" height="12"/>
            <font id="numbers" height="99999999999999" spacewidth="-x" spacing="nan" baseline="12abc"/>
          </xui>)"},
    });
    auto document = loadDocument(u"main.xui");
    ASSERT_TRUE(document);
    // The document that names itself still delivers its contents once: height 3 and the single
    // glyph A.
    xuiFont *self = fontById(document.get(), u"self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->height(), 3);
    EXPECT_EQ(self->glyphCount(), 1u);
    // None of these three "uri" values yields a font, so the element keeps its own height of 12
    // and stays without glyphs. The cut-off height="1 of the broken document must not come through
    // either.
    for (const char16_t *id : {u"none", u"missing", u"broken"}) {
        xuiFont *font = fontById(document.get(), id);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->height(), 12);
        EXPECT_EQ(font->glyphCount(), 0u);
    }
    // Malformed numbers never stop the load: a value too large ends at INT32_MAX, text without
    // leading digits gives 0, "12abc" gives its leading 12, and "nan" gives 0 so that no NaN gets
    // into the layout.
    xuiFont *numbers = fontById(document.get(), u"numbers");
    EXPECT_EQ(numbers->height(), INT32_MAX);
    EXPECT_EQ(numbers->spaceWidth(), 0);
    EXPECT_EQ(numbers->baseline(), 12);
    EXPECT_FLOAT_EQ(numbers->spacing(), 0.0f);
}

// Each font document holds a texture with a "uri", so every read of one makes one texture.
TEST(FontTest, EachFontDocumentIsReadOncePerLoadHoweverItIsSpelledAndNotTooDeep) {
    // These documents are real files, because the test is about different path spellings that lead
    // to the same file. The folder has to stay alive until the last load below.
    TempDir folder;
    const std::string dir = folder.makeDir("fonts");
    // A document whose nine fonts name the document itself, each through another spelling.
    std::string self = R"(<xui><texture id="t" uri="t.png"/>)";
    std::string spelling = dir + "/";
    for (int i = 0; i < 9; ++i) {
        // The path grows with each turn, from "/./self.xui" to nine times "./", so no two fonts
        // spell the name alike. Comparing the raw strings would take them for nine different
        // documents.
        spelling += "./";
        self += R"(<font id="f)" + std::to_string(i) + R"(" height="7" uri=")" + spelling + R"(self.xui"/>)";
    }
    folder.write("fonts/self.xui", self + "</xui>");
    // Documents 0 to 7 each naming the next twice (8 is missing); documents 0 to 11 each
    // naming the next once.
    const size_t depth = xuiFontDocuments::kMaxDepth;
    // Twelve "once" documents reach beyond the depth limit, so that chain is cut by the limit. The
    // "twice" chain stops by itself, as only the first eight of its documents are written.
    for (size_t i = 0; i < depth + 4; ++i) {
        const std::string next = dir + "/twice" + std::to_string(i + 1) + ".xui";
        if (i < depth)
            folder.write("fonts/twice" + std::to_string(i) + ".xui",
                         R"(<xui><texture id="t" uri="t.png"/><font id="a" uri=")" + next + R"("/><font id="b" uri=")" +
                             next + R"("/></xui>)");
        // The height is the document's own number, so the height a font ends with tells how far
        // down the chain was read.
        folder.write("fonts/once" + std::to_string(i) + ".xui",
                     R"(<xui><texture id="t" uri="t.png"/><font id="a" height=")" + std::to_string(i) + R"(" uri=")" +
                         dir + "/once" + std::to_string(i + 1) + R"(.xui"/></xui>)");
    }
    // Texture loads stand for document reads. In the "twice" chain, reading each reference anew
    // would double the count at each level, 1 + 2 + 4 up to 128, or 255 in all; reading each
    // document once gives 8.
    const struct {
        const char *document;
        size_t textureLoads;
    } cases[] = {
        {"self.xui", 2},           // the document, then itself once as a font document
        {"twice0.xui", depth},     // not 2^8 - 1
        {"once0.xui", depth + 1},  // the document and eight below it
    };
    for (const auto &c : cases) {
        // A new recorder for each case starts the count of "MakeTexture" calls at zero, so the
        // loads of one case do not add to the next.
        RecordingPlatform platform;
        auto document = loadDocument(osToUtf16(dir + "/" + c.document));
        ASSERT_TRUE(document) << c.document;
        EXPECT_EQ(platform.callsTo("MakeTexture"), c.textureLoads) << c.document;
    }
    // The chain is read eight documents deep: the first font ends with the eighth one's height.
    RecordingPlatform platform;
    auto once = loadDocument(osToUtf16(dir + "/once0.xui"));
    ASSERT_TRUE(once);
    // The font starts with height 0 from once0.xui, and each document below replaces it: 1, 2 and
    // on to 8. A 9 here would mean that the chain was read one document too deep.
    EXPECT_EQ(fontById(once.get(), u"a")->height(), int32_t(depth));
}

// Pairs come in any order; each is found by its characters in that order, and a pair given twice
// keeps its first spacing.
TEST(FontTest, KerningPairsAreFoundWhateverTheOrderTheyCameIn) {
    struct Pair {
        char16_t first, second;
        float spacing;
    };
    // Six pairs are given and five are kept, because (A, V) comes twice, first with -3 and then
    // with -9. The characters are deliberately unsorted, so a lookup that relied on the order of
    // insertion would miss some.
    const Pair given[] = {{u'V', u'A', -4}, {u'A', u'V', -3}, {u'T', u'o', -2},
                          {u'A', u'V', -9}, {u'a', u'T', 1},  {u'A', u'T', 2}};
    // No texture and no glyphs are set: kerning is stored and looked up by the two characters
    // alone.
    xuiFont font;
    for (const Pair &pair : given) {
        xuiKern kern;
        kern.first = pair.first;
        kern.second = pair.second;
        kern.spacing = pair.spacing;
        font.addKern(kern);
    }
    EXPECT_EQ(font.kernCount(), 5u);
    // The last three were never given. (o, T) and (T, A) are given pairs turned round and (A, A)
    // shares its characters with others, so a lookup that matched just one character or ignored
    // the order would not return 0.
    const Pair found[] = {{u'V', u'A', -4}, {u'A', u'V', -3}, {u'T', u'o', -2}, {u'a', u'T', 1},
                          {u'A', u'T', 2},  {u'o', u'T', 0},  {u'T', u'A', 0},  {u'A', u'A', 0}};
    for (const Pair &pair : found)
        EXPECT_FLOAT_EQ(font.kerning(pair.first, pair.second), pair.spacing) << char(pair.first) << char(pair.second);
}

TEST(FontTest, LayoutAdvancesKernsInOrderAndSkipsBlanksAndMissingGlyphs) {
    RecordingPlatform platform;
    CodeFont font({{u'A', 0, 10, 0}, {u'V', 10, 12, -2}});
    font.kern(u'A', u'V', -3.0f);
    TargetContext target;
    target.context.setFont(&font.font);
    target.context.setVAlign(3);
    target.context.drawText(u"AV A?V", 100, 50);
    const auto quads = platform.quadsOf(font.image.get());
    ASSERT_EQ(quads.size(), 4u);
    // A starts at 100. V follows at 100 + 10 - 3 - 2 = 105, from the width, the kerning and V's
    // own adjustment. It ends at 117, and the blank moves the next A to 123. The missing "?" adds
    // no width but parts A from V, so the last V is at 123 + 10 - 2 = 131, without kerning.
    const float xs[] = {100, 105, 123, 131};
    const float us[] = {0, 10, 0, 10};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quads[i].x(), xs[i]) << i;
        EXPECT_EQ(quads[i].u(), us[i]) << i;
        EXPECT_EQ(quads[i].y(), 50);
        EXPECT_EQ(quads[i].h(), 20);  // the font's line height
    }
    // The recorder keeps adding quads, so the four of the first text must go before the second is
    // counted.
    platform.quads.clear();
    target.context.drawText(u"VA", 100, 50);  // the pair (V, A) has no kerning
    const auto reversed = platform.quadsOf(font.image.get());
    ASSERT_EQ(reversed.size(), 2u);
    // The adjustment applies even to the first glyph, 100 - 2 = 98, and it also shifts what
    // follows: A comes at 98 + 12 = 110. With the (A, V) kerning wrongly applied it would be at
    // 107.
    EXPECT_EQ(reversed[0].x(), 98);
    EXPECT_EQ(reversed[1].x(), 110);
}

TEST(FontTest, GlyphsArePlacedByTheVerticalMode) {
    RecordingPlatform platform;
    CodeFont font({{u'A', 0, 10, 0}});
    TargetContext target;
    struct Case {
        int32_t mode;
        float top;
    };
    // The glyph is 20 high and y is 100. Mode 0 puts its bottom edge there (100 - 20 = 80), mode 2
    // its middle (90) and mode 3 its top (100). Mode 1 lies between the first two at 84, and 7
    // acts like 3.
    for (const Case c : {Case{0, 80}, Case{1, 84}, Case{2, 90}, Case{3, 100}, Case{7, 100}}) {
        platform.quads.clear();
        font.font.drawGlyph(target.context, u'A', 5, 100, 20, c.mode);
        ASSERT_EQ(platform.quads.size(), 1u);
        EXPECT_EQ(platform.quads[0].y(), c.top) << c.mode;
    }
    platform.quads.clear();
    // Three ways to draw nothing: a blank, a character without glyph, and a font that has neither
    // glyphs nor texture. None of them may leave a quad behind.
    font.font.drawGlyph(target.context, u' ', 5, 100, 20, 0);
    font.font.drawGlyph(target.context, u'Z', 5, 100, 20, 0);
    xuiFont bare;
    bare.drawGlyph(target.context, u'A', 5, 100, 20, 0);
    EXPECT_TRUE(platform.quads.empty());
    EXPECT_EQ(bare.charAdvance(u'A', true), 0);
}

// The demo font baked into the packed archive, through the real platform library.
class BakedFontTest : public PackedArchiveTest {};

TEST_F(BakedFontTest, EveryPrintableGlyphLiesInsideItsTexture) {
    TempDir dir;
    // The document lies in a temporary folder, while the names in its "uri" attributes are looked
    // up in the packed archive. Each font gets its texture through "tex", as its font document
    // replaces only the metrics and tables.
    const std::string path = dir.write("fonts.xui", R"(<xui>
        <texture id="t16" uri="fonts/sans16_white.png"/><font id="sans16" tex="t16" uri="fonts/sans16.xui"/>
        <texture id="t36" uri="fonts/bold36_gold.png"/><font id="bold36" tex="t36" uri="fonts/bold36.xui"/>
      </xui>)");
    auto document = loadDocument(osToUtf16(path));
    ASSERT_TRUE(document);
    struct Expected {
        const char16_t *id;
        int32_t height, baseline, space;
    };
    for (const Expected e : {Expected{u"sans16", 25, 7, 5}, Expected{u"bold36", 57, 16, 13}}) {
        SCOPED_TRACE(osToUtf8(e.id));
        xuiFont *font = fontById(document.get(), e.id);
        ASSERT_NE(font, nullptr);
        ASSERT_NE(font->texture(), nullptr);
        // Stops here if the picture did not load, since the bounds below compare with its size and
        // would otherwise fail for each glyph.
        ASSERT_GT(font->texture()->width(), 0);
        EXPECT_EQ(font->height(), e.height);
        EXPECT_EQ(font->baseline(), e.baseline);
        EXPECT_EQ(font->spaceWidth(), e.space);
        // From "!" to "~" are the 94 visible ASCII characters. The blank is left out because it
        // has a width of its own and needs no glyph.
        for (char16_t c = u'!'; c <= u'~'; ++c) {
            const xuiCharInfo *glyph = font->glyph(c);
            ASSERT_NE(glyph, nullptr) << char(c);
            EXPECT_GT(glyph->width, 0) << char(c);
            EXPECT_GE(glyph->x, 0);
            EXPECT_LE(glyph->x + glyph->width, font->texture()->width()) << char(c);
            // A glyph has no height of its own, so the font's line height measured from the
            // glyph's y must still fit into the texture.
            EXPECT_LE(glyph->y + font->height(), font->texture()->height()) << char(c);
        }
        EXPECT_GT(font->kernCount(), 0u);
    }

    // A centred label in the baked font: the drawn glyphs sit centred in the label, and the
    // pair (T, o) is kerned while (o, T) is not.
    xuiFont *font = fontById(document.get(), u"sans16");
    // The recorder comes only after the fonts were loaded and measured through the real library,
    // so the textures have their true sizes and just the drawing below is recorded.
    RecordingPlatform platform;
    TargetContext target;
    xuiLabel label;
    label.setRect(100, 50, 301, 30, false);
    label.setFont(font);
    label.setHAlign(1);
    // The blank draws no quad, so four remain: quads 0 and 1 are "To" and quads 2 and 3 are "oT".
    // It also keeps the two pairs apart.
    label.setCaption(u"To oT");
    label.render(target.context);
    const auto quads = platform.quadsOf(font->texture()->image());
    ASSERT_EQ(quads.size(), 4u);
    const float left = quads.front().x(), right = quads.back().x() + quads.back().w();
    // The integer division makes the centre 100 + 150 = 250. The tolerance of 3 leaves room for
    // rounding and for the glyphs' x adjustments.
    EXPECT_NEAR((left + right) / 2, 100 + 301 / 2, 3);
    const float kernedStep = quads[1].x() - quads[0].x(), plainStep = quads[3].x() - quads[2].x();
    EXPECT_LT(font->kerning(u'T', u'o'), 0.0f);
    EXPECT_EQ(font->kerning(u'o', u'T'), 0.0f);
    // A step runs from one drawn glyph to the next: the advance of the first, the kerning of the
    // pair and the adjustment of the second. The second step has no kerning term, because that
    // pair gives 0.
    EXPECT_EQ(kernedStep, font->charAdvance(u'T', true) + font->kerning(u'T', u'o') + font->charXAdjust(u'o'));
    EXPECT_EQ(plainStep, font->charAdvance(u'o', true) + font->charXAdjust(u'T'));
}

}  // namespace
