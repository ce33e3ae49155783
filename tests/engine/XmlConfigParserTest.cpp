/*
 * Checks how the text of configuration elements turns into strings, integers, floats and booleans,
 * and what the getters do when a key is absent. The fixture writes one small document into a
 * temporary folder and loads it before a test body runs, so the getter tests start from the same
 * text with a fresh parser. The number parsers are also called directly, with signs, white space,
 * overflow and trailing text as input.
 */
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "osText.h"
#include "xmlConfigParser.h"
#include "xmlNumber.h"

namespace {

// The element twice occurs two times to show which text a repeated key keeps. The space inside
// blankone and negative is part of their text.
const char *kConfig =
    "<xui>\n"
    "  <one>1</one><truth>true</truth><zeroone>01</zeroone><mixed>12abc</mixed>\n"
    "  <yes>yes</yes><capital>True</capital><empty></empty><zero>0</zero><two>2</two>\n"
    "  <ten>10</ten><blankone> 1</blankone><negative> -42</negative><big>99999999999</big>\n"
    "  <float>2.5</float><exponent>-1.5e2</exponent><comma>1,5</comma>\n"
    "  <distributorname>Fendrill Games</distributorname>\n"
    "  <twice>first</twice><twice>second</twice>\n"
    "</xui>\n";

class XmlConfig : public ::testing::Test {
protected:
    // A load that fails here is fatal, so the test body is skipped instead of reporting a wrong
    // answer for each key.
    void SetUp() override { ASSERT_TRUE(config.load(osToUtf16(dir.write("config.xml", kConfig)))); }
    TempDir dir;
    xmlConfigParser config;
};

TEST_F(XmlConfig, Getters) {
    struct Case {
        std::u16string key;
        bool boolean;
        int32_t integer;
        float number;
    };
    // A boolean is not simply the integer compared with 1: " 1" reads as integer 1 but as false,
    // while "01" and "1,5" are true. For "-1.5e2" the integer stops at the point and gives -1, the
    // float takes the exponent and gives -150.
    const std::vector<Case> cases = {
        {u"one", true, 1, 1},
        {u"truth", true, 0, 0},
        {u"zeroone", true, 1, 1},
        {u"mixed", false, 12, 12},
        {u"yes", false, 0, 0},
        {u"capital", false, 0, 0},
        {u"empty", false, 0, 0},
        {u"zero", false, 0, 0},
        {u"two", false, 2, 2},
        {u"ten", false, 10, 10},
        {u"blankone", false, 1, 1},
        {u"negative", false, -42, -42},
        {u"big", false, INT_MAX, 99999999999.0f},
        {u"float", false, 2, 2.5f},
        {u"exponent", false, -1, -150},
        {u"comma", true, 1, 1},
    };
    for (const Case &c : cases) {
        // Starting from the opposite boolean, and from -7, which no case expects, exposes a getter
        // that answers true without writing its output.
        bool boolean = !c.boolean;
        int32_t integer = -7;
        float number = -7;
        EXPECT_TRUE(config.getBool(c.key, boolean)) << osToUtf8(c.key);
        EXPECT_EQ(boolean, c.boolean) << osToUtf8(c.key);
        EXPECT_TRUE(config.getInt(c.key, integer));
        EXPECT_EQ(integer, c.integer) << osToUtf8(c.key);
        EXPECT_TRUE(config.getFloat(c.key, number));
        EXPECT_FLOAT_EQ(number, c.number) << osToUtf8(c.key);
    }
    std::u16string text;
    EXPECT_TRUE(config.getString(u"distributorname", text));
    EXPECT_EQ(text, u"Fendrill Games");
    EXPECT_TRUE(config.getString(u"twice", text));
    EXPECT_EQ(text, u"second");
}

TEST_F(XmlConfig, MissingKeyLeavesTheOutputAlone) {
    std::u16string text = u"unchanged";
    int32_t integer = 5;
    float number = 5;
    bool boolean = true;
    // The root element's own name and the empty string count as absent keys too.
    for (const char16_t *key : {u"missing", u"xui", u""}) {
        EXPECT_FALSE(config.getString(key, text));
        EXPECT_FALSE(config.getInt(key, integer));
        EXPECT_FALSE(config.getFloat(key, number));
        EXPECT_FALSE(config.getBool(key, boolean));
    }
    EXPECT_EQ(text, u"unchanged");
    EXPECT_EQ(integer, 5);
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(boolean);
}

TEST(XmlConfigFile, MissingOrMalformedFileLoadsNothing) {
    TempDir dir;
    xmlConfigParser missing;
    EXPECT_FALSE(missing.load(osToUtf16(dir.file("config.xml"))));
    xmlConfigParser malformed;
    EXPECT_FALSE(malformed.load(osToUtf16(dir.write("bad.xml", "<xui><a>1</b></xui>"))));
}

TEST(XmlNumber, Integers) {
    // A number is the longest valid prefix after white space: "0x10" stops at the x and gives 0,
    // and "- 5" gives 0 because a digit must follow the sign directly. Values out of range stick
    // to the nearest limit, so 2147483648 gives INT_MAX. Digits of other scripts, such as U+0663,
    // do not count.
    const std::vector<std::pair<std::u16string, int32_t>> cases = {
        {u"", 0},
        {u"7", 7},
        {u"  7", 7},
        {u"\t\n 5", 5},
        {u"+7", 7},
        {u"-7", -7},
        {u"12abc", 12},
        {u"abc", 0},
        {u"- 5", 0},
        {u"0x10", 0},
        {u"007", 7},
        {u"2147483647", INT_MAX},
        {u"2147483648", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"-99999999999999999999", INT_MIN},
        {u"99999999999999999999", INT_MAX},
        {u"1.9", 1},
        {u"\u0663", 0},
    };
    for (const auto &[text, value] : cases) EXPECT_EQ(xmlParseInt(text), value) << osToUtf8(text);
}

TEST(XmlNumber, Decimals) {
    // An exponent without digits is dropped, so "1e" is 1, and a second sign ends the number
    // before it starts.
    const std::vector<std::pair<std::u16string, double>> cases = {
        {u"", 0},    {u"2.5", 2.5}, {u" -1.5e2", -150}, {u"+3", 3},  {u"abc", 0},
        {u"1,5", 1}, {u".5", 0.5},  {u"7x", 7},         {u"+-1", 0}, {u"1e", 1},
    };
    for (const auto &[text, value] : cases) EXPECT_DOUBLE_EQ(xmlParseDouble(text), value) << osToUtf8(text);
}

}  // namespace
