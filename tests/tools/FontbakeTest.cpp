// The baked bitmap fonts: the document reads back through expat as the engine's reader sees it,
// every glyph cell lies inside the texture without overlapping another, the ink sits on the
// baseline the metrics give, and the textures of one size share their layout.
#include <gtest/gtest.h>

#include <expat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "TempDir.h"
#include "osText.h"

namespace {

// Ends in a slash because font file names are appended directly.
const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;

    // A missing attribute or one that does not start with a number throws, which GoogleTest
    // reports as a failure of the running test.
    int number(const std::string &key) const { return std::stoi(attributes.at(key)); }
    // The first UTF-16 unit of an attribute, as the reader takes a character.
    char16_t character(const std::string &key) const {
        // An empty attribute gives 0, which is outside the character ranges the tests expect.
        const std::u16string text = osToUtf16(attributes.at(key));
        return text.empty() ? 0 : text[0];
    }
};

// Every element of a document in order; false when expat refuses the text.
bool readElements(const std::string &text, std::vector<Element> &elements) {
    // Naming the encoding here overrides the one the document declares.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &elements);
    // The lambda captures nothing so that it converts to the C function pointer expat wants; the
    // vector reaches it through the user data pointer.
    XML_SetStartElementHandler(parser, [](void *user, const XML_Char *name, const XML_Char **attributes) {
        Element element{name, {}};
        // Expat passes names and values alternately, closed by a null pointer, hence the step of
        // two.
        for (int i = 0; attributes[i]; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
        static_cast<std::vector<Element> *>(user)->push_back(std::move(element));
    });
    // The final 1 marks this as the last piece of input, so a document cut short is an error.
    // Elements read before an error stay in the vector.
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

// One character's cell in the texture, with x and y at its top left. There is no height here
// because all cells share the font's height.
struct Glyph {
    char16_t code;
    int x, y, width, xadj;
};

// One bake to test. The id serves twice: as the font id passed to the generator and as the suffix
// of the test's name, so it must be unique and use only letters, digits or underscores.
struct FontCase {
    const char *file;
    int pixels;
    const char *id;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FontCase's namespace.
void PrintTo(const FontCase &font, std::ostream *out) { *out << font.id; }

class FontbakeTest : public ::testing::TestWithParam<FontCase> {
protected:
    // Runs before each test, so each one bakes into its own temporary folder. The arguments are
    // font path, pixel size, font id and document, then pairs of texture path and colour; a colon
    // joins the two halves of a gradient. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        const FontCase &font = GetParam();
        document = dir.file("fonts/font.xui");
        white = dir.file("fonts/white.png");
        gold = dir.file("fonts/gold.png");
        const TestProcessResult run =
            runGenerator("fontbake", {kFonts + font.file, std::to_string(font.pixels), font.id, document, white,
                                      "ffffff", gold, "ffe9a0:c8901c"});
        ASSERT_TRUE(run.exitedWith(0)) << run.err;
        std::vector<Element> elements;
        ASSERT_TRUE(readElements(readWholeFile(document), elements));
        ASSERT_FALSE(elements.empty());
        ASSERT_EQ(elements[0].name, "xui");
        // Sorts the elements by name. The font attribute of each glyph and kerning pair must
        // repeat the id given on the command line.
        for (const Element &e : elements) {
            if (e.name == "font") fonts.push_back(e);
            if (e.name == "charinfo") {
                EXPECT_EQ(e.attributes.at("font"), font.id);
                glyphs.push_back(
                    {e.character("char"), e.number("x"), e.number("y"), e.number("width"), e.number("xadj")});
            }
            if (e.name == "kerninfo") {
                EXPECT_EQ(e.attributes.at("font"), font.id);
                kerns.push_back(e);
            }
        }
        ASSERT_EQ(fonts.size(), 1u);
        height = fonts[0].number("height");
        baseline = fonts[0].number("baseline");
        // Only the white texture is loaded for all tests; the gold one is read where the colours
        // are compared.
        texture = loadPng(white);
        ASSERT_TRUE(texture.loaded());
    }

    // Gives null for a character without a cell. The pointer goes into glyphs, so it holds only
    // while that vector is unchanged.
    const Glyph *glyph(char16_t code) const {
        auto found = std::find_if(glyphs.begin(), glyphs.end(), [&](const Glyph &g) { return g.code == code; });
        return found == glyphs.end() ? nullptr : &*found;
    }

    // The first and last rows of the glyph's cell that hold ink, relative to the cell top.
    std::pair<int, int> inkRows(const Glyph &g) const {
        // Both stay -1 when the cell has no ink. Ink in rows 3 to 14 gives {3, 14}.
        int first = -1, last = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (texture.alpha(g.x + x, g.y + y) > 0) {
                    if (first < 0) first = y;
                    last = y;
                }
        return {first, last};
    }

    TempDir dir;
    std::string document, white, gold;
    std::vector<Element> fonts;
    std::vector<Glyph> glyphs;
    std::vector<Element> kerns;
    int height = 0;
    int baseline = 0;
    RgbaPixels texture;
};

TEST_P(FontbakeTest, DocumentHoldsTheMetricsAndEveryPrintableLatin1Character) {
    const Element &font = fonts[0];
    EXPECT_EQ(font.attributes.at("id"), GetParam().id);
    EXPECT_GT(height, GetParam().pixels);
    EXPECT_GT(baseline, 0);
    EXPECT_LT(baseline, height);
    EXPECT_GT(font.number("spacewidth"), 0);
    EXPECT_EQ(font.attributes.at("spacing"), "1");

    std::set<char16_t> expected, seen;
    // The space is left out, as its width comes from the font's spacewidth, and so are the control
    // codes 127 to 159. That makes 94 + 96 = 190 expected glyphs.
    for (char16_t c = 33; c <= 126; ++c) expected.insert(c);
    for (char16_t c = 160; c <= 255; ++c) expected.insert(c);
    // insert() reports false in second for a code already seen; the set alone would hide a
    // duplicate.
    for (const Glyph &g : glyphs) EXPECT_TRUE(seen.insert(g.code).second) << "glyph " << int(g.code) << " twice";
    EXPECT_EQ(seen, expected);
}

TEST_P(FontbakeTest, GlyphCellsLieInsideTheTextureAndApart) {
    for (const Glyph &g : glyphs) {
        SCOPED_TRACE(int(g.code));
        EXPECT_GT(g.width, 0);
        EXPECT_GE(g.x, 0);
        EXPECT_GE(g.y, 0);
        // The right and bottom edges are exclusive, so a cell may end exactly at the texture's
        // border.
        EXPECT_LE(g.x + g.width, texture.width);
        EXPECT_LE(g.y + height, texture.height);
        EXPECT_LE(g.xadj, 0);
    }
    // Starting j at i + 1 compares each pair once and never a glyph with itself.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
            const Glyph &a = glyphs[i], &b = glyphs[j];
            // Two cells are apart when one ends before or where the other begins, on either axis.
            // A cell at x 0 with width 10 and one at x 10 touch but pass, since 10 <= 10.
            const bool apart =
                a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + height <= b.y || b.y + height <= a.y;
            EXPECT_TRUE(apart) << int(a.code) << " overlaps " << int(b.code);
        }
}

TEST_P(FontbakeTest, NoInkOutsideTheCells) {
    // One flag per pixel, row by row. The loops below stop at the texture's right and bottom
    // edges, so a cell reaching past them cannot index beyond the flags.
    std::vector<bool> inCell(static_cast<std::size_t>(texture.width) * texture.height, false);
    for (const Glyph &g : glyphs)
        for (int y = g.y; y < std::min(g.y + height, texture.height); ++y)
            for (int x = g.x; x < std::min(g.x + g.width, texture.width); ++x) inCell[y * texture.width + x] = true;
    int stray = 0;
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x)
            if (texture.alpha(x, y) > 0 && !inCell[y * texture.width + x]) ++stray;
    EXPECT_EQ(stray, 0);
}

