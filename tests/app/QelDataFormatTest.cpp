// Formats from the data filled with the code's values, and score texts with digit grouping.
#include <gtest/gtest.h>

#include <string>

#include "osText.h"
#include "qelDataFormat.h"
#include "qelFormatNumber.h"
#include "qelShell.h"

namespace {

TEST(QelDataFormatTest, OnlyTheDirectivesTheCodeFillsAreFilled) {
    struct Case {
        const char16_t *format;
        const char16_t *out;
    };
    // Filled with (3, "Ann", 50).
    const Case cases[] = {
        {u"%d of %s, goal %d", u"3 of Ann, goal 50"},
        {u"%i%%", u"3%"},
        {u"%.02d", u"03"},
        {u"%s", u"%s"},              // the first value is a number
        {u"%d %d %s", u"3 %d Ann"},  // the second value is text: left for the "%s"
        {u"%n%x%08.3f%", u"%n%x%08.3f%"},
        {u"%d %s %d %d", u"3 Ann 50 %d"},  // no fourth value
        {u"%.99999d", u"%.99999d"},        // precision of at most two digits
        {u"", u""},
    };
    for (const Case &c : cases) EXPECT_EQ(qelDataFormat(c.format, {3, u"Ann", 50}, 100), c.out) << osToUtf8(c.format);
    EXPECT_EQ(qelDataFormat(u"%d/%d", {INT64_MIN, -7}, 100), u"-9223372036854775808/-7");
    EXPECT_EQ(qelDataFormat(u"%s%s", {u"abcdef", u"ghi"}, 4), u"abcd") << "cut to the length";
}

TEST(QelDataFormatTest, ScoresAreGroupedByThreeDigits) {
    const std::u16string separator = theDigitGroupSeparator;
    theDigitGroupSeparator = u".";
    EXPECT_EQ(qelFormatNumber(1234567), u"1.234.567");
    EXPECT_EQ(qelFormatNumber(-1000), u"-1.000");
    EXPECT_EQ(qelFormatNumber(999), u"999");
    EXPECT_EQ(qelFormatNumber(0), u"0");
    EXPECT_EQ(qelGroupDigits(u"12345.6789 x1234"), u"12.345.6.789 x1.234");
    EXPECT_EQ(qelGroupDigits(u""), u"");
    EXPECT_EQ(qelGroupDigits(u"12.34567"), u"12.34.567");
    theDigitGroupSeparator = u" - ";  // a separator of several characters goes in whole
    EXPECT_EQ(qelGroupDigits(u"12345"), u"12 - 345");
    theDigitGroupSeparator = u"";
    EXPECT_EQ(qelGroupDigits(u"12345"), u"12345");
    theDigitGroupSeparator = separator;
}

}  // namespace
