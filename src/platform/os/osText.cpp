/*
 * Converts text one code point at a time: each direction decodes its input to a char32_t, puts
 * U+FFFD in place of what is malformed, and hands the result to an append helper that encodes it
 * the other way. Error texts pass through the same UTF-8 decoder, while path shortening counts and
 * cuts plain UTF-16 units.
 */
#include "osText.h"

#include <locale.h>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point up to 0x10FFFF that is no surrogate, which osToUtf8 ensures. U+20AC takes
// the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string &out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // The 20 bits left are split in two halves: U+1F600 leaves 0xF600, which gives D83D DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; returns U+FFFD for bad input.
char32_t decodeUtf8(std::string_view text, size_t &i) {
    // At least this byte is consumed on every path, so osToUtf16's loop, which has no step of its
    // own, ends. The caller must pass i inside the text.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t c, minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    } else
        return kReplacement;
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed but decoded afresh, so C3 followed by
        // "A" gives U+FFFD and then "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Refuses overlong forms, values past Unicode's end and encoded surrogates: C0 80 decodes to
    // 0, below the two-byte minimum of 0x80.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    return c;
}

constexpr std::u16string_view kEllipsis = u"...";

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// A last component that does not fit even behind "...": its start, cut, then "...".
std::u16string cutName(std::u16string_view name, size_t maxChars) {
    // With no room for any of the name the dots themselves are cut: 2 gives "..", 0 gives empty
    // text.
    if (maxChars <= kEllipsis.size()) return std::u16string(kEllipsis.substr(0, maxChars));
    std::u16string out(name.substr(0, maxChars - kEllipsis.size()));
    out += kEllipsis;
    return out;
}

}  // namespace

std::string osToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string osToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) appendUtf16(out, decodeUtf8(text, i));
    return out;
}

void osAssignUtf16(std::u16string &out, std::string_view text) {
    out.resize(text.size());
    unsigned char high = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Gathers the bits of all bytes, so one test after the loop tells whether any was not
        // ASCII; the widened text is then wrong and is replaced whole.
        high |= static_cast<unsigned char>(text[i]);
        out[i] = static_cast<char16_t>(text[i]);
    }
    if (high >= 0x80) out = osToUtf16(text);
}

std::u16string osErrorText(int errnum) {
    // One C locale for the whole run; strerror_l does not depend on the process locale and is
    // thread-safe, unlike strerror.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const char *text = cLocale ? strerror_l(errnum, cLocale) : nullptr;
    if (!text) return u"Unknown error " + osToUtf16(std::to_string(errnum));
    return osToUtf16(text);
}

std::u16string osCompactPath(std::u16string_view path, size_t maxChars) {
    if (path.size() <= maxChars) return std::u16string(path);
    size_t lastSep = path.size();
    while (lastSep > 0 && !isSeparator(path[lastSep - 1])) --lastSep;
    if (lastSep == 0) return cutName(path, maxChars);

    // The tail keeps the separator in front of the last component: ".../name".
    const std::u16string_view tail = path.substr(lastSep - 1);
    if (kEllipsis.size() + tail.size() > maxChars) return cutName(path.substr(lastSep), maxChars);

    // Keep whole leading components (each with its separator) while they fit before the ellipsis.
    const size_t room = maxChars - kEllipsis.size() - tail.size();
    size_t keep = 0;
    // Stops before the separator the tail already holds. "/home/user/src/file.cpp" at 20
    // characters has a 9-character tail and room for 8, so "/home/" is kept and the result is
    // "/home/.../file.cpp".
    for (size_t i = 0; i < lastSep - 1 && i < room; ++i) {
        if (isSeparator(path[i])) keep = i + 1;
    }
    std::u16string out(path.substr(0, keep));
    out += kEllipsis;
    out += tail;
    return out;
}
