// The player list file: its exact bytes for three players, the same bytes after reading it back,
// and what the reader takes from files of any shape.
#include "qelPlayerList.h"

#include "TempDir.h"
#include "osText.h"
#include "qelSaveFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Written by hand from the layout: declaration, comment with file and product version, one line
// per player with file, escaped name, gender and default.
const std::string kThreePlayers =
    "\xEF\xBB\xBF"
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<!-- V1.2.3.4, V5.6.7.8 -->\r\n"
    "<xui>\r\n"
    "<qz:playeronlist file=\"save0.kqe\" name=\"Ann &amp; Bo\" gender=\"female\" default=\"false\"/>\r\n"
    "<qz:playeronlist file=\"save3.kqe\" name=\"&lt;Cy&gt; &quot;the&quot; &apos;kid&apos;\" gender=\"male\" "
    "default=\"false\"/>\r\n"
    "<qz:playeronlist file=\"save11.kqe\" name=\"@title \xC3\xA9t\xC3\xA9\" gender=\"generic\" default=\"true\"/>\r\n"
    "</xui>\r\n";

// The entries stand in the order of the lines in kThreePlayers, name before file here but file
// before name there. Gender 0 is generic, 1 male and 2 female.
const std::vector<qelPlayerEntry> kEntries = {
    {u"Ann & Bo", u"save0.kqe", 2, false},
    {u"<Cy> \"the\" 'kid'", u"save3.kqe", 1, false},
    {u"@title \u00e9t\u00e9", u"save11.kqe", 0, true},
};

// The outcome goes out through the parameter, so a case can check it along with the entries. The
// vector starts empty here, so clearing old entries needs its own check.
std::vector<qelPlayerEntry> readText(const TempDir &dir, const std::string &text, qelUserFileReader::Result &result) {
    std::vector<qelPlayerEntry> entries;
    result = qelPlayerList::read(osToUtf16(dir.write("players.kqe", text)), u"qz", entries);
    return entries;
}

TEST(QelPlayerList, ThreePlayersGiveTheExactBytesAndReadBackTheSame) {
    const std::u16string text = qelPlayerList::fileText(kEntries, u"qz", u"V1.2.3.4", u"V5.6.7.8");
    // fileText gives plain LF lines, and encode adds the byte order mark, UTF-8 and CRLF.
    // Comparing with bytes written by hand catches a mistake that writer and reader share, which a
    // round trip alone would hide.
    EXPECT_EQ(qelSaveFile::encode(text), kThreePlayers);

    TempDir dir;
    qelUserFileReader::Result result;
    const std::vector<qelPlayerEntry> entries = readText(dir, kThreePlayers, result);
    EXPECT_EQ(result, qelUserFileReader::Result::Read);
    EXPECT_EQ(entries, kEntries);
    EXPECT_EQ(qelSaveFile::encode(qelPlayerList::fileText(entries, u"qz", u"V1.2.3.4", u"V5.6.7.8")), kThreePlayers);
}

TEST(QelPlayerList, AGenderOutsideTheThreeIsLeftOutAndAnEmptyListHasOnlyTheFrame) {
    // Gender 3 has no word, so the attribute is dropped. Read back, such a player becomes generic,
    // since an absent gender reads as 0.
    EXPECT_EQ(qelPlayerList::fileText({{u"X", u"save1.kqe", 3, true}}, u"qz", u"V1", u"V2"),
              u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- V1, V2 -->\n<xui>\n"
              u"<qz:playeronlist file=\"save1.kqe\" name=\"X\" default=\"true\"/>\n</xui>\n");
    EXPECT_EQ(qelPlayerList::fileText({}, u"qz", u"V1", u"V2"),
              u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- V1, V2 -->\n<xui>\n</xui>\n");
}

TEST(QelPlayerList, ReadsEntriesWhateverTheFileLooksLike) {
    using R = qelUserFileReader::Result;
    // Long enough to show a cut if the reader used a short fixed buffer.
    const std::string longName(1000, 'n');
    struct Case {
        const char *what;
        std::string text;
        R result;
        std::vector<qelPlayerEntry> expected;
    };
    // Damage anywhere gives no entries at all. The truncated case loses its last 20 bytes, which
    // cuts into the third player's default attribute, and the two complete players before it are
    // dropped as well. The entity cases differ because XML forbids a reference to an external
    // entity in an attribute value, making the file malformed, but allows it in content.
    const Case cases[] = {
        {"absent attributes: empty texts, generic, not the default",
         "<xui><qz:playeronlist/></xui>",
         R::Read,
         {{u"", u"", 0, false}}},
        {"only male, female and exactly true count",
         "<xui><qz:playeronlist name=\"a\" gender=\"Male\" default=\"TRUE\"/>"
         "<qz:playeronlist name=\"b\" gender=\"female\" default=\"1\"/></xui>",
         R::Read,
         {{u"a", u"", 0, false}, {u"b", u"", 2, false}}},
        {"entries at any depth in document order, other elements and prefixes passed over",
         "<xui><container><qz:playeronlist name=\"inner\"/></container><playeronlist name=\"bare\"/>"
         "<xx:playeronlist name=\"other\"/><qz:playeronlist name=\"outer\"/></xui>",
         R::Read,
         {{u"inner", u"", 0, false}, {u"outer", u"", 0, false}}},
        {"file names are read as written; loading and deleting check them",
         "<xui><qz:playeronlist name=\"t\" file=\"../../etc/passwd\"/></xui>",
         R::Read,
         {{u"t", u"../../etc/passwd", 0, false}}},
        {"no string table: an @ name stays text; a long name stays whole",
         "<xui><qz:playeronlist name=\"@highscores\"/><qz:playeronlist name=\"" + longName + "\"/></xui>",
         R::Read,
         {{u"@highscores", u"", 0, false}, {osToUtf16(longName), u"", 0, false}}},
        {"truncated: nothing", kThreePlayers.substr(0, kThreePlayers.size() - 20), R::Damaged, {}},
        {"another root: nothing", "<list><qz:playeronlist name=\"a\"/></list>", R::Damaged, {}},
        {"empty file: damaged", "", R::Damaged, {}},
        {"an external entity is not read",
         "<?xml version=\"1.0\"?><!DOCTYPE xui [<!ENTITY e SYSTEM \"/etc/passwd\">]>"
         "<xui><qz:playeronlist name=\"&e;\"/></xui>",
         R::Damaged,
         {}},
        {"an external entity in content is skipped",
         "<?xml version=\"1.0\"?><!DOCTYPE xui [<!ENTITY e SYSTEM \"/etc/passwd\">]>"
         "<xui>&e;<qz:playeronlist name=\"a\"/></xui>",
         R::Read,
         {{u"a", u"", 0, false}}},
    };
    TempDir dir;
    for (const Case &c : cases) {
        qelUserFileReader::Result result;
        // The read must come before the check of result, which has no value until readText fills
        // it.
        EXPECT_EQ(readText(dir, c.text, result), c.expected) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
    // The old entry shows that reading clears the vector even when there is no file. Otherwise a
    // caller that uses its vector again would keep players from an earlier list.
    std::vector<qelPlayerEntry> entries{{u"stale", u"", 0, false}};
    // No file is told apart from an empty one, which counts as damaged above.
    EXPECT_EQ(qelPlayerList::read(osToUtf16(dir.file("none.kqe")), u"qz", entries), R::Absent);
    EXPECT_TRUE(entries.empty());
}

}  // namespace
