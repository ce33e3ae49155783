/*
 * Checks that a version is written as V and four unpadded decimal numbers, and that the program's
 * own version has this form.
 */
#include "osVersion.h"

#include "osText.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

TEST(OsVersion, TextIsFourDecimalPartsMostSignificantFirst) {
    EXPECT_EQ(osVersionText({1, 2, 3, 4}), u"V1.2.3.4");
    EXPECT_EQ(osVersionText({65535, 0, 10, 65535}), u"V65535.0.10.65535");
    const std::string built = osToUtf8(osVersionText(osProgramVersion()));
    EXPECT_TRUE(std::regex_match(built, std::regex("V[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+"))) << built;
}

}  // namespace