TEST_P(FontbakeTest, InkSitsOnTheBaseline) {
    // Drawn with the baseline mode the cell top is y - (height - baseline): the baseline is the
    // cell row height - baseline, so letters without descenders end on the row above it.
    const int baselineRow = height - baseline;
    // With height 20 and baseline 5 the baseline row is 15, so the last ink is expected in row 14.
    // The tolerance of one row admits 13 to 15, since round letters such as o and e may overshoot
    // slightly.
    for (char16_t c : {u'x', u'H', u'o', u'e'}) {
        const Glyph *g = glyph(c);
        ASSERT_NE(g, nullptr);
        const auto [top, bottom] = inkRows(*g);
        EXPECT_GE(top, 0) << char(c) << " has no ink";
        EXPECT_NEAR(bottom, baselineRow - 1, 1) << char(c);
    }
    // A descender must have ink strictly below the baseline row: row 16 or lower in a cell whose
    // baseline row is 15.
    for (char16_t c : {u'p', u'g', u'y'}) {
        const Glyph *g = glyph(c);
        ASSERT_NE(g, nullptr);
        EXPECT_GT(inkRows(*g).second, baselineRow) << char(c) << " does not descend";
    }
    // Character 160, the no-break space, has a cell but need not have ink.
    for (const Glyph &g : glyphs)
        if (g.code != 160) {
            EXPECT_GE(inkRows(g).first, 0) << "glyph " << int(g.code) << " is empty";
        }
}

