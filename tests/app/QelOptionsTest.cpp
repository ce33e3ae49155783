// The options record: the options file's exact bytes, reading it back in any form a file may
// take, and the user's folder it lives in.
#include "qelOptions.h"

#include "Exception.h"
#include "IOException.h"
#include "TempDir.h"
#include "osText.h"
#include "qelSaveFile.h"
#include "qelShell.h"
#include "xuiXMLExtension.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Compared byte for byte with what a fresh record writes, so the byte order mark, the CRLF line
// ends, the order of the labels and the spelling of the values all count. The version comment
// comes from versionText, which the writing test sets to match.
const std::string kDefaultFile =
    "\xEF\xBB\xBF"
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<!-- V1.0.0.0 -->\r\n"
    "<xui>\r\n"
    "<label id=\"soundmusic\" caption=\"95\"/>\r\n"
    "<label id=\"soundvolume\" caption=\"75\"/>\r\n"
    "<label id=\"relaxedmode\" caption=\"false\"/>\r\n"
    "<label id=\"unlimitedhints\" caption=\"false\"/>\r\n"
    "<label id=\"fullscreen\" caption=\"false\"/>\r\n"
    "<label id=\"hardwareacceleration\" caption=\"true\"/>\r\n"
    "</xui>\r\n";

// The member order is the order of every braced list below and of settingsOf; the four bools in a
// row would swap without a compile error.
struct Settings {
    int32_t music, volume;
    bool relaxed, hints, fullscreen, acceleration;
    bool operator==(const Settings &) const = default;
};

// Copies just the six settings, so the file path and version text stay out of the comparisons and
// are checked on their own where they matter.
Settings settingsOf(const qelOptions &o) {
    return {o.soundMusic, o.soundVolume, o.relaxedMode, o.unlimitedHints, o.fullscreen, o.hardwareAcceleration};
}

// GoogleTest finds this operator through the type's namespace and prints named values when a
// comparison fails, instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const Settings &s) {
    return out << "music " << s.music << " volume " << s.volume << " relaxed " << s.relaxed << " hints " << s.hints
               << " fullscreen " << s.fullscreen << " acceleration " << s.acceleration;
}

// What an untouched record holds, and the same values as in kDefaultFile; a changed default has to
// be changed in both.
const Settings kDefaults{95, 75, false, false, false, true};

// Reads a file with the given text into a fresh record; whether it read as an options document
// goes to readable when asked for, else it must have.
qelOptions readText(const TempDir &dir, const std::string &text, bool *readable = nullptr) {
    qelOptions options;
    const bool result = options.read(osToUtf16(dir.write("options.kqo", text)));
    if (readable)
        *readable = result;
    else
        EXPECT_TRUE(result);
    return options;
}

TEST(QelOptions, WritesTheExactBytesTwiceTheSame) {
    TempDir dir;
    qelOptions options;
    options.versionText = u"V1.0.0.0";
    options.optionsFilePath = osToUtf16(dir.file("options.kqo"));
    ASSERT_TRUE(options.write());
    EXPECT_EQ(readWholeFile(dir.file("options.kqo")), kDefaultFile);
    // The second write meets an existing file and must replace it whole; appended or leftover
    // bytes would break the comparison.
    ASSERT_TRUE(options.write());
    EXPECT_EQ(readWholeFile(dir.file("options.kqo")), kDefaultFile);
    // Only the file itself is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(QelOptions, WrittenSettingsReadBackUnchanged) {
    TempDir dir;
    // The second case turns every default around. The third uses -7 and 250 to show that volumes
    // outside 0 to 100 go out and come back unchanged.
    const Settings cases[] = {kDefaults, {0, 100, true, true, true, false}, {-7, 250, false, true, false, true}};
    for (const Settings &s : cases) {
        qelOptions written;
        written.optionsFilePath = osToUtf16(dir.file("options.kqo"));
        written.soundMusic = s.music;
        written.soundVolume = s.volume;
        written.relaxedMode = s.relaxed;
        written.unlimitedHints = s.hints;
        written.fullscreen = s.fullscreen;
        written.hardwareAcceleration = s.acceleration;
        ASSERT_TRUE(written.write());
        // Read over a record whose every setting differs from what was written.
        qelOptions read;
        // A label that was not written, or not read, leaves its differing value here and fails the
        // comparison, which a record with defaults could hide.
        read.soundMusic = s.music + 1;
        read.soundVolume = s.volume + 1;
        read.relaxedMode = !s.relaxed;
        read.unlimitedHints = !s.hints;
        read.fullscreen = !s.fullscreen;
        read.hardwareAcceleration = !s.acceleration;
        read.read(written.optionsFilePath);
        EXPECT_EQ(settingsOf(read), s);
        // Reading also stores the path, so a later write goes to the file that was read.
        EXPECT_EQ(read.optionsFilePath, written.optionsFilePath);
    }
}

