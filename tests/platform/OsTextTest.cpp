/*
 * Checks the shortening of long paths for display and the text for error numbers. The path cases
 * pair a limit with the exact result, and the loop also holds each result to its limit.
 */
#include "osText.h"

#include <gtest/gtest.h>
#include <cerrno>

namespace {

struct CompactCase {
    std::u16string path;
    size_t maxChars;
    std::u16string expected;
};

// Whole leading folders stay as long as they fit beside the dots and the name. With a limit of 29,
// /home/user/.../zebvfs.cpp takes 25 characters, and keeping projects/ too would make 34. Both
// kinds of slash separate folders. Below three characters only as many dots as fit are left.
TEST(OsCompactPath, ShortensTheMiddleAndKeepsTheName) {
    const CompactCase cases[] = {
        {u"wynPath", 29, u"wynPath"},
        {u"", 29, u""},
        {u"12345678901234567890123456789", 29, u"12345678901234567890123456789"},  // exactly 29
        {u"/home/user/projects/quenthira/src/zebvfs.cpp", 29, u"/home/user/.../zebvfs.cpp"},
        {u"C:\\work\\quenthira\\engine\\core\\zebvfs.cpp", 29, u"C:\\work\\...\\zebvfs.cpp"},
        {u"a/b\\c/d/e/f/g/h/i/j/k/l/m/n/o/name", 20, u"a/b\\c/d/e/f/.../name"},
        {u"/verylongfoldername/another/zebvfs.cpp", 20, u"/.../zebvfs.cpp"},
        {u"folderwithoutroom/zebvfs.cpp", 20, u".../zebvfs.cpp"},
        // The name alone is too long: it is cut and marked.
        {u"/src/averyveryverylongfilenameindeed.cpp", 16, u"averyveryvery..."},
        {u"averyveryverylongfilenameindeed.cpp", 10, u"averyve..."},
        {u"abcdef", 3, u"..."},
        {u"abcdef", 2, u".."},
        {u"abcdef", 0, u""},
    };
    for (const auto &c : cases) {
        const std::u16string result = osCompactPath(c.path, c.maxChars);
        EXPECT_EQ(result, c.expected) << osToUtf8(c.path) << " -> " << osToUtf8(result);
        EXPECT_LE(result.size(), c.maxChars) << osToUtf8(c.path);
    }
}

TEST(OsErrorText, GivesTheCLibraryTextInTheCLocale) {
    EXPECT_EQ(osErrorText(ENOENT), u"No such file or directory");
    EXPECT_EQ(osErrorText(EACCES), u"Permission denied");
    // A number without a text of its own still gives a readable message that contains it.
    EXPECT_EQ(osErrorText(123456), u"Unknown error 123456");
}

}  // namespace
