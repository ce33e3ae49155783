/*
 * Turns attribute texts into bounded seconds, comma tokens and key and value pairs, each function
 * working from its argument alone.
 */
#include "qelParse.h"

#include <algorithm>
#include <cmath>

#include "xmlNumber.h"

float qelParseSeconds(std::u16string_view text) {
    const double seconds = xmlParseDouble(text);
    // Comparisons with NaN are false, so the clamp below would let it through.
    if (std::isnan(seconds)) return 0.0f;
    return static_cast<float>(std::clamp(seconds, 0.0, double(kMaxFileSeconds)));
}

std::vector<std::u16string> qelCommaTokens(std::u16string_view text) {
    std::vector<std::u16string> tokens;
    size_t start = 0;
    // A trailing comma leaves start equal to the size, where the empty run is skipped and start
    // moves past the end.
    while (start <= text.size()) {
        size_t end = text.find(u',', start);
        if (end == std::u16string_view::npos) end = text.size();
        if (end > start) tokens.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

std::pair<std::u16string, std::u16string> qelKeyAndValue(std::u16string_view piece) {
    const size_t first = piece.find(u':');
    if (first == std::u16string_view::npos) return {std::u16string(piece), std::u16string(piece)};
    const size_t last = piece.rfind(u':');
    return {std::u16string(piece.substr(0, first)), std::u16string(piece.substr(last + 1))};
}