TEST_P(FontbakeTest, KerningPairsNameGlyphsAndTightenAV) {
    ASSERT_FALSE(kerns.empty());
    // Stays 0 when the pair is not listed, so the last check fails for a missing pair as well as
    // for one that does not tighten.
    int av = 0;
    for (const Element &k : kerns) {
        const char16_t first = k.character("char1"), second = k.character("char2");
        // The space may take part in kerning although it has no glyph cell, so it is accepted
        // before the lookup.
        EXPECT_TRUE(first == u' ' || glyph(first)) << int(first);
        EXPECT_TRUE(second == u' ' || glyph(second)) << int(second);
        EXPECT_NE(k.number("spacing"), 0);
        if (first == u'A' && second == u'V') av = k.number("spacing");
    }
    EXPECT_LT(av, 0);
}

TEST_P(FontbakeTest, ColoursShareTheLayoutAndKeepTheirColour) {
    const RgbaPixels golden = loadPng(gold);
    // The sizes are asserted first because the loop reads both images at the same coordinates.
    ASSERT_EQ(golden.width, texture.width);
    ASSERT_EQ(golden.height, texture.height);
    int solid = 0;
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            // An ASSERT stops at the first differing pixel instead of reporting one failure for
            // each.
            ASSERT_EQ(texture.alpha(x, y), golden.alpha(x, y)) << x << "," << y;
            // Colour is judged only at full opacity. Indexes 0 and 2 are the red and blue bytes of
            // the RGBA pixel.
            if (texture.alpha(x, y) == 255) {
                ++solid;
                EXPECT_EQ(texture.at(x, y)[0], 255);
                EXPECT_EQ(texture.at(x, y)[2], 255);
                EXPECT_GT(golden.at(x, y)[0], golden.at(x, y)[2]);  // gold: more red than blue
            }
        }
    // Without a fully opaque pixel the colour checks above would pass having compared nothing.
    EXPECT_GT(solid, 0);
}

TEST_P(FontbakeTest, SameInputGivesTheSameBytes) {
    TempDir again;
    const FontCase &font = GetParam();
    // This bake leaves out the gold texture and writes to other paths, so equal bytes also show
    // that the document depends on neither the number of textures nor their folder.
    const TestProcessResult run = runGenerator("fontbake", {kFonts + font.file, std::to_string(font.pixels), font.id,
                                                            again.file("font.xui"), again.file("white.png"), "ffffff"});
    ASSERT_TRUE(run.exitedWith(0)) << run.err;
    EXPECT_EQ(readWholeFile(again.file("font.xui")), readWholeFile(document));
    EXPECT_EQ(readWholeFile(again.file("white.png")), readWholeFile(white));
}

