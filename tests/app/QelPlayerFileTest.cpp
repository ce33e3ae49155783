// The player's save file: a new player's file byte for byte, load then save giving the same
// bytes, the escaping of texts, and hostile files that must load safely or not at all.
#include "qelPlayerFile.h"

#include "LaterMiniGames.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "osText.h"
#include "qelEscapeXml.h"
#include "qelEyeSpyArea.h"
#include "qelMiniGameList.h"
#include "qelParse.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelSaveFile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xmlAttributes.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiImage.h"
#include "xuiXMLNodeCache.h"

#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A new player named Anna, saved at once: the constructor's values, no scenes, no location
// counters, no picks, four empty containers.
const std::string kNewPlayerFile =
    "\xEF\xBB\xBF"
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<!-- V1.0.0.0, V1.0.0.0 -->\r\n"
    "<xui>\r\n"
    "<qz:playerprofile gamesplayed=\"0\" missions=\"1\" mission=\"1\" levels=\"1\" level=\"1\" bonusgamelevel=\"1\""
    " maxbonusgamelevel=\"6\" score=\"0\" rank=\"0\" username=\"Anna\" filename=\"save0.kqe\" journalentry=\"0\""
    " journalunlimitedentry=\"0\" perfectsearch=\"0\" missionperfectcount=\"0\" levelscore=\"0\" minigamescore=\"0\""
    " time=\"0.000000\" leveltime=\"0.000000\" mglevelstarttime=\"0.000000\" specialitem1=\"0\" specialitem2=\"0\""
    " hiddenitem=\"0\" levelspecialitem1=\"0\" levelspecialitem2=\"0\" bonuslevelunlocked=\"0\""
    " unlimitedbonuslevelunlocked=\"0\" daysunlocked=\"0\" scenes=\"\" objects=\"0\" pickedobjectslevels=\"0\""
    " pickedobjectsunlimited=\"0\" bestunlimitedsafscore=\"0\" bestunlimitedbonusscore=\"0\" gemhint=\"0\""
    " besttotalscore=\"0\" unlimitedmode=\"seekandfind\" unlimitedsafscore=\"0\" unlimitedbonusscore=\"0\""
    " unlimitedsaftime=\"0.000000\" unlimitedbonustime=\"0.000000\" unlimitedscenes=\"\" totalpickeditems=\"0\""
    " totalperfectsearches=\"0\" totalscenescompleted=\"0\" specialitem1picked0=\"\" specialitem1picked1=\"\""
    " isshownmissedpenalty=\"false\" isimmediateexit=\"false\" isgamerestarted=\"false\""
    " isunlimitedsafrestarted=\"false\" isunlimitedbonusrestarted=\"false\" isunlimitedsaffinish=\"false\""
    " isunlimitedbonusfinish=\"false\" isunlimitedsafunlocked=\"false\" isunlimitedbonusunlocked=\"false\""
    " isfinaljigsaw=\"false\" isfinalpuzzle=\"false\" ismidwayfinalpuzzle=\"false\" isdayscompleted=\"false\""
    " isminigame=\"false\" isstdorpoggame=\"false\" isbonuslevelreached=\"false\" isfirsttimerestartgame=\"false\""
    " isfirsttimemap=\"true\" isnewmissionlevel=\"true\" islevelsummary=\"false\" ismissionsummary=\"false\""
    " isfirsttimeeyespy=\"true\" isfirsttimetilegame=\"true\" isfirsttimetilerotgame=\"true\""
    " isfirsttimetileswapandrotategame=\"true\" isfirsttimewordsearchgame=\"true\" isfirsttimematchonegame=\"true\""
    " isfirsttimematchtwogame=\"true\" isfirsttimematchthreegame=\"true\" isfirsttimeclicktwogame=\"true\""
    " isfirsttimeblockpuzzlegame=\"true\" isfirsttimesimonsaysgame=\"true\" isfirsttimestdgame=\"true\""
    " isfirsttimeplacegame=\"true\" isfirsttimejigsaw=\"true\" isfirsttimeskippuzzle=\"true\""
    " isfirsttimefoundspecialitem1=\"true\" isfirsttimefoundspecialitem2=\"true\""
    " isfirsttimefoundhiddenitem=\"true\" isfirsttimehintsaf=\"true\" isfirsttimehintunlimited=\"true\""
    " gender=\"generic\" finalpuzzle=\"stage1\"/>\r\n"
    "<qz:container id=\"pickedlist\">\r\n"
    "</qz:container>\r\n"
    "<qz:container id=\"unlimitedpickedlist\">\r\n"
    "</qz:container>\r\n"
    "<qz:container id=\"stdlist\">\r\n"
    "</qz:container>\r\n"
    "<qz:container id=\"unlimitedstdlist\">\r\n"
    "</qz:container>\r\n"
    "</xui>\r\n";

