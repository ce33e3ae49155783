/*
 * Checks the text and class names of the exception types. Each object is built from a source name,
 * a line and either a message, an error number or the current errno, and toString joins these into
 * one sentence with an optional detail. The types differ in where their message comes from, while
 * the sentence keeps the same form for all of them. Tests that rely on errno set it directly
 * before constructing, since any call in between could change it.
 */
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArgumentException.h"
#include "ArgumentNullException.h"
#include "Exception.h"
#include "IOException.h"
#include "NullException.h"
#include "OutOfMemoryException.h"
#include "Win32Exception.h"

namespace {

TEST(Exception, DisplayText) {
    Exception withDetail(u"xmlParser", 3, u"abc");
    // Filled in after construction; toString puts it behind the quoted message with one blank
    // between.
    withDetail.detail = u"more";
    struct Case {
        const char *what;
        // Held by value as the base class, so the subclass cases are reduced to their Exception
        // part. The text therefore has to come from the base fields alone.
        Exception exception;
        std::u16string text;
    };
    // Error number 2 is ENOENT, and the expected wording is the system's own. Win32Exception keeps
    // a line break at the end of its message, so the break falls inside the quotes.
    const std::vector<Case> cases = {
        {"plain", Exception(u"wynPath", 77, u"abc"), u"Exception : 'abc' in wynPath line 77"},
        {"empty message", Exception(u"main", 1, u""), u"Exception : '' in main line 1"},
        {"negative line", Exception(u"zeb", -5, u"x"), u"Exception : 'x' in zeb line -5"},
        {"detail after a blank", withDetail, u"Exception : 'abc' more in xmlParser line 3"},
        {"subclass keeps the word Exception", NullException(u"qelScore", 12, u"no table"),
         u"Exception : 'no table' in qelScore line 12"},
        {"argument", ArgumentException(u"a", 1, u"bad"), u"Exception : 'bad' in a line 1"},
        {"null argument", ArgumentNullException(u"a", 2, u"null"), u"Exception : 'null' in a line 2"},
        {"out of memory", OutOfMemoryException(u"zebvfs", 9), u"Exception : 'Out of memory!' in zebvfs line 9"},
        {"error number 2", IOException(u"zebvfs", 4, 2), u"Exception : 'No such file or directory' in zebvfs line 4"},
        {"system text keeps its line break", Win32Exception(u"main", 106, 2),
         u"Exception : 'No such file or directory\n' in main line 106"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.exception.toString(), c.text) << c.what;
}

// The short name passes through unchanged. The path has 46 characters and is shortened in the
// middle: the dots stand for the part left out, and the last component must survive.
TEST(Exception, LongSourcePathIsCompactedToTwentyNineCharacters) {
    const std::u16string shortName = u"qelMatchThreeGameBoard";  // 22 characters: unchanged
    EXPECT_EQ(Exception(shortName.c_str(), 1, u"m").toString(), u"Exception : 'm' in qelMatchThreeGameBoard line 1");

    const char16_t *longPath = u"/home/builder/quenthira/src/engine/core/zebvfs";
    const std::u16string text = Exception(longPath, 8, u"m").toString();
    const std::u16string prefix = u"Exception : 'm' in ";
    const std::u16string suffix = u" line 8";
    ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0) << "text";
    // Ensures that something is left between prefix and suffix; without it the length computed for
    // substr could wrap around.
    ASSERT_GT(text.size(), prefix.size() + suffix.size());
    ASSERT_EQ(text.compare(text.size() - suffix.size(), suffix.size(), suffix), 0);
    const std::u16string shown = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    EXPECT_LE(shown.size(), 29u);
    EXPECT_NE(shown.find(u"..."), std::u16string::npos);
    EXPECT_EQ(shown.substr(shown.size() - 7), u"/zebvfs");
}

TEST(Exception, ErrnoConstructorsTakeTheCurrentError) {
    errno = ENOENT;
    const IOException io(u"wynPath", 1);
    EXPECT_EQ(io.message, u"No such file or directory");
    // Set anew because the second constructor reads errno for itself.
    errno = EACCES;
    const Win32Exception system(u"main", 2);
    EXPECT_EQ(system.message, u"Permission denied\n");
}

TEST(Exception, UnknownSystemCodeStillConstructs) {
    const Win32Exception unknown(u"main", 1, 987654);
    // The wording for an unknown code is up to the system, so just the presence of a text and its
    // final line break are checked.
    EXPECT_FALSE(unknown.message.empty());
    EXPECT_EQ(unknown.message.back(), u'\n');
}

TEST(Exception, ClassNames) {
    EXPECT_EQ(std::u16string(Win32Exception(u"f", 1, 1).className()), u"Win32Exception");
    EXPECT_EQ(std::u16string(IOException(u"f", 1, u"p").className()), u"IOException");
    EXPECT_EQ(std::u16string(NullException(u"f", 1, u"m").className()), u"NullException");
    EXPECT_EQ(std::u16string(ArgumentException(u"f", 1, u"m").className()), u"ArgumentException");
    EXPECT_EQ(std::u16string(ArgumentNullException(u"f", 1, u"m").className()), u"ArgumentNullException");
    EXPECT_EQ(std::u16string(OutOfMemoryException(u"f", 1).className()), u"OutOfMemoryException");
}

TEST(Exception, ThrownCopyKeepsTheText) {
    // A text as third argument becomes the message, where a number would be looked up as an error
    // code.
    const IOException original(u"zebvfs", 42, u"levels/a.xui");
    try {
        throw original;
    } catch (const Exception &caught) {
        EXPECT_EQ(caught.toString(), original.toString());
        EXPECT_EQ(caught.sourceFile, original.sourceFile);
    }
}

}  // namespace
