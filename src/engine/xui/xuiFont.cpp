/*
 * Stores the glyph and kerning tables, measures characters and draws them from the font's texture.
 * Lookups treat a missing entry as zero or as nothing to draw, so callers need not check for it
 * first. Loading goes through xuiFontDocuments and copies the result in, leaving the texture to be
 * set separately.
 */
#include "xuiFont.h"

#include "xuiDrawContext.h"
#include "xuiFontDocuments.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"

#include <algorithm>

xuiFont::xuiFont() : xuiResource(kKindFont) {}

void xuiFont::addCharInfo(const xuiCharInfo &info) { m_glyphs.try_emplace(info.character, info); }

void xuiFont::addKern(const xuiKern &kern) {
    const uint32_t pair = pairKey(kern.first, kern.second);
    const auto at = kernAt(pair);
    // Inserting at the lower bound keeps the vector sorted, which the binary search in kernAt
    // relies on.
    if (at == m_kerns.end() || at->pair != pair) m_kerns.insert(at, {pair, kern.spacing});
}

std::vector<xuiFont::Spacing>::const_iterator xuiFont::kernAt(uint32_t pair) const {
    return std::lower_bound(m_kerns.begin(), m_kerns.end(), pair,
                            [](const Spacing &kern, uint32_t key) { return kern.pair < key; });
}

const xuiCharInfo *xuiFont::glyph(char16_t c) const {
    auto it = m_glyphs.find(c);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float xuiFont::kerning(char16_t previous, char16_t current) const {
    // The first character fills the high half of the key: 'A' then 'V' gives 0x00410056, so the
    // reversed pair is a different entry.
    const uint32_t pair = pairKey(previous, current);
    const auto at = kernAt(pair);
    return at == m_kerns.end() || at->pair != pair ? 0.0f : at->spacing;
}

int32_t xuiFont::charXAdjust(char16_t c) const {
    const xuiCharInfo *info = glyph(c);
    return info ? info->xadj : 0;
}

int32_t xuiFont::charAdvance(char16_t c, bool applySpacing) const {
    if (!m_texture) return 0;
    const float factor = applySpacing ? m_spacing : 1.0f;
    if (c == u' ') return xuiTruncate(float(m_spaceWidth) * factor);
    const xuiCharInfo *info = glyph(c);
    // The product is truncated, not rounded: width 7 with spacing 1.5 advances by 10.
    return info ? xuiTruncate(float(info->width) * factor) : 0;
}

void xuiFont::charSize(char16_t c, bool applySpacing, int32_t &width, int32_t &height) const {
    // The outputs keep their earlier values on the early returns, so the caller must set them
    // beforehand.
    if (!m_texture) return;
    const float factor = applySpacing ? m_spacing : 1.0f;
    if (c == u' ') {
        width = xuiTruncate(float(m_spaceWidth) * factor);
        return;
    }
    const xuiCharInfo *info = glyph(c);
    if (!info) return;
    width = xuiTruncate(float(info->width) * factor);
    height = m_texture->height();
}

void xuiFont::drawGlyph(xuiDrawContext &context, char16_t c, int32_t x, int32_t y, int32_t lineHeight,
                        int32_t verticalMode) const {
    if (!m_texture || c == u' ') return;
    const xuiCharInfo *info = glyph(c);
    if (!info) return;
    // Computed in 64 bits because y minus the line height could overflow 32; xuiSaturate brings
    // the result back into range.
    int64_t top = y;
    switch (verticalMode) {
        case xuiDrawContext::kAnchorBottom:
            top = int64_t(y) - lineHeight;
            break;
        case xuiDrawContext::kAnchorBaseline:
            // With y 100, baseline 20 and line height 30 the glyph's top lands at 90.
            top = int64_t(y) + m_baseline - lineHeight;
            break;
        case xuiDrawContext::kAnchorMiddle:
            top = int64_t(y) - lineHeight / 2;
            break;
        default:
            break;
    }
    const xuiRect source(info->x, info->y, info->width, lineHeight);
    context.drawTexture(source, m_texture, x, xuiSaturate(top));
}

void xuiFont::takeMetricsAndTables(const xuiFont &loaded) {
    m_spacing = loaded.m_spacing;
    m_spaceWidth = loaded.m_spaceWidth;
    m_baseline = loaded.m_baseline;
    m_height = loaded.m_height;
    // When a font is given itself, its tables are already in place and the copy is skipped.
    if (&loaded != this) {
        m_glyphs = loaded.m_glyphs;
        m_kerns = loaded.m_kerns;
    }
}

bool xuiFont::load(const std::u16string &path) {
    xuiFontDocuments documents;
    return load(path, documents);
}

bool xuiFont::load(const std::u16string &path, xuiFontDocuments &documents) {
    const xuiFont *loaded = documents.fontOf(path);
    if (!loaded) return false;
    // The tables are copied because the font belongs to documents, which in the overload above
    // lives only until that call returns.
    takeMetricsAndTables(*loaded);
    return true;
}
