// Writes the font document: the font's metrics, one "charinfo" per glyph and
// one "kerninfo" per kerning pair, every one naming the font by id.
#pragma once
#include "glyphSet.h"

#include <string>

class FontDocument {
public:
    FontDocument(const GlyphSet &glyphs, std::string fontId, std::string description);

    std::string text() const;
    // False (with a message on standard error) when the file cannot be written.
    bool save(const std::string &path) const;

private:
    const GlyphSet &glyphs_;
    std::string fontId_;
    std::string description_;
};
