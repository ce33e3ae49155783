// The demo data the start of the game reads, as packed into the archive (and the configuration
// beside the executable): every document parses, names only files the archive holds, takes its
// '@' texts from the main string table and its node references from nodes that exist; the tables
// hold every key their readers ask for.
#include <map>
#include <set>

#include "PackedArchiveTest.h"

#include "osText.h"
#include "qelApplication.h"
#include "qelHighScoreFile.h"
#include "qelSaveNumber.h"
#include "xmlConfigParser.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zebvfs.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every element of a document with its attributes, in document order.
class ElementList : public xmlParser {
public:
    struct Element {
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> attributes;
    };
    void startElement(const std::u16string &name, const xmlAttributes &attributes) override {
        Element element{name, {}};
        for (int32_t i = 0; i < attributes.count(); ++i)
            element.attributes.emplace_back(attributes.nameAt(i), attributes.valueAt(i));
        elements.push_back(std::move(element));
    }
    std::vector<Element> elements;
};

const char16_t *const kDocuments[] = {u"splashscreens.xui", u"envs.kqe"};

class DemoDataTest : public PackedArchiveTest {
protected:
    static std::vector<ElementList::Element> elementsOf(const std::u16string &name) {
        ElementList list;
        EXPECT_TRUE(list.parseFile(name, false)) << osToUtf8(name);
        return list.elements;
    }
    static bool inArchive(const std::u16string &name) {
        const zebvfsMount *archive = zebvfsFindMount(u"archive");
        return archive && archive->entries().count(name) > 0;
    }
};

TEST_F(DemoDataTest, DocumentsNameOnlyFilesOfTheArchive) {
    int files = 0;
    for (const char16_t *document : kDocuments) {
        for (const auto &element : elementsOf(document))
            for (const auto &[name, value] : element.attributes) {
                if (name != u"uri") continue;
                ++files;
                EXPECT_TRUE(inArchive(value)) << osToUtf8(document) << ": " << osToUtf8(value);
            }
    }
    EXPECT_GT(files, 40);
}

TEST_F(DemoDataTest, AtTextsComeFromTheMainStringTable) {
    xmlStringTable strings;
    ASSERT_TRUE(xmlStringParser(strings).load(u"main", u"strings.xml"));
    int references = 0;
    for (const char16_t *document : kDocuments)
        for (const auto &element : elementsOf(document))
            for (const auto &[name, value] : element.attributes) {
                if (value.empty() || value[0] != u'@') continue;
                ++references;
                EXPECT_TRUE(strings.count(value.substr(1))) << osToUtf8(document) << ": " << osToUtf8(value);
            }
    EXPECT_GT(references, 10);
}

// Attributes that name another node: every one names an id of the same document.
TEST_F(DemoDataTest, NodeReferencesNameNodesOfTheDocument) {
    const std::set<std::u16string> referencing = {u"tex",
                                                  u"font",
                                                  u"fonthover",
                                                  u"texnormal",
                                                  u"texhover",
                                                  u"texpushed",
                                                  u"texdisabled",
                                                  u"texalpha",
                                                  u"sfx",
                                                  u"sfxrollover",
                                                  u"audiostream",
                                                  u"image",
                                                  u"label",
                                                  u"overlay",
                                                  u"underlay",
                                                  u"frame",
                                                  u"opendialogsfx",
                                                  u"closedialogsfx",
                                                  u"playername",
                                                  u"generic",
                                                  u"male",
                                                  u"female",
                                                  u"certified",
                                                  u"imagelockunlimited",
                                                  u"imagelockbonusgame",
                                                  u"anim",
                                                  u"mmlink",
                                                  u"disunlimitedbtn",
                                                  u"unlimitedbtn",
                                                  u"disunlimitedbonusbtn",
                                                  u"unlimitedbonusbtn",
                                                  u"levelsstart",
                                                  u"levelsplayed",
                                                  u"unlimitedlocked",
                                                  u"unlimitedstart",
                                                  u"unlimitedbonuslocked",
                                                  u"unlimitedbonusstart"};
    int references = 0;
    for (const char16_t *document : kDocuments) {
        const std::vector<ElementList::Element> elements = elementsOf(document);
        // Controls that the game looks up inside their dialog (the two options dialogs' sliders
        // and boxes) share ids; an id that another node names must stand once.
        std::map<std::u16string, int> ids;
        for (const auto &element : elements)
            for (const auto &[name, value] : element.attributes)
                if (name == u"id") ++ids[value];
        for (const auto &element : elements)
            for (const auto &[name, value] : element.attributes) {
                if (!referencing.count(name)) continue;
                ++references;
                EXPECT_EQ(ids[value], 1) << osToUtf8(document) << " " << osToUtf8(element.name) << " " << osToUtf8(name)
                                         << "=" << osToUtf8(value);
            }
    }
    EXPECT_GT(references, 100);
}