// The new player's file as the installed list writes it.
std::string newPlayerFile() { return withTheLaterFirstTimeFlags(kNewPlayerFile); }

// An application whose current player the test sets, as the player lifecycle does.
class SaveApplication : public qelShell {
public:
    SaveApplication() {
        setGameExtensionFactory(&qelXMLExtension::make);
        // The head of the expected file carries a version twice. Fixing both here keeps the byte
        // comparison free of the program's real version.
        setFileVersion(u"V1.0.0.0");
        options().versionText = u"V1.0.0.0";
        // The title is set before the default folder is worked out, because it is the last part of
        // the folder in which the tests look for the files.
        options().productTitle = u"Quenthira";
        options().defaultFolder();
        // The game's own texts: a player's name that looks like one of their keys stays as typed.
        m_strings[u"main"] = u"the main text";
        m_strings[u"key"] = u"the key's text";
    }
    // The profile stands alone as the whole save document, which owns it, and m_profile only
    // points to it. The returned reference is good until the next newPlayer or load replaces the
    // document.
    qelQuenthiraPlayerProfile &newPlayer(const std::u16string &name, const std::u16string &file) {
        auto *profile = new qelQuenthiraPlayerProfile;
        profile->userName = name;
        profile->fileName = file;
        m_saveDocument.reset(profile);
        m_profile = profile;
        return *profile;
    }
    // The save file of that name becomes the current player; false when it gives no profile.
    bool load(const std::u16string &file) {
        // The pointer is cleared before the old document is replaced, since the old profile goes
        // with it. It also stays null when the new file is refused.
        m_profile = nullptr;
        m_saveDocument.reset(loadPlayerDocument(file));
        m_profile =
            dynamic_cast<qelQuenthiraPlayerProfile *>(qelFindFirstNode(kKindPlayerProfile, m_saveDocument.get()));
        if (!m_profile) return false;
        // The lists are read once m_profile is set, because they are stored in the profile: first
        // those of the story, then those of unlimited mode. Find records are not read here; a test
        // that needs them calls readPickedList itself.
        readStdLists(false);
        readStdLists(true);
        return true;
    }
    void setPlayMode(int32_t mode) { m_playMode = mode; }
    // Only a plain pointer is kept. The application outlives a test's locals, so a test that
    // passes one has to set this back to null before it ends.
    void setSceneControl(xuiNode *node) { m_screenNodes[kScreenEyeSpy] = node; }
};

class QelPlayerFile : public ::testing::Test {
protected:
    // Nodes waiting for deferred deletion are freed while the fixture still exists, so none is
    // carried over into the next test.
    void TearDown() override { xuiDeleteDeferred(); }

    std::string folder() const { return home.path() + "/Fendrill Games/Quenthira/"; }
    std::string saved(const std::string &name = "save0.kqe") const { return readWholeFile(folder() + name); }
    // Writes a file into the user's folder as it would lie there.
    void place(const std::string &name, const std::string &bytes) const {
        // In a new home the folder does not exist until something has been saved, so it is created
        // before the file is written.
        std::filesystem::create_directories(folder());
        home.write("Fendrill Games/Quenthira/" + name, bytes);
    }

