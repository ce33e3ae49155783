// Small path helpers on wide text. Paths split at both '/' and '\'; joins insert '/'.
#pragma once
#include <string>
#include <string_view>

// The text after the last '.', without the dot; empty without a '.'.
std::u16string wynExtension(std::u16string_view path);
// The path up to and including the last '/' or '\'; empty without either.
std::u16string wynDirectory(std::u16string_view path);
// directory + name, with a '/' between them unless the directory ends in '/' or '\'. An empty
// directory gives the name alone.
std::u16string wynJoin(std::u16string_view directory, std::u16string_view name);
// Makes the path the process's current directory; throws IOException (source "wynPath") with
// the C library's error text on failure.
void wynSetCurrentDirectory(std::u16string_view path);
// The name without the characters \ / < > : " | ? *.
std::u16string wynStripInvalidFileNameChars(std::u16string_view name);
