// Text painted into the art with the glyphs the font baker renders: the same
// faces, placement and kerning as the game's bitmap fonts, for the words that
// belong to a picture (logos, the title).
#pragma once
#include "glyphSet.h"
#include "shapePainter.h"

#include <string>

class TextPainter {
public:
    // Renders the glyphs of the text's characters; throws std::runtime_error
    // when the font cannot be read.
    TextPainter(const std::string &fontPath, int pixelSize, const std::u16string &text);

    // The pen travel of the whole text, in pixels.
    int width() const;
    // Rows from the top of a line down to the baseline, and from the baseline
    // down to the bottom of the descender.
    int ascent() const { return glyphs_.baselineRow() - glyphs_.ascenderRow(); }
    // Paints the text with its baseline at y, starting at x; the paint is asked
    // for each covered pixel's colour.
    void draw(RgbaImage &image, float x, float baselineY, const Paint &paint) const;
    // The same, centred horizontally on centreX.
    void drawCentred(RgbaImage &image, float centreX, float baselineY, const Paint &paint) const;

private:
    // The glyph of a character; null for the blank (and characters the font lacks).
    const BakedGlyph *find(char16_t code) const;
    int kerning(char16_t first, char16_t second) const;

    std::u16string text_;
    GlyphSet glyphs_;
};