    TempDir home;
    // The order of these members matters: the variable needs the path of the temporary home, and
    // the application must be built after it is set, since its constructor chooses the save
    // folder. Otherwise the tests could write into the real user's folder.
    ScopedEnv dataHome{"XDG_DATA_HOME", home.path().c_str()};
    SaveApplication app;
};

TEST_F(QelPlayerFile, NewPlayerSavedAtOnceIsExactlyTheFile) {
    app.newPlayer(u"Anna", u"save0.kqe");
    app.savePlayer(true);
    EXPECT_EQ(saved(), newPlayerFile());
    // Nothing but the file stays in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1);
}

TEST_F(QelPlayerFile, LoadThenSaveGivesTheSameBytes) {
    // The bytes come from the constant and not from an earlier save, so the reader is tested on
    // text that the writer had no part in.
    place("save0.kqe", newPlayerFile());
    ASSERT_TRUE(app.load(u"save0.kqe"));
    EXPECT_EQ(app.profile()->userName, u"Anna");
    EXPECT_TRUE(app.profile()->isFirstTimeMap);
    app.savePlayer(true);
    EXPECT_EQ(saved(), newPlayerFile());
}

TEST_F(QelPlayerFile, AWholeProgressReadsBackAndWritesTheSameBytes) {
    // The name holds all five characters that XML escapes, and also @main, which looks like a
    // reference to one of the application's own texts and must be left alone.
    qelQuenthiraPlayerProfile &p = app.newPlayer(u"A&B \"quoted\" <tag> 'x' @main", u"save7.kqe");
    p.gamesPlayed = 3;
    p.score = -12;
    p.rank = 14;
    p.time = 630.5f;
    // 0.1 has no exact binary form. With six decimals in the file it must still read back to a
    // value that prints the same, or the second save would differ from the first.
    p.levelTime = 0.1f;
    p.unlimitedTimes = {1.25f, 99999.0f};
    p.unlimitedMode = 1;
    p.hintGemCounter = 6;
    p.gender = 2;
    p.finalPuzzleStage = 2;
    p.isFinalPuzzle = true;
    p.isFirstTimeMap = false;
    p.bestUnlimitedScores = {INT32_MAX, INT32_MIN};
    p.setSceneObjects(u"attic", {u"vase:1", u"a&b"}, false);
    // A scene with no objects still counts as started, so it has to appear in the list of scenes
    // and not be dropped for being empty.
    p.setSceneObjects(u"cellar", {}, false);
    p.setSceneObjects(u"unlimited_desk", {u"lamp:0"}, true);
    // Both marks of an entry end up in one text: the vase with both true is written as
    // "vase:right,1", the lamp with both false as "lamp:left,0".
    p.storeSpotDiffState(u"desk", {{u"vase", true, true}, {u"lamp", false, false}}, false);
    p.storeSpotDiffState(u"unlimited_desk", {{u"cup", false, true}}, true);
    // The prefix of the scene names is cut when the counters are written, which gives
    // "attic:2,old_mill:0". A count of zero is kept.
    p.locationCounters[0] = {{u"unlimited_attic", 2}, {u"unlimited_old_mill", 0}};
    xuiImage s1;
    s1.setId(u"s1");
    p.addItem(0, u"attic", &s1);
    // The same item is added twice on purpose: both finds count, and the item count after loading
    // has to be 2.
    p.addItem(0, u"attic", &s1);
    app.savePlayer(false);
    const std::string first = saved("save7.kqe");
    EXPECT_NE(first.find("username=\"A&amp;B &quot;quoted&quot; &lt;tag&gt; &apos;x&apos; @main\""), std::string::npos);
    EXPECT_NE(first.find("setsinlocations=\"attic:2,old_mill:0\""), std::string::npos);
    EXPECT_NE(first.find("scenes=\"attic,cellar\""), std::string::npos);
    // The container's id is the prefix std followed by the scene's name, and each level inside the
    // list is indented by one more tab.
    EXPECT_NE(first.find("\t<qz:container id=\"stddesk\">\r\n\t\t<label caption=\"vase:right,1\"/>\r\n"),
              std::string::npos);

    ASSERT_TRUE(app.load(u"save7.kqe"));
    // The profile behind p belonged to the document that load has replaced, so from here on only q
    // may be used.
    const qelQuenthiraPlayerProfile &q = *app.profile();
    EXPECT_EQ(q.userName, u"A&B \"quoted\" <tag> 'x' @main");
    EXPECT_EQ(q.rank, 14);
    EXPECT_EQ(q.time, 630.5f);
    EXPECT_EQ(q.unlimitedMode, 1);
    EXPECT_EQ(q.gender, 2);
    EXPECT_EQ(q.finalPuzzleStage, 2);
    EXPECT_EQ(q.bestUnlimitedScores[1], INT32_MIN);
    EXPECT_EQ(q.sceneObjects(u"attic", false), (std::vector<std::u16string>{u"vase:1", u"a&b"}));
    EXPECT_TRUE(q.isSceneStarted(u"cellar", false));
    EXPECT_EQ(q.sceneObjects(u"unlimited_desk", true), std::vector<std::u16string>{u"lamp:0"});
    EXPECT_EQ(q.spotDiffState(u"desk", false), (std::vector<std::u16string>{u"vase:right,1", u"lamp:left,0"}));
    EXPECT_EQ(q.itemCount(u"attic"), 2);
    EXPECT_EQ(q.locationCounterTexts[0], u"attic:2,old_mill:0");
    EXPECT_TRUE(q.locationCounters[0].empty()) << "the levels loader parses the text";
    // The counters are empty at this point and only their text was read. This save must therefore
    // write the text as it stands, or a player saved before the levels were loaded would lose the
    // counts.
    app.savePlayer(false);
    EXPECT_EQ(saved("save7.kqe"), first);
}

