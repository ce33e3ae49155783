// Score texts: every run of digits grouped in threes from its right end.
#pragma once
#include <cstdint>
#include <string>

// The text with theDigitGroupSeparator inserted into each run of more than three digits (a
// leading minus sign stays in front; a decimal point ends a run).
std::u16string qelGroupDigits(const std::u16string &text);
// The integer in decimal, grouped.
std::u16string qelFormatNumber(int64_t value);
