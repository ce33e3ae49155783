// The high-score file: its exact bytes, the same bytes after reading it back, and what the row
// reader takes from files of any shape.
#include "qelHighScoreFile.h"

#include "TempDir.h"
#include "osText.h"
#include "qelSaveFile.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Written by hand from the layout: every attribute followed by one blank, then "/>"; a gender
// other than the three is left out.
const std::string kThreeRows =
    "\xEF\xBB\xBF"
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<!-- V1.2.3.4 -->\r\n"
    "<xui>\r\n"
    "\t<qz:hscorerow id=\"save0.kqe\" name=\"A &lt;B&gt;\" score=\"1200\" rank=\"2\" time=\"630.500000\" "
    "specialitem1=\"3\" gamesplayed=\"0\" gender=\"male\" />\r\n"
    "\t<qz:hscorerow id=\"save4.kqe\" name=\"C&amp;D\" score=\"1200\" rank=\"2\" time=\"0.000000\" "
    "specialitem1=\"0\" gamesplayed=\"3\" gender=\"generic\" />\r\n"
    "\t<qz:hscorerow id=\"save1.kqe\" name=\"@x\" score=\"-5\" rank=\"14\" time=\"3725.000000\" "
    "specialitem1=\"50\" gamesplayed=\"1\" gender=\"female\" />\r\n"
    "</xui>\r\n";

// The parameters run in the order in which the attributes stand in a written row. Gender is a
// number here and a word in the file: 0 is generic, 1 male, 2 female, and 3 writes no attribute.
qelHighScoreRecord row(std::u16string id, std::u16string name, int32_t score, int32_t rank, float time, int32_t items,
                       int32_t games, int32_t gender) {
    qelHighScoreRecord r;
    r.id = std::move(id);
    r.name = std::move(name);
    r.score = score;
    r.rank = rank;
    r.time = time;
    r.specialItems1 = items;
    r.gamesPlayed = games;
    r.gender = gender;
    return r;
}

// The same three rows as in kThreeRows, in the same order, so a change to one needs the same
// change to the other. Names are held unescaped: "A <B>" here is "A &lt;B&gt;" in the file.
const std::vector<qelHighScoreRecord> kRows = {
    row(u"save0.kqe", u"A <B>", 1200, 2, 630.5f, 3, 0, 1),
    row(u"save4.kqe", u"C&D", 1200, 2, 0.0f, 0, 3, 0),
    row(u"save1.kqe", u"@x", -5, 14, 3725.0f, 50, 1, 2),
};

// Goes through a real file in dir, since the reader takes a path. The rows come back even when the
// result is Damaged, which lets a test check that none were kept.
std::vector<qelHighScoreRecord> readText(const TempDir &dir, const std::string &text,
                                         qelUserFileReader::Result &result) {
    std::vector<qelHighScoreRecord> rows;
    result = qelHighScoreFile::read(osToUtf16(dir.write("highscore.kqe", text)), u"qz", rows);
    return rows;
}

TEST(QelHighScoreFile, RowsGiveTheExactBytesAndReadBackTheSame) {
    // fileText gives plain "\n" lines with no byte order mark; the mark and the "\r\n" endings of
    // kThreeRows come from encode.
    EXPECT_EQ(qelSaveFile::encode(qelHighScoreFile::fileText(kRows, u"qz", u"V1.2.3.4")), kThreeRows);
    TempDir dir;
    qelUserFileReader::Result result;
    const std::vector<qelHighScoreRecord> rows = readText(dir, kThreeRows, result);
    EXPECT_EQ(result, qelUserFileReader::Result::Read);
    EXPECT_EQ(rows, kRows);
    EXPECT_EQ(qelSaveFile::encode(qelHighScoreFile::fileText(rows, u"qz", u"V1.2.3.4")), kThreeRows);
}

