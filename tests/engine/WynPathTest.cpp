/*
 * Checks the path helpers on tables of inputs and expected results, and the change of working
 * directory against the real file system. The text helpers work on the string alone and accept
 * both slash and backslash. The directory test changes state shared by the whole process, so it
 * saves the old directory first and returns to it last.
 */
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IOException.h"
#include "TempDir.h"
#include "osText.h"
#include "wynPath.h"

namespace {

struct PathCase {
    std::u16string in;
    std::u16string out;
};

TEST(WynPath, Extension) {
    const std::vector<PathCase> cases = {
        {u"scene_a.kql", u"kql"},       {u"a.b.c", u"c"}, {u"noext", u""}, {u"", u""}, {u"file.", u""},
        {u"levels/jigsaw.fjs", u"fjs"},
    };
    for (const PathCase &c : cases) EXPECT_EQ(wynExtension(c.in), c.out) << osToUtf8(c.in);
}

// The cut comes after the last separator of either kind, which stays in the result; a name without
// one gives an empty directory.
TEST(WynPath, DirectorySplitsAtBothSeparators) {
    const std::vector<PathCase> cases = {
        {u"/game/play", u"/game/"},
        {u"D:\\game\\play.exe", u"D:\\game\\"},
        {u"a/b\\c", u"a/b\\"},
        {u"a\\b/c", u"a\\b/"},
        {u"name", u""},
        {u"/", u"/"},
    };
    for (const PathCase &c : cases) EXPECT_EQ(wynDirectory(c.in), c.out) << osToUtf8(c.in);
}

TEST(WynPath, JoinInsertsOneSlash) {
    struct Case {
        std::u16string directory, name, joined;
    };
    // A slash is added only when the directory is neither empty nor already ended by a separator.
    const std::vector<Case> cases = {
        {u"/data", u"a.xml", u"/data/a.xml"},
        {u"/data/", u"a.xml", u"/data/a.xml"},
        {u"D:\\data\\", u"a.xml", u"D:\\data\\a.xml"},
        {u"", u"a.xml", u"a.xml"},
    };
    for (const Case &c : cases) EXPECT_EQ(wynJoin(c.directory, c.name), c.joined) << osToUtf8(c.directory);
}

TEST(WynPath, StripInvalidFileNameChars) {
    const std::vector<PathCase> cases = {
        {u"a\\b/c<d>e:f\"g|h?i*j", u"abcdefghij"},
        {u"", u""},
        {u"Åsa Öberg 2", u"Åsa Öberg 2"},
        {u"***", u""},
    };
    for (const PathCase &c : cases) EXPECT_EQ(wynStripInvalidFileNameChars(c.in), c.out) << osToUtf8(c.in);
}

TEST(WynPath, SetCurrentDirectory) {
    char saved[PATH_MAX];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    TempDir dir;
    wynSetCurrentDirectory(osToUtf16(dir.path()));
    char now[PATH_MAX];
    ASSERT_NE(getcwd(now, sizeof now), nullptr);
    // getcwd gives a path with links resolved, so this comparison needs the temporary directory's
    // path to be in that form too.
    EXPECT_EQ(std::string(now), dir.path());
    try {
        wynSetCurrentDirectory(osToUtf16(dir.file("missing")));
        // Reached only when the call above returns instead of throwing.
        ADD_FAILURE() << "no exception";
    } catch (const IOException &e) {
        EXPECT_EQ(e.message, u"No such file or directory");
        EXPECT_EQ(std::u16string(e.sourceFile), u"wynPath");
    }
    wynSetCurrentDirectory(osToUtf16(saved));
}

}  // namespace
