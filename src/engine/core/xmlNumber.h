// Number reading for texts from XML files, in the C locale whatever the process locale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Base 10: leading blanks and one sign, then digits up to the first other character; 0 without
// digits; beyond the int32 range the value saturates.
int32_t xmlParseInt(std::u16string_view text);
// A decimal floating-point number (leading blanks, sign, digits, '.', exponent, inf, nan) up to
// the first character that does not fit; 0 without one.
double xmlParseDouble(std::u16string_view text);

// The texts the game writes into its files, in the C locale: "%d", and "%f" (six decimals; "inf",
// "-inf" and "nan" for the values that have no digits).
std::u16string xmlFormatInt(int64_t value);
std::u16string xmlFormatFloat(double value);
