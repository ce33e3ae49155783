// The scoring table: each key read into its own place whatever the file's order, a missing key
// or a broken file leaving what was there.
#include "qelScoringTable.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "osText.h"

namespace {

using Table = qelScoringTable;

TEST(QelScoringTable, EachKeyGoesToItsOwnPlace) {
    TempDir dir;
    // Every key but kHintPenalty, backwards, each worth 1000 plus its place.
    std::string file = "<xui>";
    for (int key = Table::kKeyCount - 1; key >= 0; --key) {
        if (key == Table::kHintPenalty) continue;
        const std::string name = osToUtf8(std::u16string(Table::kKeyNames[key]));
        file += "<" + name + ">" + std::to_string(1000 + key) + "</" + name + ">";
    }
    file += "</xui>";
    Table table;
    table.set(Table::kHintPenalty, 77);
    ASSERT_TRUE(table.load(osToUtf16(dir.write("scoring.xml", file))));
    for (int key = 0; key < Table::kKeyCount; ++key)
        EXPECT_EQ(table[Table::Key(key)], key == Table::kHintPenalty ? 77 : 1000 + key)
            << osToUtf8(std::u16string(Table::kKeyNames[key]));
}

TEST(QelScoringTable, NoFileOrABrokenOneReadsNothing) {
    TempDir dir;
    struct Case {
        const char *what;
        std::u16string path;
    };
    const Case cases[] = {
        {"empty path", u""},
        {"missing file", osToUtf16(dir.file("missing.xml"))},
        {"broken file", osToUtf16(dir.write("broken.xml", "<xui><kHintPenalty>5</kHint"))},
    };
    for (const Case &c : cases) {
        Table table;
        table.set(Table::kHintPenalty, 3);
        EXPECT_FALSE(table.load(c.path)) << c.what;
        EXPECT_EQ(table[Table::kHintPenalty], 3) << c.what;
        EXPECT_EQ(table[Table::kStdObjectFound], 0) << c.what;
    }
}

}  // namespace
