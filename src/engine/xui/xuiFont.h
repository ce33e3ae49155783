// A bitmap font: one texture holding every glyph, a glyph table and a kerning
// table, with the metrics the drawing context lays text out with.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "xuiCharInfo.h"
#include "xuiKern.h"
#include "xuiResource.h"

class xuiDrawContext;
class xuiFontDocuments;
class xuiTexture;

class xuiFont : public xuiResource {
public:
    static constexpr int32_t kKind = kKindFont;
    xuiFont();

    // Copies; a character (or pair) already present keeps its first entry.
    void addCharInfo(const xuiCharInfo &info);
    void addKern(const xuiKern &kern);

    // Spacing of the pair (previous, current), 0 when there is none.
    float kerning(char16_t previous, char16_t current) const;
    // The glyph's xadj, 0 for a character without glyph.
    int32_t charXAdjust(char16_t c) const;
    // Advance of c, truncated; the font's spacing factor when asked. 0 without texture
    // or glyph; a blank advances by spacewidth.
    int32_t charAdvance(char16_t c, bool applySpacing) const;
    // Writes width (and, for a glyph, the texture's full height); writes nothing
    // without texture or glyph, only the width for a blank.
    void charSize(char16_t c, bool applySpacing, int32_t &width, int32_t &height) const;
    // Draws the glyph of c with the source (x, y, width, lineHeight) of the texture;
    // vertical mode 0: y - lineHeight, 1: y + baseline - lineHeight, 2: y - lineHeight / 2,
    // any other: y.
    void drawGlyph(xuiDrawContext &context, char16_t c, int32_t x, int32_t y, int32_t lineHeight,
                   int32_t verticalMode) const;
    // Reads a font document and takes its metrics and tables (not its texture).
    // Answers whether a font was found there.
    bool load(const std::u16string &path);
    // The same within a document load: a document read before in it is not read again.
    bool load(const std::u16string &path, xuiFontDocuments &documents);
    // Takes spacing, space width, baseline, height and (from another font) the glyph and
    // kerning tables; not the texture.
    void takeMetricsAndTables(const xuiFont &loaded);

    const xuiCharInfo *glyph(char16_t c) const;
    size_t glyphCount() const { return m_glyphs.size(); }
    size_t kernCount() const { return m_kerns.size(); }

    xuiTexture *texture() const { return m_texture; }
    void setTexture(xuiTexture *texture) { m_texture = texture; }
    int32_t spaceWidth() const { return m_spaceWidth; }
    void setSpaceWidth(int32_t width) { m_spaceWidth = width; }
    int32_t baseline() const { return m_baseline; }
    void setBaseline(int32_t baseline) { m_baseline = baseline; }
    int32_t height() const { return m_height; }
    void setHeight(int32_t height) { m_height = height; }
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing) { m_spacing = spacing; }

private:
    static uint32_t pairKey(char16_t first, char16_t second) { return (uint32_t(first) << 16) | second; }
    // A kerning pair as the font keeps it: the table holds thousands, so only what layout reads.
    struct Spacing {
        uint32_t pair;
        float spacing;
    };
    // The first pair of the table that is not below `pair`.
    std::vector<Spacing>::const_iterator kernAt(uint32_t pair) const;

    xuiTexture *m_texture = nullptr;  // not owned
    int32_t m_spaceWidth = 0;
    int32_t m_baseline = 0;
    int32_t m_height = 0;
    float m_spacing = 1.0f;
    std::map<char16_t, xuiCharInfo> m_glyphs;
    std::vector<Spacing> m_kerns;  // ordered by pair
};
