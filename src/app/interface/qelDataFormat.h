// Texts from the data that are used as formats (the welcome line, the high-score cells, the map's
// and the journal's lines): filled here with the values the code passes, never by printf. "%d"
// and "%i" (with an optional minimum digit count, "%.02d") take the next number, "%s" the next
// text, "%%" is a percent sign; any other directive, or one whose value is missing or of the
// other type, is copied as it stands. The result is cut to a length.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct qelFormatValue {
    qelFormatValue(int64_t number) : number(number) {}
    qelFormatValue(std::u16string_view text) : isText(true), text(text) {}
    qelFormatValue(const char16_t *text) : isText(true), text(text) {}
    qelFormatValue(const std::u16string &text) : isText(true), text(text) {}

    bool isText = false;
    int64_t number = 0;
    std::u16string_view text;
};

std::u16string qelDataFormat(std::u16string_view format, std::initializer_list<qelFormatValue> values, size_t limit);
// Whole seconds as hours, minutes and seconds of two digits each at least ("01:02:05"); a time
// that is not a number or is negative shows as 0, a huge one stops at the largest whole second.
std::u16string qelFormatClockTime(double seconds, size_t limit);
