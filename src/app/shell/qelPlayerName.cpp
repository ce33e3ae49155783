/*
 * Finds the outermost characters that are not blanks; blanks inside the name stay.
 */
#include "qelPlayerName.h"

std::u16string qelTrimName(const std::u16string &name) {
    const size_t first = name.find_first_not_of(u' ');
    // With npos as its start, substr would throw for an all-blank name.
    if (first == std::u16string::npos) return {};
    return name.substr(first, name.find_last_not_of(u' ') - first + 1);
}

bool qelIsBlankName(const std::u16string &name) { return name.find_first_not_of(u' ') == std::u16string::npos; }
