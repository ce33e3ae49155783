// Player names as typed in the name box: only the blank (U+0020) counts as space at either end.
#pragma once
#include <string>

// The name without its leading and trailing blanks.
std::u16string qelTrimName(const std::u16string &name);
// True when nothing but blanks is left.
bool qelIsBlankName(const std::u16string &name);
