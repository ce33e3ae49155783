// The configuration beside the executable: the defaults it gives the options and the digit-group
// separator, and the string table read when the tables are loaded.
#include "qelShell.h"

#include "ArchiveFixture.h"
#include "Exception.h"
#include "TempDir.h"
#include "osText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// The member initialisers are the result when no configuration can be read, so a case with {}
// expects exactly these. Other cases name only what differs. The order of the fields matters: the
// "every key" case fills them by position, and designated initialisers must follow the declaration
// order.
struct Expected {
    std::u16string company = u"Fendrill Games";
    int32_t music = 95, volume = 75;
    bool fullscreen = false, relaxed = false;
    // A comma here means the separator was left as the test set it. A well-formed file without the
    // key expects an empty one instead.
    std::u16string separator = u",";
};

struct Case {
    const char *what;
    // An empty string is not the same as none: it writes a config.xml of zero bytes.
    std::optional<std::string> file;  // none: no config.xml
    Expected expected;
};

std::string config(const std::string &keys) { return "<xui>" + keys + "</xui>"; }

TEST(QelReadConfig, GivesTheDefaultsOfTheOptions) {
    const Case cases[] = {
        {"no file", std::nullopt, {}},
        {"empty file", "", {}},
        {"garbage", "\x01garbage<<", {}},
        {"not closed", "<xui><musicvol>10</musicvol>", {}},
        {"no separator turns grouping off", config(""), {.separator = u""}},
        {"every key",
         config("<distributorname>Foo</distributorname><fullscreen>1</fullscreen><relaxedmode>true</relaxedmode>"
                "<musicvol>80</musicvol><sfxvol>60</sfxvol><numberseparator>.</numberseparator>"),
         {u"Foo", 80, 60, true, true, u"."}},
        {"empty distributor keeps the company", config("<distributorname></distributorname>"), {.separator = u""}},
        {"01 is a one, True is not true",
         config("<fullscreen>01</fullscreen><relaxedmode>True</relaxedmode>"),
         {.fullscreen = true, .separator = u""}},
        {"a leading digit other than one is false",
         config("<fullscreen>2</fullscreen><relaxedmode>0true</relaxedmode>"),
         {.separator = u""}},
        {"numbers stop at the first other character",
         config("<musicvol> 5x</musicvol><sfxvol>-12.5</sfxvol>"),
         {.music = 5, .volume = -12, .separator = u""}},
        {"no digits read as 0",
         config("<musicvol>loud</musicvol><sfxvol></sfxvol>"),
         {.music = 0, .volume = 0, .separator = u""}},
        {"separator kept as written", config("<numberseparator> </numberseparator>"), {.separator = u" "}},
    };
    for (const Case &c : cases) {
        TempDir dir;
        if (c.file) dir.write("config.xml", *c.file);
        // The separator is a global that outlives each qelShell, so it is set again for every
        // case. Otherwise the value from the case before would show through where the file is
        // missing or broken.
        theDigitGroupSeparator = u",";
        qelShell application;
        // The first folder needs its closing slash, because file names are joined straight onto
        // it.
        application.setFolders(osToUtf16(dir.path() + "/"), osToUtf16(dir.file("data")));
        application.readConfig();
        const qelOptions &o = application.options();
        EXPECT_EQ(o.companyFolderName, c.expected.company) << c.what;
        EXPECT_EQ(o.soundMusic, c.expected.music) << c.what;
        EXPECT_EQ(o.soundVolume, c.expected.volume) << c.what;
        EXPECT_EQ(o.fullscreen, c.expected.fullscreen) << c.what;
        EXPECT_EQ(o.relaxedMode, c.expected.relaxed) << c.what;
        // No case has a key for this option or the next, so both must keep their values whatever
        // the file holds.
        EXPECT_EQ(o.unlimitedHints, false) << c.what;
        EXPECT_EQ(o.hardwareAcceleration, true) << c.what;
        EXPECT_EQ(theDigitGroupSeparator, c.expected.separator) << c.what;
    }
    // The last case leaves a blank as separator, which later tests in the same process would
    // otherwise inherit.
    theDigitGroupSeparator = u",";
}

TEST(QelDataFilePath, ArchiveNamesStayDiskNamesGoBesideTheExecutable) {
    qelShell application;
    application.setFolders(u"/opt/game/", u"/opt/game/data");
    EXPECT_EQ(application.dataFilePath(u"scoring.xml", true), u"scoring.xml");
    EXPECT_EQ(application.dataFilePath(u"config.xml", false), u"/opt/game/config.xml");
}

TEST(QelLoadStrings, ReadsTheMainSectionOrStops) {
    const std::string strings =
        "<xui><section name=\"other\"><text id=\"a\">no</text></section>"
        "<section name=\"main\"><text id=\"a\">Play\n now </text><text id=\"b\">Quit</text>"
        "</section></xui>";
    {
        ArchiveFixture archive({{u"strings.xml", strings}});
        qelShell application;
        EXPECT_TRUE(application.loadStrings());
        // Both sections define "a", so getting "Play" and not "no" shows that "other" is skipped.
        // The line break and the trailing blank must survive too.
        EXPECT_EQ(application.strings(), (xmlStringTable{{u"a", u"Play\n now "}, {u"b", u"Quit"}}));
    }
    // One text is cut off inside the section, the other is empty; both must end in the same
    // exception.
    for (const std::string &broken : {std::string("<xui><section name=\"main\">"), std::string()}) {
        ArchiveFixture archive({{u"strings.xml", broken}});
        qelShell application;
        try {
            application.loadStrings();
            ADD_FAILURE() << "no exception for '" << broken << "'";
        } catch (const Exception &e) {
            // The whole text is compared, line number included, so a change to the number reported
            // fails this test.
            EXPECT_EQ(e.toString(), u"Exception : 'string parser error' in qelApplication line 646");
        }
    }
}

}  // namespace
