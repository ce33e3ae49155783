// Conversions between the game's UTF-16 text and the UTF-8 of file names, SDL and expat.
#pragma once
#include <string>
#include <string_view>

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string osToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; malformed sequences become U+FFFD.
std::u16string osToUtf16(std::string_view text);
