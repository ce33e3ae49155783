// Attribute texts shared by the game's element readers and file writers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// True only for exactly "true": "True", "1" and the empty text are false.
inline bool qelParseBool(std::u16string_view text) { return text == u"true"; }

inline const char16_t *qelBoolText(bool value) { return value ? u"true" : u"false"; }

// A player's gender as files spell it: "generic" 0, "male" 1, "female" 2; null for other values,
// which the writers leave out.
inline const char16_t *qelGenderText(int32_t gender) {
    switch (gender) {
        case 0:
            return u"generic";
        case 1:
            return u"male";
        case 2:
            return u"female";
        default:
            return nullptr;
    }
}

// "male" 1, "female" 2, anything else 0 (generic).
inline int32_t qelParseGender(std::u16string_view text) {
    if (text == u"male") return 1;
    if (text == u"female") return 2;
    return 0;
}

// The longest time, in seconds, that a file may give (about 31 years of play): a time read from a
// file is held within 0 .. this, so that the game's sums of times still convert to 32-bit whole
// seconds. Infinite and huge values are held at the ends, not-a-number reads 0.
inline constexpr float kMaxFileSeconds = 1.0e9f;
float qelParseSeconds(std::u16string_view text);

// The tokens of a comma list: the maximal runs of characters other than ",", each taken whole;
// runs of commas and commas at either end make no empty tokens.
std::vector<std::u16string> qelCommaTokens(std::u16string_view text);

// A "key:value" piece: the key is the text before the first ':', the value the text after the
// last ':' ("b:x:5" gives b and 5); a piece without ':' is both key and value.
std::pair<std::u16string, std::u16string> qelKeyAndValue(std::u16string_view piece);

// Text alignments of the game's readers: exactly "center" 1 and "right" 2, anything else 0 (left).
inline int32_t qelParseHAlign(std::u16string_view text) { return text == u"center" ? 1 : text == u"right" ? 2 : 0; }
// Exactly "middle" 1 and "bottom" 2, anything else 0 (top).
inline int32_t qelParseVAlign(std::u16string_view text) { return text == u"middle" ? 1 : text == u"bottom" ? 2 : 0; }