// Modes whose first-time flags the games name: two modes share one, one keeps a flag of the
// profile's own.
constexpr qelMiniGameDescriptor kNamedFlagModes[] = {
    {.mode = 40, .start = qelMiniGameStartRow{.firstTime = u"isfirsttimemarblesgame"}},
    {.mode = 41, .start = qelMiniGameStartRow{.firstTime = &qelPlayerProfile::isFirstTimeJigSaw}},
    {.mode = 42, .start = qelMiniGameStartRow{.firstTime = u"isfirsttimeabacusgame"}},
    {.mode = 43, .start = qelMiniGameStartRow{.firstTime = u"isfirsttimemarblesgame"}},
};

// The given modes are the installed mini-games while it lives; the program's list afterwards.
struct InstalledModes {
    // The list is passed as a span, so the modes have to outlive this object; kNamedFlagModes is a
    // constant at namespace scope and does.
    explicit InstalledModes(std::span<const qelMiniGameDescriptor> modes) { qelInstallMiniGames(modes); }
    // The destructor also runs when an assertion ends the test early. Without it the following
    // tests would find these modes' flags in the files they compare byte for byte.
    ~InstalledModes() { qelMiniGameList::install(); }
};

TEST_F(QelPlayerFile, FlagsTheGamesNameFollowTheProfilesOwnAttributes) {
    // Four modes yield two attributes: modes 40 and 43 share one name, 42 has its own, and 41
    // points to a member of the profile that is already among the fixed attributes.
    const InstalledModes installed(kNamedFlagModes);
    qelQuenthiraPlayerProfile &p = app.newPlayer(u"Anna", u"save0.kqe");
    EXPECT_TRUE(p.firstTimeFlag(u"isfirsttimemarblesgame")) << "a new player's flag is set";
    p.firstTimeFlag(u"isfirsttimeabacusgame") = false;
    // The new player's element, the named flags at its end in the list's order, each once.
    const size_t begin = kNewPlayerFile.find("<qz:playerprofile"), end = kNewPlayerFile.find("/>", begin);
    // The plain constant is used here because newPlayerFile() would add the flags of the program's
    // own list. The piece taken ends just before the closing "/>", so the named flags can follow.
    // The element on its own ends in a bare \n, where the file has \r\n.
    const std::string expected = kNewPlayerFile.substr(begin, end - begin) +
                                 " isfirsttimemarblesgame=\"true\" isfirsttimeabacusgame=\"false\"/>\n";
    EXPECT_EQ(osToUtf8(qelPlayerFile::profileElement(p)), expected);

    struct Case {
        const char *name;
        std::vector<std::pair<std::u16string, std::u16string>> attributes;
        bool marbles, abacus;
    };
    const Case cases[] = {
        {"both written", {{u"isfirsttimemarblesgame", u"true"}, {u"isfirsttimeabacusgame", u"false"}}, true, false},
        {"absent: not played yet", {{u"isfirsttimemarblesgame", u"false"}}, false, true},
        {"only exactly true", {{u"isfirsttimemarblesgame", u"True"}, {u"isfirsttimeabacusgame", u"1"}}, false, false},
    };
    for (const Case &c : cases) {
        xmlAttributes attributes;
        for (const auto &[name, value] : c.attributes) attributes.add(name, value);
        // Each case reads into a fresh profile, whose named flags start as true. The last case
        // therefore shows that "True" and "1" clear a flag. A missing attribute leaves it true,
        // unlike the profile's fixed flags, which read as false when absent.
        qelPlayerProfile read;
        qelPlayerFile::readProfile(read, attributes, xuiXMLNodeCache());
        EXPECT_EQ(read.firstTimeFlag(u"isfirsttimemarblesgame"), c.marbles) << c.name;
        EXPECT_EQ(read.firstTimeFlag(u"isfirsttimeabacusgame"), c.abacus) << c.name;
    }
}

