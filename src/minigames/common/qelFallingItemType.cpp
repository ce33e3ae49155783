/*
 * Reads a type number strictly out of an id, with 0 for whatever does not fit.
 */
#include "qelFallingItemType.h"

#include <string>

int32_t qelFallingItemType::typeNumberOf(std::u16string_view id) {
    constexpr std::u16string_view kPrefix = u"item";
    if (!id.starts_with(kPrefix)) return 0;
    const std::u16string_view digits = id.substr(kPrefix.size());
    // A leading zero is refused, so "item07" gives 0 while "item7" gives 8.
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == u'0')) return 0;
    int32_t number = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') return 0;
        number = number * 10 + (c - u'0');
    }
    return number < kMaxTypes ? number + 1 : 0;
}