TEST(QelOptions, ReadsLabelsByIdWhateverTheFileLooksLike) {
    struct Case {
        const char *what;
        std::string text;
        Settings expected;
    };
    // Labels are found by id at any depth, and an image with the same id does not hide the label
    // after it. Numbers skip leading blanks and stop at the first character that does not fit: "
    // 5x" gives 5 and "loud" gives 0. A caption of "yes" turns hardware acceleration off although
    // its default is true, for any text but "true" is false; only an absent label keeps the old
    // value.
    const Case cases[] = {
        {"labels in another order, no declaration, nested",
         "<xui><container><label id=\"fullscreen\" caption=\"true\"/></container>"
         "<label id=\"soundvolume\" caption=\"10\"/><label id=\"soundmusic\" caption=\"20\"/></xui>",
         {20, 10, false, false, true, true}},
        {"only the exact text true is true",
         "<xui><label id=\"fullscreen\" caption=\"TRUE\"/><label id=\"relaxedmode\" caption=\"1\"/>"
         "<label id=\"unlimitedhints\" caption=\" true\"/><label id=\"hardwareacceleration\" caption=\"yes\"/></xui>",
         {95, 75, false, false, false, false}},
        {"captions read as numbers up to the first other character",
         "<xui><label id=\"soundmusic\" caption=\" 5x\"/><label id=\"soundvolume\" caption=\"loud\"/></xui>",
         {5, 0, false, false, false, true}},
        {"numbers beyond the range saturate, volumes are not clamped",
         "<xui><label id=\"soundmusic\" caption=\"99999999999\"/><label id=\"soundvolume\" caption=\"-3\"/></xui>",
         {2147483647, -3, false, false, false, true}},
        {"the first label of an id counts; other elements are ignored",
         "<xui><image id=\"soundmusic\"/><label id=\"soundmusic\" caption=\"1\"/>"
         "<label id=\"soundmusic\" caption=\"2\"/><unknown/></xui>",
         {1, 75, false, false, false, true}},
        {"an absent label keeps its value",
         "<xui><label id=\"soundmusic\" caption=\"30\"/></xui>",
         {30, 75, false, false, false, true}},
    };
    TempDir dir;
    for (const Case &c : cases) EXPECT_EQ(settingsOf(readText(dir, c.text)), c.expected) << c.what;
}

TEST(QelOptions, BrokenOrHostileFilesLeaveTheSettings) {
    // 1 << 20 makes 1,048,576 digits, given to a true-or-false label: the file stays readable and
    // the setting is simply false.
    const std::string bigCaption(1 << 20, '7');
    struct Case {
        std::string text;
        bool readable;  // false: damaged, the caller keeps it aside
    };
    // The last text needs its length spelled out, since a string built from the literal alone
    // would end at the zero byte: 5 + 1 + 8 + 6 characters make 20. The caption starting with @
    // has no digits to read, so that case gives volume 0 and not the default 75.
    const Case cases[] = {
        {"", false},
        {"\xEF\xBB\xBF", false},
        {kDefaultFile.substr(0, kDefaultFile.size() / 2), false},
        {"<xui><label id=\"soundmusic\" caption=\"5\"/>", false},              // not closed: the whole file fails
        {"<notxui><label id=\"soundmusic\" caption=\"5\"/></notxui>", false},  // root is not a document
        {"<?xml version=\"1.0\"?><!DOCTYPE xui [<!ENTITY e SYSTEM \"/etc/passwd\">]>"
         "<xui><label id=\"soundmusic\" caption=\"&e;\"/></xui>",
         false},
        {"<xui><label id=\"soundvolume\" caption=\"@soundvolume\"/></xui>", true},  // no string table: text
        {"<xui><label id=\"fullscreen\" caption=\"" + bigCaption + "\"/></xui>", true},
        {std::string("<xui>\0<label/></xui>", 20), false},
    };
    TempDir dir;
    for (const auto &[text, readable] : cases) {
        // Starts as the opposite of the expected answer, so a result that was never stored fails
        // the check.
        bool read = !readable;
        const qelOptions options = readText(dir, text, &read);
        EXPECT_EQ(read, readable) << text.substr(0, 80);
        const Settings s = settingsOf(options);
        // The hostile captions may only have read as a plain number or false.
        const Settings volumeZero{95, 0, false, false, false, true};
        EXPECT_TRUE(s == kDefaults || s == volumeZero) << text.substr(0, 80) << ": " << s;
    }
    // A missing file keeps the settings and still remembers where to write.
    qelOptions missing;
    // 12 differs from the default 95, which tells a kept setting from one that was reset.
    missing.soundMusic = 12;
    // A missing file counts as readable, so the caller does not take it for a damaged one.
    EXPECT_TRUE(missing.read(osToUtf16(dir.file("none.kqo"))));
    EXPECT_EQ(missing.soundMusic, 12);
    EXPECT_EQ(missing.optionsFilePath, osToUtf16(dir.file("none.kqo")));
}