// The splash pictures load with the common vocabulary: the nodes the splash loader looks for,
// their pictures, and the title's logo hidden until the title has faded in.
TEST_F(DemoDataTest, SplashScreensHoldTheirPictures) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    const std::unique_ptr<xuiDocument> splash(parser.load(u"splashscreens.xui"));
    ASSERT_NE(splash, nullptr);
    struct Node {
        const char16_t *id;
        int32_t kind;
        int32_t width, height;  // of the picture; 0 for a container
    };
    const Node nodes[] = {{u"distributor", kKindImage, 640, 300},
                          {u"publisher", kKindImage, 640, 240},
                          {u"title", kKindContainer, 0, 0},
                          {u"titleback", kKindImage, 1024, 768},
                          {u"titleoverlay", kKindImage, 900, 300}};
    for (const Node &node : nodes) {
        SCOPED_TRACE(osToUtf8(node.id));
        xuiNode *found = xuiNodeSearchTraversal::findById(splash.get(), node.kind, node.id);
        ASSERT_NE(found, nullptr);
        if (node.width == 0) continue;
        const xuiTexture *texture = xuiCast<xuiImage>(found)->texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), node.width);
        EXPECT_EQ(texture->height(), node.height);
    }
    const xuiNode *overlay = xuiNodeSearchTraversal::findById(splash.get(), kKindImage, u"titleoverlay");
    EXPECT_EQ(overlay->flags() & (xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender), 0);
}

TEST_F(DemoDataTest, ScoringTableHoldsEveryKey) {
    const char16_t *const keys[] = {u"kStdObjectFound",
                                    u"kStdSpeedBonusIncr",
                                    u"kStdSpeedBonusMax",
                                    u"kStdSpeedBonusMin",
                                    u"kTileGameTileSwap",
                                    u"kTileGameSpeedBonus",
                                    u"kTileRotationInPlace",
                                    u"kTileRotationSpeedBonus",
                                    u"kWordSearchWordFound",
                                    u"kWordSearchSpeedBonus",
                                    u"kMatchOneMatchItem",
                                    u"kMatchOneSpeedBonus",
                                    u"kMatchOneNoMatch",
                                    u"kMatchTwoMatchItem",
                                    u"kMatchTwoSpeedBonus",
                                    u"kMatchThree",
                                    u"kMatchThreePerCascade",
                                    u"kMatchThreeClearTile",
                                    u"kMatchThreeShufflePenalty",
                                    u"kMahjongGameTileMatch",
                                    u"kMahjongGameTileMatchSpeedBonus",
                                    u"kJigsawPieceInPlace",
                                    u"kJigsawSpeedBonus",
                                    u"kISpySearchBonus",
                                    u"kISpyObjectPicked",
                                    u"kISpySpeedBonusIncr",
                                    u"kISpySpeedBonusMax",
                                    u"kISpySpeedBonusMin",
                                    u"kISpyObjectRandomClickPenalty",
                                    u"kLevelTimeBonus",
                                    u"kHintPenalty",
                                    u"kSpecialItem1Found",
                                    u"kSpecialItem2Found",
                                    u"kUnlockedUnlimited",
                                    u"kHiddenItemFound",
                                    u"kHiddenItemAllFound",
                                    u"kSkipPuzzlePenalty",
                                    u"kAchievementUnlocked",
                                    u"kFinalePuzzle"};
    static_assert(std::size(keys) == 39);
    xmlConfigParser scoring;
    ASSERT_TRUE(scoring.load(u"scoring.xml"));
    for (const char16_t *key : keys) {
        int32_t value = 0;
        EXPECT_TRUE(scoring.getInt(key, value)) << osToUtf8(key);
        EXPECT_GT(value, 0) << osToUtf8(key);
    }
}

TEST_F(DemoDataTest, RankThresholdsAscend) {
    xmlConfigParser rankings;
    ASSERT_TRUE(rankings.load(u"rankings.xml"));
    int32_t previous = -1;
    for (int rank = 1; rank <= 15; ++rank) {
        int32_t threshold = -1;
        ASSERT_TRUE(rankings.getInt(u"kRank" + osToUtf16(std::to_string(rank)), threshold)) << rank;
        EXPECT_GT(threshold, previous) << rank;
        previous = threshold;
    }
}

// The seed rows a fresh installation shows are rows of the file format, best first, and no row's
// id could ever be a player's save file (a new player would take the row over).
TEST_F(DemoDataTest, SeedHighScoresBelongToNoPlayer) {
    std::vector<qelHighScoreRecord> rows;
    ASSERT_EQ(qelHighScoreFile::read(u"highscore.kqe", u"qz", rows), qelUserFileReader::Result::Read);
    ASSERT_GE(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(qelIsSaveFileName(rows[i].id)) << osToUtf8(rows[i].id);
        if (i > 0) EXPECT_GE(rows[i - 1].score, rows[i].score) << i;
    }
}

// The shipped configuration keeps the built-in defaults.
TEST_F(DemoDataTest, ConfigurationBesideTheGameGivesTheDefaults) {
    qelApplication application;
    application.setFolders(osToUtf16(QUENTHIRA_BIN_DIR), osToUtf16(std::string(QUENTHIRA_BIN_DIR) + "/data"));
    theDigitGroupSeparator.clear();
    application.readConfig();
    const qelOptions defaults;
    EXPECT_EQ(application.options().companyFolderName, defaults.companyFolderName);
    EXPECT_EQ(application.options().soundMusic, defaults.soundMusic);
    EXPECT_EQ(application.options().soundVolume, defaults.soundVolume);
    EXPECT_EQ(application.options().fullscreen, defaults.fullscreen);
    EXPECT_EQ(application.options().relaxedMode, defaults.relaxedMode);
    EXPECT_EQ(theDigitGroupSeparator, u",");
    EXPECT_FALSE(inArchive(u"config.xml"));
}

}  // namespace
