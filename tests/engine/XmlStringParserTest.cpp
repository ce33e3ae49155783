/*
 * Loads string tables from a file with several sections and checks which texts end up in the
 * table. The parser is built on a table the caller owns, and load adds one named section of the
 * file to it.
 */
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "osText.h"
#include "xmlStringParser.h"

namespace {

// Holds near misses on purpose: a text before the first section, a section whose name differs from
// "main" just in case, and the id title used in two sections.
const char *kStrings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xui>\n"
    "<text id=\"outside\">not in a section</text>\n"
    "<section name=\"main\">\n"
    "<text id=\"title\">Quenthira</text>\n"
    "<text id=\"spaced\">  two\n lines  </text>\n"
    "<text id=\"entities\">&lt;a&gt; &amp; &#x263A; &quot;q&quot;</text>\n"
    "<text id=\"empty\"></text>\n"
    "<text id=\"selfclosed\"/>\n"
    "<text id=\"title\">Quenthira II</text>\n"
    "<text>no id</text>\n"
    "</section>\n"
    "<section name=\"wordsearch\">\n"
    "<text id=\"title\">Word Search</text>\n"
    "<text id=\"ws\">only here</text>\n"
    "</section>\n"
    "<section name=\"Main\"><text id=\"case\">other case</text></section>\n"
    "</xui>\n";

TEST(XmlStringParser, ReadsOnlyTheWantedSection) {
    TempDir dir;
    const std::u16string path = osToUtf16(dir.write("strings.xml", kStrings));
    // The entry made beforehand shows that load adds to the table and does not clear it.
    xmlStringTable table = {{u"kept", u"from before"}};
    xmlStringParser parser(table);
    ASSERT_TRUE(parser.load(u"main", path));
    // A text without an id is stored under the empty key. Neither "outside" nor "case" may appear
    // here.
    const xmlStringTable expected = {
        {u"kept", u"from before"},
        {u"title", u"Quenthira II"},      // a later text of the same id replaces the earlier
        {u"spaced", u"  two\n lines  "},  // white space and line breaks are part of the text
        {u"entities", u"<a> & \u263A \"q\""},
        {u"empty", u""},
        {u"selfclosed", u""},
        {u"", u"no id"},
    };
    EXPECT_EQ(table, expected);

    xmlStringTable wordsearch;
    xmlStringParser other(wordsearch);
    ASSERT_TRUE(other.load(u"wordsearch", path));
    EXPECT_EQ(wordsearch, (xmlStringTable{{u"title", u"Word Search"}, {u"ws", u"only here"}}));
}

TEST(XmlStringParser, MissingFileOrSection) {
    TempDir dir;
    xmlStringTable table;
    xmlStringParser parser(table);
    EXPECT_FALSE(parser.load(u"main", osToUtf16(dir.file("missing.xml"))));
    // A section that does not exist still answers true: the result tells whether the file was
    // read, not whether texts were found.
    EXPECT_TRUE(parser.load(u"nothing", osToUtf16(dir.write("strings.xml", kStrings))));
    EXPECT_TRUE(table.empty());
}

}  // namespace
