// Score texts: the decimal digits of a number with the configured digit-group separator
// (theDigitGroupSeparator, from the configuration file) between every three digits.
#pragma once
#include <cstdint>
#include <string>

// Every run of digits grouped on its own, from its right: "1234567" gives "1,234,567", a sign
// stays in front, a decimal point ends a run.
std::u16string qelGroupDigits(const std::u16string &text);
// The integer in decimal, grouped.
std::u16string qelFormatNumber(int64_t value);
