// Attribute texts shared by the game's element readers.
#pragma once
#include <string_view>

// True only for exactly "true": "True", "1" and the empty text are false.
inline bool qelParseBool(std::u16string_view text) { return text == u"true"; }