TEST_F(QelPlayerFile, EscapeTable) {
    struct Case {
        std::u16string text, escaped;
    };
    // Tab and line breaks become character references because an XML reader turns raw ones in an
    // attribute into spaces. Characters that XML 1.0 cannot hold become U+FFFD, while 0x7F is
    // allowed and stays. In the last row only the first unit stands alone; the next two form a
    // pair and survive as U+10000. The text with a null needs its length given, as the literal
    // would otherwise end there.
    const Case cases[] = {
        {u"plain", u"plain"},
        {u"&<>'\"", u"&amp;&lt;&gt;&apos;&quot;"},
        {u"@main", u"@main"},
        {u"a\tb\nc\rd", u"a&#9;b&#10;c&#13;d"},
        {std::u16string(u"a\0b", 3), u"a\uFFFDb"},
        {u"\x01\x1F\x7F", u"\uFFFD\uFFFD\x7F"},
        {u"\uFFFE\uFFFF", u"\uFFFD\uFFFD"},
        {u"\U0001F600", u"\U0001F600"},                        // a pair stays
        {std::u16string{u'x', char16_t(0xD800)}, u"x\uFFFD"},  // a high surrogate at the end
        {std::u16string{char16_t(0xDC00), u'y'}, u"\uFFFDy"},  // a low surrogate alone
        {std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)}, u"\uFFFD\U00010000"},
    };
    for (const Case &c : cases) EXPECT_EQ(qelEscapeXml(c.text), c.escaped) << osToUtf8(c.text);
}