// An outlined bake rings every glyph in the ring's colour: the white fill stands inside black
// ink that reaches further than the plain glyph's.
TEST(FontbakeOutline, RingsEveryGlyphInItsColour) {
    TempDir dir;
    // Uses EXPECT because ASSERT returns without a value, which a lambda returning an image cannot
    // do. The ASSERT on loaded() after both bakes stops the test if an image is absent.
    const auto bake = [&](const std::string &size, const std::string &colour, const std::string &name) {
        const TestProcessResult run = runGenerator(
            "fontbake",
            {kFonts + "DejaVuSans-Bold.ttf", size, "f", dir.file(name + ".xui"), dir.file(name + ".png"), colour});
        EXPECT_TRUE(run.exitedWith(0)) << run.err;
        return loadPng(dir.file(name + ".png"));
    };
    // After the slash come the outline's width and the ring's colour: "24/2" is size 24 with an
    // outline of 2, "ffffff/000000" a white fill in a black ring.
    const RgbaPixels plain = bake("24", "ffffff", "plain"), ringed = bake("24/2", "ffffff/000000", "ringed");
    ASSERT_TRUE(plain.loaded() && ringed.loaded());
    // Counts the pixels the predicate accepts; its bool result adds as 0 or 1.
    const auto count = [](const RgbaPixels &texture, auto &&which) {
        int n = 0;
        for (int y = 0; y < texture.height; ++y)
            for (int x = 0; x < texture.width; ++x) n += which(texture.at(x, y), texture.alpha(x, y));
        return n;
    };
    const auto inked = [](const uint8_t *, int alpha) { return alpha > 0; };
    // The red byte alone tells ring from fill, as black has 0 there and white 255. Blended pixels
    // between 40 and 215 count as neither.
    const int dark = count(ringed, [](const uint8_t *c, int alpha) { return alpha == 255 && c[0] < 40; });
    const int light = count(ringed, [](const uint8_t *c, int alpha) { return alpha == 255 && c[0] > 215; });
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0);
    // Requires more than one and a half times the plain ink, in integer arithmetic: 1001 plain
    // pixels give 3003 / 2 = 1501, so at least 1502 are needed.
    EXPECT_GT(count(ringed, inked), count(plain, inked) * 3 / 2);
}

// Each test runs once per font, named after its id, for example
// Faces/FontbakeTest.InkSitsOnTheBaseline/sans16.
INSTANTIATE_TEST_SUITE_P(Faces, FontbakeTest,
                         ::testing::Values(FontCase{"DejaVuSans.ttf", 16, "sans16"},
                                           FontCase{"DejaVuSans-Bold.ttf", 36, "bold36"}),
                         [](const auto &info) { return std::string(info.param.id); });

TEST(FontbakeArguments, BadArgumentsFailWithoutWritingADocument) {
    TempDir dir;
    const std::string doc = dir.file("font.xui");
    struct Case {
        const char *what;
        std::vector<std::string> args;
        int exitCode;
    };
    // In these rows exit code 1 goes with a font file that is missing or unreadable as a font, and
    // 2 with arguments that are malformed or too few.
    const Case cases[] = {
        {"missing font", {dir.file("none.ttf"), "16", "f", doc}, 1},
        {"not a font", {dir.write("junk.ttf", "not a font at all"), "16", "f", doc}, 1},
        {"size not a number", {kFonts + "DejaVuSans.ttf", "16px", "f", doc}, 2},
        {"size zero", {kFonts + "DejaVuSans.ttf", "0", "f", doc}, 2},
        {"colour without texture", {kFonts + "DejaVuSans.ttf", "16", "f", doc, dir.file("a.png")}, 2},
        {"too few arguments", {kFonts + "DejaVuSans.ttf", "16"}, 2},
        {"colour not hex", {kFonts + "DejaVuSans.ttf", "16", "f", doc, dir.file("a.png"), "gold"}, 2},
        {"gradient half missing", {kFonts + "DejaVuSans.ttf", "16", "f", doc, dir.file("a.png"), "ffffff:"}, 2},
        {"outline zero", {kFonts + "DejaVuSans.ttf", "16/0", "f", doc}, 2},
        {"outline not a number", {kFonts + "DejaVuSans.ttf", "16/x", "f", doc}, 2},
        {"ring colour not hex", {kFonts + "DejaVuSans.ttf", "16/1", "f", doc, dir.file("a.png"), "ffffff/dark"}, 2},
    };
    // The cases share one folder, so a file left behind by one makes the existence checks of the
    // later ones fail too; the first case reported is the one to look at.
    for (const Case &c : cases) {
        const TestProcessResult run = runGenerator("fontbake", c.args);
        EXPECT_TRUE(run.exitedWith(c.exitCode)) << c.what << ": " << run.exitCode << " " << run.err;
        EXPECT_FALSE(std::filesystem::exists(doc)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.file("a.png"))) << c.what;
    }
}

}  // namespace
