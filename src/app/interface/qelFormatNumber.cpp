/*
 * Builds the grouped text from right to left, so groups are counted from each run's last digit.
 */
#include "qelFormatNumber.h"

#include "qelApplication.h"
#include "qelDataFormat.h"

std::u16string qelGroupDigits(const std::u16string &text) {
    std::u16string out;
    int32_t run = 0;
    for (size_t i = text.size(); i-- > 0;) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            // A fourth digit first puts the separator before the three written, then counts as one
            // of the next group.
            if (++run > 3) {
                out.insert(0, theDigitGroupSeparator);
                run = 1;
            }
        } else {
            run = 0;
        }
        out.insert(out.begin(), c);
    }
    return out;
}

std::u16string qelFormatNumber(int64_t value) { return qelGroupDigits(qelDataFormat(u"%d", {value}, 32)); }
