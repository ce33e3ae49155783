/*
 * Renders characters of a font with FreeType and turns them into cells that share one height and
 * baseline. Each mapped character except the space is rendered and given its outline ring first,
 * because the cell height and baseline row depend on the ink of the whole set. The cells are then
 * filled by moving the coverage out of the rendered glyphs. Kerning is read last and still needs
 * the open face at its pixel size.
 */
#include "glyphSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// FreeType's 26.6 values count 64ths of a pixel: 96 is 1.5 and rounds to 2, halves going away from
// zero.
int roundPixels(FT_Pos value26_6) { return static_cast<int>(std::lround(value26_6 / 64.0)); }

// A glyph as FreeType renders it, relative to the pen on the baseline.
struct RenderedGlyph {
    char16_t code;
    int advance;
    int left;  // bitmap left edge from the pen
    int top;   // bitmap top edge above the baseline
    int width;
    int rows;
    std::vector<std::uint8_t> coverage;
    std::vector<std::uint8_t> ring;
};

RenderedGlyph render(FT_Face face, char16_t code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        throw std::runtime_error("cannot render character " + std::to_string(code));
    // The slot belongs to the face and is overwritten by the next load, so the coverage is copied
    // out. Source rows lie pitch bytes apart, while the copy is packed at the glyph's width.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap &bitmap = slot->bitmap;
    RenderedGlyph glyph{code,
                        roundPixels(slot->advance.x),
                        slot->bitmap_left,
                        slot->bitmap_top,
                        static_cast<int>(bitmap.width),
                        static_cast<int>(bitmap.rows),
                        {},
                        {}};
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
                bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? bitmap.buffer[y * bitmap.pitch + x] : 0;
    return glyph;
}

// The glyph grown by the outline on every side: its fill moved in by that much, and the ring
// the strongest coverage within the outline's radius of each pixel.
void addOutline(RenderedGlyph &g, int outline) {
    if (outline <= 0 || g.rows == 0) return;
    const int width = g.width + 2 * outline, rows = g.rows + 2 * outline;
    std::vector<std::uint8_t> fill(static_cast<std::size_t>(width) * rows, 0);
    std::vector<std::uint8_t> ring(fill.size(), 0);
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x)
            fill[static_cast<std::size_t>(y + outline) * width + x + outline] =
                g.coverage[static_cast<std::size_t>(y) * g.width + x];
    // Squared radius of a disc: with an outline of 2 the offset (2, 0) counts, as 4 <= 4, but (2,
    // 1) does not, as 5 > 4.
    const int reach = outline * outline;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t strongest = 0;
            for (int dy = -outline; dy <= outline; ++dy)
                for (int dx = -outline; dx <= outline; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (dx * dx + dy * dy > reach || sx < 0 || sy < 0 || sx >= width || sy >= rows) continue;
                    strongest = std::max(strongest, fill[static_cast<std::size_t>(sy) * width + sx]);
                }
            ring[static_cast<std::size_t>(y) * width + x] = strongest;
        }
    // The larger bitmap keeps the fill where it was relative to the pen, so its corner moves out
    // to the left and up. The advance is not changed.
    g.left -= outline;
    g.top += outline;
    g.width = width;
    g.rows = rows;
    g.coverage = std::move(fill);
    g.ring = std::move(ring);
}

}  // namespace

GlyphSet::GlyphSet(const std::string &fontPath, int pixelSize, const std::vector<char16_t> &codes, int outline) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) throw std::runtime_error("cannot start FreeType");
    // Declared before the face and so destroyed after it: FT_Done_FreeType also frees faces that
    // are still open, and closing one after that would free it twice.
    LibraryPtr library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), fontPath.c_str(), 0, &rawFace) != 0)
        throw std::runtime_error("cannot read the font " + fontPath);
    FacePtr face(rawFace);
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0)
        throw std::runtime_error("the font cannot be set to " + std::to_string(pixelSize) + " px");

    ascender_ = roundPixels(face->size->metrics.ascender);
    // FreeType gives depths below the baseline as negative; the sign is turned so that
    // lineHeight() can add the two.
    descender_ = -roundPixels(face->size->metrics.descender);

    std::vector<RenderedGlyph> rendered;
    std::vector<char16_t> mapped;
    for (char16_t code : codes) {
        // Index 0 is the font's missing-glyph shape, so unmapped characters are left out instead
        // of being baked as boxes.
        if (FT_Get_Char_Index(face.get(), code) == 0) continue;
        mapped.push_back(code);
        if (code == u' ')
            spaceWidth_ = render(face.get(), code).advance;
        else {
            rendered.push_back(render(face.get(), code));
            addOutline(rendered.back(), outline);
        }
    }

    // Every glyph's ink must fit its cell: grow the cell where a glyph reaches
    // above the ascender or below the descender.
    int inkAbove = ascender_;
    int inkBelow = descender_;
    for (const RenderedGlyph &g : rendered) {
        if (g.rows == 0) continue;
        inkAbove = std::max(inkAbove, g.top);
        inkBelow = std::max(inkBelow, g.rows - g.top);
    }
    // With an ascender of 28 and a descender of 8, the line height 36 gives a cell of 48, and the
    // baseline row is 6 + 28 = 34. If some ink reaches 16 below the baseline, 34 + 16 = 50 no
    // longer fits, so the height grows to 50 and the baseline lies 16 above the bottom.
    height_ = std::max(inkAbove + inkBelow, static_cast<int>(std::lround(lineHeight() * 4.0 / 3.0)));
    int row = std::max((height_ - lineHeight()) / 2 + ascender_, inkAbove);
    height_ = std::max(height_, row + inkBelow);
    baseline_ = height_ - row;

    for (RenderedGlyph &g : rendered) {
        // The cell spans both the advance and the ink. Ink from -2 to 12 with an advance of 9
        // gives xadj -2, width 14 and inkX 0; ink from 1 to 7 gives xadj 0, width 9 and inkX 1.
        const int left = std::min(0, g.left);
        const int right = std::max(g.advance, g.left + g.width);
        BakedGlyph baked;
        baked.code = g.code;
        baked.xadj = left;
        baked.width = right - left;
        baked.inkX = g.left - left;
        baked.inkY = row - g.top;
        baked.inkWidth = g.width;
        baked.inkHeight = g.rows;
        baked.coverage = std::move(g.coverage);
        baked.ring = std::move(g.ring);
        glyphs_.push_back(std::move(baked));
    }

    if (!FT_HAS_KERNING(face.get())) return;
    for (char16_t first : mapped) {
        for (char16_t second : mapped) {
            // Starts at zero, so a failed lookup adds no pair. Order matters in a pair, hence both
            // loops run over the full list, the space included.
            FT_Vector delta{};
            FT_Get_Kerning(face.get(), FT_Get_Char_Index(face.get(), first), FT_Get_Char_Index(face.get(), second),
                           FT_KERNING_DEFAULT, &delta);
            const int spacing = roundPixels(delta.x);
            if (spacing != 0) kerning_.push_back({first, second, spacing});
        }
    }
}
