#include "xmlNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool isBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string_view skipBlanks(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

std::u16string widen(const char *first, const char *last) { return std::u16string(first, last); }

}  // namespace

int32_t xmlParseInt(std::u16string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // Accumulated as a negative number, which reaches the int32 minimum exactly.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') break;
        if (value < limit) value = value * 10 + (c - u'0');
    }
    if (negative) return static_cast<int32_t>(-std::min(value, limit));
    return static_cast<int32_t>(std::min<int64_t>(value, limit - 1));
}

double xmlParseDouble(std::u16string_view text) {
    text = skipBlanks(text);
    // The number is plain ASCII: narrow it up to the first character that cannot be part of it.
    std::string narrow;
    for (char16_t c : text) {
        if (c >= 0x80 || isBlank(c)) break;
        narrow += static_cast<char>(c);
    }
    const char *first = narrow.data();
    const char *last = first + narrow.size();
    // from_chars takes a '-' but not a '+'.
    if (first != last && *first == '+' && (last - first < 2 || first[1] != '-')) ++first;
    double value = 0;
    return std::from_chars(first, last, value).ec == std::errc() ? value : 0.0;
}

std::u16string xmlFormatInt(int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return widen(buffer, result.ptr);
}

std::u16string xmlFormatFloat(double value) {
    // The largest double has 309 digits before the point.
    char buffer[330];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return widen(buffer, result.ptr);
}
