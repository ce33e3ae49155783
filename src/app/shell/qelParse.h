// Attribute texts shared by the game's element readers and file writers.
#pragma once
#include <cstdint>
#include <string_view>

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
