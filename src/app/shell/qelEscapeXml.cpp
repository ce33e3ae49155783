/*
 * Escapes text in one pass over its UTF-16 units. The order of the tests matters: entityOf comes
 * first because tab, line feed and carriage return are also below 0x20 and would otherwise be
 * replaced as control characters.
 */
#include "qelEscapeXml.h"

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

const char16_t *entityOf(char16_t c) {
    switch (c) {
        case u'&':
            return u"&amp;";
        case u'<':
            return u"&lt;";
        case u'>':
            return u"&gt;";
        case u'\'':
            return u"&apos;";
        case u'"':
            return u"&quot;";
        case u'\t':
            return u"&#9;";
        case u'\n':
            return u"&#10;";
        case u'\r':
            return u"&#13;";
        default:
            return nullptr;
    }
}

}  // namespace

std::u16string qelEscapeXml(std::u16string_view text) {
    std::u16string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (const char16_t *entity = entityOf(c)) {
            escaped += entity;
        } else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            escaped += c;
            // The increment consumes the low half with its partner, or the next turn would meet it
            // alone and replace it. D83D DE00 is copied whole, while D83D before a letter becomes
            // U+FFFD.
            escaped += text[++i];
        } else if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || isHighSurrogate(c) || isLowSurrogate(c)) {
            escaped += kReplacement;
        } else {
            escaped += c;
        }
    }
    return escaped;
}
