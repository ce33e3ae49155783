// The glyphs and kerning of one font at one pixel size, rendered with FreeType.
#pragma once
#include "bakedGlyph.h"

#include <string>
#include <vector>

class GlyphSet {
public:
    // Renders every code that the font maps (the blank only gives the space
    // width). With an outline, every glyph's ink is ringed that many pixels
    // wide (its ring coverage beside the fill), so the text reads on light and
    // dark pictures alike. Throws std::runtime_error when the font cannot be
    // read.
    GlyphSet(const std::string &fontPath, int pixelSize, const std::vector<char16_t> &codes, int outline = 0);

    // Cell height: the line height with room around it, so that a line break
    // (three quarters of the height) moves down by the font's own line spacing.
    int height() const { return height_; }
    // Rows from the bottom of a cell up to the baseline.
    int baseline() const { return baseline_; }
    int spaceWidth() const { return spaceWidth_; }
    // Rows from the top of a cell down to the baseline.
    int baselineRow() const { return height_ - baseline_; }
    // Rows from the top of a cell to the top of the ascender.
    int ascenderRow() const { return baselineRow() - ascender_; }
    int lineHeight() const { return ascender_ + descender_; }
    std::vector<BakedGlyph> &glyphs() { return glyphs_; }
    const std::vector<BakedGlyph> &glyphs() const { return glyphs_; }
    const std::vector<KernPair> &kerning() const { return kerning_; }

private:
    int height_ = 0;
    int baseline_ = 0;
    int spaceWidth_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    std::vector<BakedGlyph> glyphs_;
    std::vector<KernPair> kerning_;
};
