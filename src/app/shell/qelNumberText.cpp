/*
 * Groups digits for display by scanning a text from its right end.
 */
#include "qelNumberText.h"

#include <string>

#include "qelApplication.h"

std::u16string qelGroupDigits(const std::u16string &text) {
    std::u16string grouped = text;
    int32_t run = 0;
    for (size_t i = grouped.size(); i-- > 0;) {
        if (grouped[i] < u'0' || grouped[i] > u'9') {
            run = 0;
            continue;
        }
        // For "1234567" the 4 is the fourth digit, so a separator goes behind it and it counts as
        // the next group's first.
        if (++run > 3) {
            grouped.insert(i + 1, theDigitGroupSeparator);
            run = 1;
        }
    }
    return grouped;
}

std::u16string qelFormatNumber(int64_t value) {
    const std::string digits = std::to_string(value);
    return qelGroupDigits(std::u16string(digits.begin(), digits.end()));
}