TEST(QelHighScoreFile, OnlyEightAttributesAreWrittenAndGenderThreeIsLeftOut) {
    qelHighScoreRecord r = row(u"save2.kqe", u"N", 7, 1, 1.25f, 4, 2, 3);
    // None of these six fields has an attribute in the row, so each gets a nonzero value that
    // would show up in the line if it were written.
    r.specialItems2 = 9;
    r.hiddenItems = 8;
    r.daysUnlocked = 7;
    r.level = 6;
    r.achievements = 5;
    r.itemGoal = 50;
    EXPECT_EQ(qelHighScoreFile::rowLine(r, u"qz"),
              u"\t<qz:hscorerow id=\"save2.kqe\" name=\"N\" score=\"7\" rank=\"1\" time=\"1.250000\" "
              u"specialitem1=\"4\" gamesplayed=\"2\" />\n");
    // With no rows the header and an empty root element are still written.
    EXPECT_EQ(qelHighScoreFile::fileText({}, u"qz", u"V1"),
              u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- V1 -->\n<xui>\n</xui>\n");
}

TEST(QelHighScoreFile, ReadsRowsWhateverTheFileLooksLike) {
    using R = qelUserFileReader::Result;
    struct Case {
        const char *what;
        // A std::string, not a char pointer, because the binary case starts with a zero byte and
        // needs its explicit length of 4.
        std::string text;
        R result;
        size_t rows;
    };
    // The truncated text breaks off inside its second row. The first row is complete by then, yet
    // 0 rows are expected: a damaged file yields nothing, not the part before the damage.
    const Case cases[] = {
        {"a node other than a row is passed over", "<xui><label/><qz:hscorerow/><qz:container/></xui>", R::Read, 1},
        {"rows below another element are not rows of the table", "<xui><container><qz:hscorerow/></container></xui>",
         R::Read, 0},
        {"truncated", kThreeRows.substr(0, kThreeRows.size() / 2), R::Damaged, 0},
        {"another root", "<table><qz:hscorerow/></table>", R::Damaged, 0},
        {"an external entity is refused",
         "<?xml version=\"1.0\"?><!DOCTYPE xui [<!ENTITY e SYSTEM \"/etc/passwd\">]>"
         "<xui><qz:hscorerow name=\"&e;\"/></xui>",
         R::Damaged, 0},
        {"binary", std::string("\0\1\2\3", 4), R::Damaged, 0},
    };
    TempDir dir;
    for (const Case &c : cases) {
        qelUserFileReader::Result result;
        // This call fills result, so it has to come before the check of result below.
        EXPECT_EQ(readText(dir, c.text, result).size(), c.rows) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST(QelHighScoreFile, NumbersOutOfRangeAreHeldInRange) {
    struct Case {
        const char *attributes;
        int32_t score;
        float time;
        int32_t gender;
    };
    // Whole numbers stop at the int32_t limits, and "12abc" gives its leading 12. A time that is
    // negative or not a number becomes 0, and one too large, such as 1e300, becomes kMaxTime.
    // Gender words are case-sensitive: "FEMALE" falls back to 0, "female" gives 2. A missing
    // attribute reads as 0.
    const Case cases[] = {
        {"score=\"99999999999\" time=\"inf\"", INT32_MAX, qelHighScoreRecord::kMaxTime, 0},
        {"score=\"-99999999999\" time=\"-inf\"", INT32_MIN, 0.0f, 0},
        {"time=\"nan\" gender=\"FEMALE\"", 0, 0.0f, 0},
        {"time=\"1e300\" gender=\"female\"", 0, qelHighScoreRecord::kMaxTime, 2},
        {"time=\"-3\" score=\"12abc\"", 12, 0.0f, 0},
        {"time=\"3725.9\"", 0, 3725.9f, 0},
    };
    TempDir dir;
    for (const Case &c : cases) {
        qelUserFileReader::Result result;
        const auto rows = readText(dir, std::string("<xui><qz:hscorerow ") + c.attributes + "/></xui>", result);
        // An assertion, not an expectation, because the lines below index rows[0].
        ASSERT_EQ(rows.size(), 1u) << c.attributes;
        EXPECT_EQ(rows[0].score, c.score) << c.attributes;
        // The limit matters because INT32_MAX as a float rounds up to 2147483648, one too many for
        // an int32_t; kMaxTime has to lie below that, and the last check compares in double to
        // notice it.
        EXPECT_EQ(rows[0].time, c.time) << c.attributes;
        EXPECT_EQ(rows[0].gender, c.gender) << c.attributes;
        // Every time a row keeps converts to whole seconds without overflow.
        EXPECT_LE(std::trunc(double(rows[0].time)), double(INT32_MAX)) << c.attributes;
    }
}

}  // namespace
