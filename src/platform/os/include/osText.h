// Text helpers at the edge between the game's UTF-16 text and the system: encoding conversions,
// error texts and path shortening for messages.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string osToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; malformed sequences become U+FFFD.
std::u16string osToUtf16(std::string_view text);
// The same into out, whose storage is reused; ASCII text, the common case, is widened directly.
void osAssignUtf16(std::u16string &out, std::string_view text);

// The C library's text for an error number, in the C locale ("No such file or directory" for 2).
// Unknown numbers give the library's "Unknown error N".
std::u16string osErrorText(int errnum);

// Shortens a path to at most maxChars characters for display: a path that fits is returned as it
// is; otherwise the middle components are replaced by "...", keeping as many leading components as
// fit and always the last one ("/home/user/.../file.cpp"). A last component that alone is too long
// is cut and ends in "...". Components are split at both '/' and '\'.
std::u16string osCompactPath(std::u16string_view path, size_t maxChars);
