/*
 * Turns a glyph set into an XML font document, built in memory by text and handed to a file writer
 * by save. The glyphs' atlas positions go into it, so the atlas must have laid out the set before
 * text is called.
 */
#include "fontDocument.h"

#include <sstream>

#include "writeWholeFile.h"

namespace {

// A character as an attribute value: letters and digits as they are, every
// other character as a character reference, so quotes, '&', '<', '@' and the
// blank survive the XML reader unchanged.
std::string attributeChar(char16_t c) {
    // Explicit ASCII ranges do not depend on the locale, and they make the cast to char lossless.
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return std::string(1, static_cast<char>(c));
    // The reference is decimal: '&' becomes &#38;.
    return "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
}

}  // namespace

// Keeps a reference to the glyph set, which must outlive this object.
FontDocument::FontDocument(const GlyphSet &glyphs, std::string fontId, std::string description)
    : glyphs_(glyphs), fontId_(std::move(fontId)), description_(std::move(description)) {}

std::string FontDocument::text() const {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Written as it stands, so the description must not contain two hyphens in a row, which XML
    // forbids inside a comment.
    out << "<!-- " << description_ << " -->\n";
    out << "<xui>\n";
    // The id is not escaped either: it must be free of quotes, '&' and '<'.
    out << "  <font id=\"" << fontId_ << "\" height=\"" << glyphs_.height() << "\" baseline=\"" << glyphs_.baseline()
        << "\" spacewidth=\"" << glyphs_.spaceWidth() << "\" spacing=\"1\"/>\n";
    for (const BakedGlyph &g : glyphs_.glyphs()) {
        out << "  <charinfo font=\"" << fontId_ << "\" char=\"" << attributeChar(g.code) << "\" x=\"" << g.atlasX
            << "\" y=\"" << g.atlasY << "\" width=\"" << g.width << "\" xadj=\"" << g.xadj << "\" offset=\"0\"/>\n";
    }
    for (const KernPair &k : glyphs_.kerning()) {
        out << "  <kerninfo font=\"" << fontId_ << "\" char1=\"" << attributeChar(k.first) << "\" char2=\""
            << attributeChar(k.second) << "\" spacing=\"" << k.spacing << "\"/>\n";
    }
    out << "</xui>\n";
    return out.str();
}

bool FontDocument::save(const std::string &path) const { return writeWholeFile(path, text()); }