TEST(QelOptions, AFailedWriteKeepsTheOldFileAndSaysSo) {
    TempDir dir;
    qelOptions options;
    struct Case {
        const char *what;
        std::string path;
    };
    // The folder standing at the target path is not empty; the check after the loop sees that its
    // content survived.
    dir.makeDir("folder/inside");
    const Case cases[] = {
        {"no path yet", ""},
        {"missing folder", dir.file("missing/options.kqo")},
        {"a folder in the way", dir.file("folder")},
    };
    for (const Case &c : cases) {
        options.optionsFilePath = osToUtf16(c.path);
        // Captured anew for each case, so a message can only come from the write just tried. It
        // must quote the path even when that is empty, as ''.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(options.write()) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("unable to write '" + c.path + "'"), std::string::npos) << c.what << ": " << err;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder/inside")));
    // Only the folder made above may remain: no temporary file from a failed write, and no folder
    // made for the missing one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Sets XDG_DATA_HOME for one test and puts the old value back.
class UserDataHome {
public:
    explicit UserDataHome(const std::string &folder) {
        // The value is copied before setenv, since the pointer from getenv may no longer hold once
        // the variable changes.
        if (const char *old = std::getenv("XDG_DATA_HOME")) m_old = old;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    // Declare the object after the TempDir it points into: it then goes first, and the variable is
    // put back before the folder disappears.
    ~UserDataHome() {
        if (m_old)
            setenv("XDG_DATA_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    // Empty when the variable was not set at all, which differs from being set to an empty text;
    // the destructor then removes the variable.
    std::optional<std::string> m_old;
};

TEST(QelOptions, DefaultFolderIsMadeOnceBelowTheUserDataFolder) {
    struct Case {
        const char *what;
        std::u16string company, title;
        std::string folder;
    };
    // The last title loses its nine forbidden characters, slash and backslash included, and
    // becomes Quenthira again, so it ends up in the same folder as the first case.
    const Case cases[] = {
        {"defaults", u"Fendrill Games", u"Quenthira", "Fendrill Games/Quenthira/"},
        {"another distributor", u"Foo", u"Quenthira", "Foo/Quenthira/"},
        {"characters a file name may not hold", u"Fendrill Games", u"Que<n>:t\"h/i\\r|a?*",
         "Fendrill Games/Quenthira/"},
    };
    for (const Case &c : cases) {
        // A new folder for each case, so no case finds a directory that an earlier one made.
        TempDir dir;
        const std::string home = dir.file("not/yet/there");  // made with its parents
        UserDataHome env(home);
        qelOptions options;
        options.companyFolderName = c.company;
        options.productTitle = c.title;
        // The result ends with a slash, so a file name can be appended directly.
        EXPECT_EQ(options.defaultFolder(), osToUtf16(home + "/" + c.folder)) << c.what;
        EXPECT_TRUE(std::filesystem::is_directory(home + "/" + c.folder)) << c.what;
        // Remembered: a later change of the names moves nothing.
        options.companyFolderName = u"Other";
        EXPECT_EQ(options.defaultFolder(), osToUtf16(home + "/" + c.folder)) << c.what;
    }
}

// The game's element factory, writing down the elements it is asked for.
class AskedExtension : public xuiXMLExtension {
public:
    // Registered for the qz prefix, so the parser turns to it for elements such as qz:mainmenu.
    AskedExtension() : xuiXMLExtension(u"qz") {}
    static xuiXMLExtension *make() { return new AskedExtension; }
    // Returning null makes no element; the parser goes on with the rest of the file, so the label
    // after it is still read.
    xuiNode *createElement(const std::u16string &name) override {
        asked.push_back(name);
        return nullptr;
    }
    // Static because the application makes the extension through make() and the test never holds
    // the instance.
    static inline std::vector<std::u16string> asked;
};

// The application reads the options file with the game's element factory beside the common one.
TEST(QelOptions, TheApplicationReadsThemWithTheGamesElements) {
    TempDir dir;
    UserDataHome env(dir.path());
    // Set on the class and not on one application, so it must be in place before the options are
    // read and is cleared afterwards, or later tests would read with this factory too.
    qelShell::setGameExtensionFactory(&AskedExtension::make);
    qelShell app;
    app.options().productTitle = u"Quenthira";
    // Only the title is set above, so this path also depends on the record's default company
    // folder name.
    dir.write("Fendrill Games/Quenthira/options.kqo",
              "<xui><qz:mainmenu/><label id=\"soundmusic\" caption=\"40\"/></xui>");
    app.readOptions();
    qelShell::setGameExtensionFactory(nullptr);
    // The name arrives without its prefix, and the plain xui and label elements are not asked of
    // this factory.
    EXPECT_EQ(AskedExtension::asked, std::vector<std::u16string>{u"mainmenu"});
    EXPECT_EQ(app.options().soundMusic, 40);
    EXPECT_EQ(app.options().optionsFilePath, osToUtf16(dir.file("Fendrill Games/Quenthira/options.kqo")));
}

TEST(QelOptions, DefaultFolderFailures) {
    TempDir dir;
    {
        // The user data folder cannot be made: a file stands where its parent should be.
        UserDataHome env(dir.write("file", "x") + "/share");
        qelOptions options;
        try {
            options.defaultFolder();
            // A recorded failure is not an exception, so the catch below does not swallow it when
            // defaultFolder returns normally.
            ADD_FAILURE() << "no exception";
        } catch (const Exception &e) {
            // The whole text is compared, including the place it names, so a change to either in
            // the thrown exception has to be made here as well.
            EXPECT_EQ(e.toString(), u"Exception : 'unable to create default folder' in qelOptions line 43");
        }
    }
    {
        // A company name with a missing middle level cannot be made: the folder of line 48.
        UserDataHome env(dir.makeDir("home"));
        qelOptions options;
        // The user data folder exists this time, so the first step passes. The company folder is
        // made as a single level, and "a/b" fails because "a" is not there; the slash is not
        // removed as it is from a title.
        options.companyFolderName = u"a/b";
        options.productTitle = u"Quenthira";
        try {
            options.defaultFolder();
            ADD_FAILURE() << "no exception";
        } catch (const IOException &e) {
            EXPECT_NE(e.toString().find(u"line 48"), std::u16string::npos);
        }
    }
}

TEST(QelSaveFile, EncodesUtf8WithAByteOrderMarkAndCrLf) {
    // Even an empty text gets the three bytes of the mark.
    EXPECT_EQ(qelSaveFile::encode(u""), "\xEF\xBB\xBF");
    // Each line feed becomes its own CRLF pair, also when two follow each other at the end.
    EXPECT_EQ(qelSaveFile::encode(u"a\nb\n\n"),
              "\xEF\xBB\xBF"
              "a\r\nb\r\n\r\n");
    // The second character is a surrogate pair in UTF-16 and must become one sequence of four
    // bytes, not two of three. With the mark, the two bytes of the first character and the line
    // end, that makes 3 + 2 + 4 + 2 = 11 bytes.
    EXPECT_EQ(qelSaveFile::encode(u"\u00e9\U0001F600\n"), "\xEF\xBB\xBF\xC3\xA9\xF0\x9F\x98\x80\r\n");
}

}  // namespace
