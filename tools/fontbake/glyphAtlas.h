// Lays the glyph cells of a font out in one texture and paints them in a colour.
#pragma once
#include "glyphSet.h"
#include "rgbaImage.h"

class GlyphAtlas {
public:
    // Places every cell, in table order, row by row with one pixel between
    // cells, in the narrowest power-of-two width whose layout is not taller
    // than wide; the positions are written into the glyphs.
    explicit GlyphAtlas(GlyphSet &glyphs);

    int width() const { return width_; }
    int height() const { return height_; }

    // The texture: every glyph's coverage as alpha over a colour that runs from
    // top (at the ascender) to bottom (at the descender), laid over its ring
    // in the ring's colour where the glyphs have one.
    RgbaImage paint(const GlyphSet &glyphs, const Colour &top, const Colour &bottom, const Colour &ring) const;

private:
    int layout(GlyphSet &glyphs, int width) const;

    int width_ = 0;
    int height_ = 0;
};
