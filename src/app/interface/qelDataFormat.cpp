/*
 * Scans a format once from left to right, copying plain characters and taking the values in order
 * through one index that moves only when a directive is filled. The clock text goes through the
 * same scan with its three fields passed as numbers.
 */
#include "qelDataFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::u16string decimal(int64_t value, size_t minimumDigits) {
    const bool negative = value < 0;
    // Unsigned subtraction gives the magnitude even of the lowest int64_t, whose signed negation
    // would overflow.
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::u16string digits;
    // The body runs once even for 0, which gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), char16_t(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    // The sign is not counted in the minimum: -5 with two digits gives "-05".
    if (digits.size() < minimumDigits) digits.insert(0, minimumDigits - digits.size(), u'0');
    return negative ? u"-" + digits : digits;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::u16string qelDataFormat(std::u16string_view format, std::initializer_list<qelFormatValue> values, size_t limit) {
    const std::vector<qelFormatValue> args(values);
    size_t next = 0;
    std::u16string out;
    for (size_t i = 0; i < format.size() && out.size() < limit;) {
        if (format[i] != u'%') {
            out += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += u'%';
            i += 2;
            continue;
        }
        // "%", an optional precision ".<digits>" (a leading "0" allowed before it), a letter.
        size_t j = i + 1;
        while (j < format.size() && format[j] == u'0') ++j;
        size_t precision = 0;
        if (j < format.size() && format[j] == u'.') {
            ++j;
            // At most two digits: a precision from the data never asks for a huge padding.
            for (int digits = 0; j < format.size() && isDigit(format[j]) && digits < 2; ++j, ++digits)
                precision = precision * 10 + size_t(format[j] - u'0');
        }
        const char16_t conversion = j < format.size() ? format[j] : u'\0';
        const bool hasValue = next < args.size();
        if ((conversion == u'd' || conversion == u'i') && hasValue && !args[next].isText) {
            out += decimal(args[next++].number, precision);
        } else if (conversion == u's' && j == i + 1 && hasValue && args[next].isText) {
            out += args[next++].text;
        } else {
            // Not a directive this code fills: the percent sign stands as it is.
            out += format[i++];
            continue;
        }
        i = j + 1;
    }
    // The loop tests the length only between steps, so a filled value can overshoot the limit.
    if (out.size() > limit) out.resize(limit);
    return out;
}

std::u16string qelFormatClockTime(double seconds, size_t limit) {
    // The cap keeps the cast to int64_t in range; infinity gives 0, not the cap.
    const double whole = std::isfinite(seconds) && seconds > 0.0 ? std::min(seconds, 9.0e15) : 0.0;
    const int64_t s = int64_t(whole);
    // 3725 seconds split into 1, 125 / 60 = 2 and 5.
    return qelDataFormat(u"%.02d:%.02d:%.02d", {s / 3600, s % 3600 / 60, s % 60}, limit);
}
