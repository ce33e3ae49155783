/*
 * Paints a string from glyph bitmaps that the constructor prepares once for its distinct
 * characters. Both width and draw walk the string with the same pen rule: shift, cell width, then
 * kerning to the next character. A change to one must be made in the other, or drawCentred, which
 * measures with width, no longer centres what draw paints.
 */
#include "textPainter.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<char16_t> codesOf(const std::u16string &text) {
    std::vector<char16_t> codes(text.begin(), text.end());
    // Sorting comes first because std::unique drops only neighbouring duplicates.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

}  // namespace

TextPainter::TextPainter(const std::string &fontPath, int pixelSize, const std::u16string &text)
    : text_(text), glyphs_(fontPath, pixelSize, codesOf(text)) {}

// The order of the two characters counts, and a pair without an entry adds nothing.
int TextPainter::kerning(char16_t first, char16_t second) const {
    for (const KernPair &pair : glyphs_.kerning())
        if (pair.first == first && pair.second == second) return pair.spacing;
    return 0;
}

// The pointer refers into glyphs_, so it is good only as long as that list is unchanged.
const BakedGlyph *TextPainter::find(char16_t code) const {
    const auto glyph = std::find_if(glyphs_.glyphs().begin(), glyphs_.glyphs().end(),
                                    [code](const BakedGlyph &g) { return g.code == code; });
    return glyph == glyphs_.glyphs().end() ? nullptr : &*glyph;
}

int TextPainter::width() const {
    int pen = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char16_t code = text_[i];
        const BakedGlyph *glyph = find(code);
        // With xadj -1 and width 10 the pen moves by 9.
        pen += !glyph ? glyphs_.spaceWidth() : glyph->xadj + glyph->width;
        if (i + 1 < text_.size()) pen += kerning(code, text_[i + 1]);
    }
    return pen;
}

void TextPainter::draw(RgbaImage &image, float x, float baselineY, const Paint &paint) const {
    const int left = static_cast<int>(std::lround(x));
    // Turns the baseline into the top row of the cell. Rounding happens once, here and for the
    // left edge, so spacing inside the text stays in whole pixels.
    const int top = static_cast<int>(std::lround(baselineY)) - glyphs_.baselineRow();
    int pen = left;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char16_t code = text_[i];
        const BakedGlyph *glyph = find(code);
        if (!glyph) {
            pen += glyphs_.spaceWidth();
        } else {
            const int cellX = pen + glyph->xadj;
            for (int row = 0; row < glyph->inkHeight; ++row) {
                for (int column = 0; column < glyph->inkWidth; ++column) {
                    const std::uint8_t c = glyph->coverage[static_cast<std::size_t>(row) * glyph->inkWidth + column];
                    if (c == 0) continue;
                    const int px = cellX + glyph->inkX + column;
                    const int py = top + glyph->inkY + row;
                    // The paint is asked at the pixel's centre, hence the 0.5, and the coverage
                    // becomes an opacity from 0 to 1.
                    image.blend(px, py, paint(px + 0.5f, py + 0.5f), c / 255.0f);
                }
            }
            pen += glyph->xadj + glyph->width;
        }
        if (i + 1 < text_.size()) pen += kerning(code, text_[i + 1]);
    }
}

void TextPainter::drawCentred(RgbaImage &image, float centreX, float baselineY, const Paint &paint) const {
    // Centres the pen travel, not the visible ink. An odd width gives a half pixel that draw
    // rounds: centre 320 and width 101 start at 269.5, so at 270.
    draw(image, centreX - width() / 2.0f, baselineY, paint);
}