TEST_F(QelPlayerFile, EveryNameReadsBackAsTyped) {
    const std::u16string names[] = {
        u"@main",
        u"@key",
        u"tab\there",
        u"line\r\nbreak",
        std::u16string(u"nul\0bell\a", 9),
        std::u16string{u'a', char16_t(0xD83D)},
        std::u16string(1000, u'W'),
        u"  spaced  ",
    };
    // Every name goes through the same file, so each save also replaces a file that is already
    // there, including a long one followed by a short one.
    for (const std::u16string &name : names) {
        app.newPlayer(name, u"save1.kqe");
        app.savePlayer(false);
        ASSERT_TRUE(app.load(u"save1.kqe")) << osToUtf8(name);
        // Characters XML cannot hold come back as U+FFFD; everything else exactly.
        std::u16string expected = name;
        // This treats every surrogate as standing alone, which holds only because no name in the
        // list contains a pair. The name with the null and the bell keeps its nine characters, two
        // of them replaced.
        for (char16_t &c : expected)
            if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xD800 && c <= 0xDFFF)) c = u'\uFFFD';
        EXPECT_EQ(app.profile()->userName, expected) << osToUtf8(name);
    }
}

// A save file with only the profile element, the given attributes in it.
std::string profileFile(const std::string &attributes, const std::string &after = "") {
    // The text has no byte order mark and bare \n line ends, unlike a file the game writes, so the
    // reader has to accept this form too. The second argument goes between the profile and the
    // closing tag.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xui>\n<qz:playerprofile " + attributes + "/>\n" + after +
           "</xui>\n";
}

TEST_F(QelPlayerFile, AbsentAttributesReadAsEmptyAndOutOfRangeValuesAreSafe) {
    // The values test each kind of limit: whole numbers beyond 32 bits stop at the nearest end,
    // infinite or huge times stop at kMaxFileSeconds, and a negative time or one that is no number
    // becomes 0.
    place("save2.kqe", profileFile("level=\"99999999999\" score=\"-99999999999\" time=\"inf\" leveltime=\"-5\""
                                   " mglevelstarttime=\"nan\" unlimitedsaftime=\"1e300\" gemhint=\"9\" rank=\"15\""
                                   " unlimitedmode=\"Bonusgame\" gender=\"other\" finalpuzzle=\"stage9\""
                                   " isfinaljigsaw=\"True\" filename=\"../../elsewhere.kqe\""));
    ASSERT_TRUE(app.load(u"save2.kqe"));
    const qelQuenthiraPlayerProfile &p = *app.profile();
    EXPECT_EQ(p.level, INT32_MAX);
    EXPECT_EQ(p.score, INT32_MIN);
    EXPECT_EQ(p.time, kMaxFileSeconds);
    EXPECT_EQ(p.levelTime, 0.0f);
    EXPECT_EQ(p.miniGameStartTime, 0.0f);
    EXPECT_EQ(p.unlimitedTimes[0], kMaxFileSeconds);
    EXPECT_EQ(p.hintGemCounter, 0) << "above 6: a new profile's value";
    EXPECT_EQ(p.rank, 0) << "outside 0 to 14: a new profile's value";
    // A word the field does not know reads as 0, and the comparison minds capitals. The flag below
    // is stricter still: only the exact text "true" sets it.
    EXPECT_EQ(p.unlimitedMode, 0);
    EXPECT_EQ(p.gender, 0);
    EXPECT_EQ(p.finalPuzzleStage, 0);
    EXPECT_FALSE(p.isFinalJigSaw);
    EXPECT_FALSE(p.isFirstTimeMap) << "absent: false";
    EXPECT_EQ(p.missions, 0) << "absent: 0";
    EXPECT_EQ(p.fileName, u"save2.kqe") << "the file it was read from, not what it says";

    // Saving goes to the file it came from, and nowhere else.
    app.savePlayer(false);
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/Fendrill Games/elsewhere.kqe"));
    // The next save also corrects the attribute, so the foreign path does not live on in the file.
    EXPECT_NE(saved("save2.kqe").find("filename=\"save2.kqe\""), std::string::npos);
}

