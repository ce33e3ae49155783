// Save file names: the number the next new player gets from the files in the folder, and the
// names a file read from the user's folder may give.
#include "qelSaveNumber.h"

#include "TempDir.h"
#include "osText.h"

#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>

namespace {

TEST(QelSaveNumber, NextNumberComesFromTheHighestSaveFile) {
    // The counter goes in as a base and comes out as the next number: with matching files it is
    // one more than the larger of counter and highest file, so save2 with counter 6 gives 7. Once
    // the highest is INT_MAX, one more would overflow, and the search for a free number starts at
    // 0 instead.
    struct Case {
        const char *what;
        std::vector<std::string> files;
        int32_t counter;
        int32_t expected;
    };
    const Case cases[] = {
        {"no files: unchanged", {}, 0, 0},
        {"no files, a counter already up: unchanged", {}, 7, 7},
        {"one more than the highest", {"save3.kqe", "save10.kqe"}, 0, 11},
        {"only files that fit save*.kqe count",
         {"save4.kqe", "save9.txt", "save9.kqe.tmp", "Save8.kqe", "players.kqe", "mysave7.kqe"},
         0,
         5},
        {"a name without a number reads 0", {"savex.kqe"}, 0, 1},
        {"save.kqe reads 0", {"save.kqe"}, 0, 1},
        {"a counter above every file stays the base", {"save2.kqe"}, 6, 7},
        {"negative numbers do not lower it", {"save-5.kqe"}, 0, 1},
        {"near the limit", {"save2147483646.kqe"}, 0, INT_MAX},
        {"at the limit: the lowest number no file has", {"save2147483647.kqe", "save0.kqe", "save1.kqe"}, 0, 2},
        {"beyond the limit saturates, then the lowest free number", {"save99999999999.kqe", "save1.kqe"}, 0, 0},
    };
    for (const Case &c : cases) {
        TempDir dir;
        for (const std::string &file : c.files) dir.write(file, "x");
        // Present in every case, those without files too, so it must not move the counter.
        dir.makeDir("save5.kqe.d");
        int32_t counter = c.counter;
        qelNextSaveNumber(osToUtf16(dir.path()), counter);
        EXPECT_EQ(counter, c.expected) << c.what;
    }
    int32_t counter = 3;
    // A folder that cannot be listed counts like an empty one and leaves the counter as it was.
    qelNextSaveNumber(u"/nonexistent/folder", counter);
    EXPECT_EQ(counter, 3);
}

// Each call names the file after the current counter and then raises it. At INT_MAX the name is
// still given but the counter stays, since raising it would overflow.
TEST(QelSaveNumber, FileNamesCountUpAndStopAtTheLimit) {
    int32_t counter = 0;
    EXPECT_EQ(qelSaveFileName(counter), u"save0.kqe");
    EXPECT_EQ(qelSaveFileName(counter), u"save1.kqe");
    EXPECT_EQ(counter, 2);
    counter = INT_MAX - 1;
    EXPECT_EQ(qelSaveFileName(counter), u"save2147483646.kqe");
    EXPECT_EQ(qelSaveFileName(counter), u"save2147483647.kqe");
    EXPECT_EQ(counter, INT_MAX);
}

TEST(QelSaveNumber, OnlySaveDigitsKqeIsASaveFileName) {
    const std::u16string accepted[] = {u"save0.kqe", u"save11.kqe", u"save2147483647.kqe", u"save0000000001.kqe"};
    for (const std::u16string &name : accepted) EXPECT_TRUE(qelIsSaveFileName(name)) << osToUtf8(name);
    // The whole name has to match, case included, so path parts before or after it fail. Ten
    // digits pass above, leading zeros included, while eleven fail here; U+0661 is a digit outside
    // ASCII and fails too.
    const std::u16string refused[] = {
        u"",
        u"save.kqe",
        u"savex.kqe",
        u"save1.kqe/",
        u"../save1.kqe",
        u"/tmp/save1.kqe",
        u"save1.KQE",
        u"Save1.kqe",
        u"save1.kqe.bak",
        u"save-1.kqe",
        u"save 1.kqe",
        u"save1/../x.kqe",
        u"players.kqe",
        u"options.kqo",
        u"save12345678901.kqe",
        u"save\u0661.kqe",
    };
    for (const std::u16string &name : refused) EXPECT_FALSE(qelIsSaveFileName(name)) << osToUtf8(name);
}

}  // namespace
