/*
 * Arranges glyph cells in rows of equal height and paints them into one texture. The constructor
 * picks the size and writes each cell's position into the glyph set; paint reads those positions,
 * so it needs that same set.
 */
#include "glyphAtlas.h"

#include <algorithm>

namespace {

constexpr int kGap = 1;

// The fill laid over the ring, both at their coverage (straight alpha).
Colour over(const Colour &fill, float fillAlpha, const Colour &ring, float ringAlpha) {
    const float alpha = fillAlpha + ringAlpha * (1.0f - fillAlpha);
    // Avoids dividing by zero when neither layer covers the pixel.
    if (alpha <= 0.0f) return fill.withAlpha(0.0f);
    const float under = ringAlpha * (1.0f - fillAlpha) / alpha;
    return fill.mix(ring, under).withAlpha(alpha);
}

}  // namespace

GlyphAtlas::GlyphAtlas(GlyphSet &glyphs) {
    int widest = 1;
    for (const BakedGlyph &g : glyphs.glyphs()) widest = std::max(widest, g.width);
    // Doubles the width until the widest cell fits and the height is no more than the width. The
    // last layout run leaves the positions that belong to the final width.
    width_ = 64;
    while (width_ < widest || layout(glyphs, width_) > width_) width_ *= 2;
    height_ = layout(glyphs, width_);
}

int GlyphAtlas::layout(GlyphSet &glyphs, int width) const {
    int x = 0;
    int y = 0;
    for (BakedGlyph &g : glyphs.glyphs()) {
        // The test for x > 0 keeps a cell wider than the row from leaving an empty row before it.
        if (x > 0 && x + g.width > width) {
            x = 0;
            y += glyphs.height() + kGap;
        }
        g.atlasX = x;
        g.atlasY = y;
        x += g.width + kGap;
    }
    return y + glyphs.height();
}

RgbaImage GlyphAtlas::paint(const GlyphSet &glyphs, const Colour &top, const Colour &bottom, const Colour &ring) const {
    RgbaImage image(width_, height_);
    const int span = std::max(1, glyphs.lineHeight() - 1);
    for (const BakedGlyph &g : glyphs.glyphs()) {
        for (int y = 0; y < g.inkHeight; ++y) {
            const int cellRow = g.inkY + y;
            // Shades by the row within the line, so all glyphs share one gradient; ink above the
            // ascender takes the pure top colour.
            const float t = std::clamp(static_cast<float>(cellRow - glyphs.ascenderRow()) / span, 0.0f, 1.0f);
            const Colour colour = top.mix(bottom, t);
            for (int x = 0; x < g.inkWidth; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * g.inkWidth + x;
                const std::uint8_t c = g.coverage[at], around = g.ring.empty() ? 0 : g.ring[at];
                if (c == 0 && around == 0) continue;
                image.setPixel(g.atlasX + g.inkX + x, g.atlasY + cellRow,
                               over(colour, colour.a * c / 255.0f, ring, ring.a * around / 255.0f));
            }
        }
    }
    return image;
}