TEST_F(QelPlayerFile, HostileFilesLoadSafelyOrNotAtAll) {
    // A real file outside the save folder gives the external entity something to point to. The
    // expected result is that the whole save file is refused, even though its profile element is
    // complete.
    const std::string outside = home.write("secret.txt", "top secret");
    struct Case {
        const char *what;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"truncated inside the profile", profileFile("username=\"Anna\"").substr(0, 70), false},
        {"truncated after the profile", profileFile("username=\"Anna\"", "<qz:container id=\"stdlist\">"), false},
        {"empty", "", false},
        {"not XML", "\x01\x02garbage", false},
        {"an external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE xui [<!ENTITY e SYSTEM \"" + outside +
             "\">]>\n<xui><qz:playerprofile username=\"x\"/><label caption=\"&e;\"/></xui>",
         false},
        {"a control character as a reference", profileFile("username=\"a&#1;b\""), false},
        {"no profile", "<xui><qz:container id=\"stdlist\"/></xui>", false},
        {"a thousand-character name", profileFile("username=\"" + std::string(1000, 'n') + "\""), true},
        {"huge lists",
         profileFile("specialitem1picked0=\"" + std::string(20000, ',') + "\" setsinlocations=\"" +
                     std::string(20000, ':') + "\""),
         true},
        {"scene lists naming nodes of every kind",
         profileFile("scenes=\"stdlist,,pickedlist,missing,attic,attic\" unlimitedscenes=\"attic\"",
                     "<qz:container id=\"attic\"><label caption=\"a\"/><image/></qz:container>"
                     "<qz:container id=\"stdlist\"><qz:container id=\"std\"/><label caption=\"x\"/>"
                     "<qz:container id=\"stdx\"><label caption=\"x:left,1\"/></qz:container></qz:container>"),
         true},
    };
    for (const Case &c : cases) {
        place("save3.kqe", c.bytes);
        EXPECT_EQ(app.load(u"save3.kqe"), c.loads) << c.what;
    }
    // This profile comes from the last row of the table, so that row has to stay last and has to
    // load. After a refused file the pointer would be null.
    const qelQuenthiraPlayerProfile &p = *app.profile();
    // The scene is listed twice and by both modes, yet each mode gets a single entry from the one
    // container. Only the label gives an object; the image beside it is passed over.
    EXPECT_EQ(p.sceneObjects(u"attic", false), std::vector<std::u16string>{u"a"});
    EXPECT_EQ(p.sceneObjects(u"attic", true), std::vector<std::u16string>{u"a"});
    EXPECT_TRUE(p.isSceneStarted(u"stdlist", false)) << "a scene id is any container's id";
    EXPECT_FALSE(p.isSceneStarted(u"missing", false));
    // The id "stdx" gives the key "x" once its prefix is cut.
    EXPECT_EQ(p.spotDiffState(u"x", false), std::vector<std::u16string>{u"x:left,1"});

    // Names that are not save files are never read.
    place("players.kqe", profileFile("username=\"Anna\""));
    // The first of these names exists in the folder with a readable profile in it, so its refusal
    // can only come from the name.
    for (const char16_t *name : {u"players.kqe", u"../Quenthira/save0.kqe", u"/etc/passwd", u"save0.kqe/"})
        EXPECT_FALSE(app.load(name)) << osToUtf8(name);
}

TEST_F(QelPlayerFile, SpotDifferenceListsAreReplacedOnlyWhenTheFileHasThem) {
    place("save4.kqe", profileFile("",
                                   "<qz:container id=\"stdlist\">\n\t<qz:container id=\"stddesk\">\n"
                                   "\t\t<label caption=\"vase:right,1\"/>\n\t</qz:container>\n"
                                   "\t<qz:container id=\"lamp\"/>\n\t<qz:container id=\"std\"/>\n</qz:container>\n"));
    ASSERT_TRUE(app.load(u"save4.kqe"));
    qelQuenthiraPlayerProfile &p = *app.profile();
    EXPECT_EQ(p.spotDiffState(u"desk", false), std::vector<std::u16string>{u"vase:right,1"});
    EXPECT_TRUE(p.hasSpotDiffState(u"lamp", false)) << "an id without the prefix is taken whole";
    EXPECT_FALSE(p.hasSpotDiffState(u"", false)) << "an empty key is skipped";
    // The list holds three containers, but "std" is left with an empty key, so two entries remain.
    EXPECT_EQ(p.spotDiffStates[0].size(), 2u);
    // The entry is stored after load, which has already read both lists once. Reading again finds
    // no list for this mode and must not empty the map.
    p.storeSpotDiffState(u"kept", {}, true);
    app.readStdLists(true);  // no "unlimitedstdlist": the map stays
    EXPECT_TRUE(p.hasSpotDiffState(u"kept", true));
}

// The scene control's find records go into "pickedlist" and "unlimitedpickedlist" and come back
// from them as they were, any text included; a file without a list leaves that mode's records.
TEST_F(QelPlayerFile, FindRecordsGoToTheSaveFileAndBack) {
    qelEyeSpyArea area;
    app.setSceneControl(&area);
    app.newPlayer(u"Anna", u"save0.kqe");
    // The same record stands twice because repeats and their order must survive. The third text
    // holds markup characters, the end mark of a CDATA section and a letter outside ASCII.
    const std::vector<std::u16string> story = {u"(chalet:0,1,1):3['obj4']", u"(chalet:0,1,1):3['obj4']",
                                               u"<&\"'> ]]> \u00e9"};
    const std::vector<std::u16string> unlimited = {u"(unlimited_souk:0,1,1):0['obj1']"};
    area.replaceFindRecords(false, story);
    area.replaceFindRecords(true, unlimited);
    app.savePlayer(false);
    const std::string file = saved();
    EXPECT_NE(file.find("<qz:container id=\"pickedlist\">\r\n<label caption=\"(chalet:0,1,1):3["), std::string::npos);
    // Both lists are emptied before loading, so the records compared below can only have come out
    // of the file.
    area.clearFindRecords(false);
    area.clearFindRecords(true);
    ASSERT_TRUE(app.load(u"save0.kqe"));
    app.readPickedList(false);
    app.readPickedList(true);
    EXPECT_EQ(area.getFindRecords(false), story);
    EXPECT_EQ(area.getFindRecords(true), unlimited);
    app.savePlayer(false);
    EXPECT_EQ(saved(), file);

    // An empty list still counts as a list: it clears the story's records, while the unlimited
    // ones stay because the file has no element for them.
    place("save1.kqe", profileFile("username=\"Bo\"", "<qz:container id=\"pickedlist\"/>\n"));
    ASSERT_TRUE(app.load(u"save1.kqe"));
    app.readPickedList(false);
    app.readPickedList(true);
    EXPECT_TRUE(area.getFindRecords(false).empty());
    EXPECT_EQ(area.getFindRecords(true), unlimited);
    // The area is a local of this test and the application is a member of the fixture, so the
    // pointer has to go before the area does.
    app.setSceneControl(nullptr);
}

TEST_F(QelPlayerFile, AFailedSaveKeepsTheOldFileAndTheGameGoesOn) {
    app.newPlayer(u"Anna", u"save0.kqe");
    app.savePlayer(true);
    ASSERT_EQ(saved(), newPlayerFile());
    // A folder in the file's place: the rename fails, the game is told on standard error.
    app.newPlayer(u"Bert", u"save5.kqe");
    // A file cannot be renamed onto a directory, and the entry inside keeps the directory from
    // being removed as an empty one.
    std::filesystem::create_directories(folder() + "save5.kqe/inside");
    testing::internal::CaptureStderr();
    app.savePlayer(true);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("unable to write"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_directory(folder() + "save5.kqe"));
    // Anna's file is compared in full, so one player's failed save must leave another player's
    // file untouched.
    EXPECT_EQ(saved(), newPlayerFile());
    // Only the two entries: no temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 2);

    // A profile whose file name is not a save file's is not written anywhere.
    app.newPlayer(u"Carl", u"../players.kqe");
    testing::internal::CaptureStderr();
    app.savePlayer(true);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not the name of a save file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/Fendrill Games/players.kqe"));
}

}  // namespace
