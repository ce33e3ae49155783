// The demo data the start of the game reads, as packed into the archive (and the configuration
// beside the executable): every document parses, names only files the archive holds, takes its
// '@' texts from the main string table and its node references from nodes that exist; the tables
// hold every key their readers ask for.
#include <map>
#include <set>

#include "DocumentElements.h"
#include "LabelFit.h"
#include "MainDocument.h"
#include "PackedArchiveTest.h"

#include "osText.h"
#include "qelHighScoreFile.h"
#include "qelMap.h"
#include "qelMiniGameDoors.h"
#include "qelPlayerProfile.h"
#include "qelSaveNumber.h"
#include "qelScoringTable.h"
#include "qelShell.h"
#include "xmlConfigParser.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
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

const char16_t *const kDocuments[] = {u"splashscreens.xui", u"envs.kqe"};

// The tables the art generators write beside the hidden-object scenes, the device panel and the map.
const char16_t *const kScenes[] = {u"chalet", u"souk", u"chaletdusk", u"soukdusk", u"chaletnight", u"souknight"};
const char16_t *const kLayouts[] = {u"art/hud/layout.xml", u"art/map/layout.xml"};

struct Rect {
    int32_t x, y, w, h;
    bool inside(const Rect &area) const {
        return x >= area.x && y >= area.y && x + w <= area.x + area.w && y + h <= area.y + area.h;
    }
    bool meets(const Rect &other) const {
        return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
    }
};

Rect rectOf(const std::map<std::u16string, std::u16string> &attributes) {
    return {number(attributes, u"x"), number(attributes, u"y"), number(attributes, u"w"), number(attributes, u"h")};
}

// Whether some transparent pixel of the picture cannot be reached from its border through
// transparent pixels: a hole through the object, as in a key's ring.
bool hasHole(const xuiTexture &texture) {
    const int32_t w = texture.width(), h = texture.height();
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    std::vector<std::pair<int32_t, int32_t>> open;
    const auto visit = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || texture.getPixel(x, y) != 0) return;
        seen[y * w + x] = 1;
        open.emplace_back(x, y);
    };
    for (int32_t x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int32_t y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (!seen[y * w + x] && texture.getPixel(x, y) == 0) return true;
    return false;
}

class DemoDataTest : public PackedArchiveTest {};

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

// Each scene's object table: its picture and every thing's picture are in the archive at the
// table's size; more objects to find than the list shows, an interactive item with its target, a
// special and a hidden item, and the scenery that stands in front of them; the ids the find records keep begin with
// "obj", are unique and keep a record short.
TEST_F(DemoDataTest, SceneTablesNameTheirThingsAtTheirSizes) {
    for (const char16_t *scene : kScenes) {
        SCOPED_TRACE(osToUtf8(scene));
        const std::vector<ElementList::Element> elements =
            elementsOf(u"art/" + std::u16string(scene) + u"/objects.xml");
        ASSERT_FALSE(elements.empty());
        const auto root = attributesOf(elements.front());
        EXPECT_EQ(root.at(u"id"), scene);
        EXPECT_TRUE(inArchive(root.at(u"background")));
        std::map<std::u16string, int> roles;
        std::map<std::u16string, std::u16string> partners;
        std::set<std::u16string> ids;
        for (size_t i = 1; i < elements.size(); ++i) {
            const auto row = attributesOf(elements[i]);
            const std::u16string role = elements[i].name == u"scenery" ? u"scenery" : row.at(u"role");
            const std::u16string &id = row.at(u"id");
            SCOPED_TRACE(osToUtf8(id));
            EXPECT_TRUE(ids.insert(id).second);
            ++roles[role];
            if (row.count(u"partner")) partners[id] = row.at(u"partner");
            if (role == u"eyespyimage" || role == u"interactivestart") {
                EXPECT_EQ(id.substr(0, 3), u"obj");
                const std::u16string record = u"(unlimited_" + std::u16string(scene) + u":99,99,99):9['" + id + u"']";
                EXPECT_LT(record.size(), 80u);
            }
            ASSERT_TRUE(inArchive(row.at(u"picture")));
            xuiTexture texture;
            texture.load(row.at(u"picture"));
            EXPECT_EQ(texture.width(), number(row, u"w"));
            EXPECT_EQ(texture.height(), number(row, u"h"));
        }
        EXPECT_GT(roles[u"eyespyimage"], 10);
        EXPECT_EQ(roles[u"scenery"], 1);
        EXPECT_EQ(roles[u"interactivestart"], 1);
        EXPECT_EQ(roles[u"interactiveend"], 1);
        EXPECT_GE(roles[u"specialitem1"], 1);
        EXPECT_GE(roles[u"hiddenitem"], 1);
        for (const auto &[id, partner] : partners) EXPECT_EQ(partners[partner], id) << osToUtf8(id);
    }
}

// The things stand where the device panel leaves the picture free, and every thing a click finds
// (the objects to find, the interactive, special and hidden items) carries paint inside its
// outline, the picture behind a ring's hole or a key's bow painted in: a click in the middle of a
// wreath or a padlock's keyhole meets the thing as the alpha test sees it.
TEST_F(DemoDataTest, FindableThingsStandClearOfThePanelWithHolesAndGaps) {
    std::map<std::u16string, Rect> spots;
    for (const auto &element : elementsOf(u"art/hud/layout.xml")) {
        const auto row = attributesOf(element);
        if (element.name == u"spot") spots[row.at(u"id")] = rectOf(row);
    }
    ASSERT_TRUE(spots.count(u"playarea") && spots.count(u"lefttower") && spots.count(u"righttower"));
    for (const char16_t *scene : kScenes) {
        SCOPED_TRACE(osToUtf8(scene));
        for (const auto &element : elementsOf(u"art/" + std::u16string(scene) + u"/objects.xml")) {
            if (element.name != u"object") continue;
            const auto row = attributesOf(element);
            SCOPED_TRACE(osToUtf8(row.at(u"id")));
            const Rect rect = rectOf(row);
            EXPECT_TRUE(rect.inside(spots[u"playarea"]));
            EXPECT_FALSE(rect.meets(spots[u"lefttower"]));
            EXPECT_FALSE(rect.meets(spots[u"righttower"]));
            xuiTexture texture;
            texture.load(row.at(u"picture"));
            EXPECT_FALSE(hasHole(texture));
        }
    }
}

// The panel's and the map's tables name pictures of the archive, each at the size the table gives
// it (a strip of frames as wide as its frames side by side); the scenes' sounds and the pop-up
// font are packed too.
TEST_F(DemoDataTest, PanelAndMapArtStandAtTheirPlaces) {
    int pictures = 0;
    for (const char16_t *layout : kLayouts) {
        SCOPED_TRACE(osToUtf8(layout));
        const std::vector<ElementList::Element> elements = elementsOf(layout);
        for (size_t i = 1; i < elements.size(); ++i) {
            const auto row = attributesOf(elements[i]);
            SCOPED_TRACE(osToUtf8(row.at(u"id")));
            for (const auto &[name, value] : row) {
                if (!value.ends_with(u".png") && !value.ends_with(u".jpg")) continue;
                ++pictures;
                ASSERT_TRUE(inArchive(value)) << osToUtf8(value);
                if (elements[i].name == u"background") continue;
                xuiTexture texture;
                texture.load(value);
                if (elements[i].name == u"animation") {
                    EXPECT_EQ(texture.width(), number(row, u"framew") * number(row, u"frames"));
                    EXPECT_EQ(texture.height(), number(row, u"frameh"));
                } else {
                    const int32_t frames = row.count(u"frames") ? number(row, u"frames") : 1;
                    EXPECT_EQ(texture.width(), number(row, u"w") * frames);
                    EXPECT_EQ(texture.height(), number(row, u"h"));
                }
            }
        }
    }
    EXPECT_GT(pictures, 40);
    for (const char16_t *file :
         {u"sounds/found.wav", u"sounds/miss.wav", u"sounds/pickup.wav", u"sounds/listfill.wav",
          u"sounds/hintready.wav", u"sounds/clockwarning.wav", u"sounds/clockalarm.wav", u"sounds/amulet.wav",
          u"fonts/popup24.xui", u"fonts/popup24_gold.png", u"fonts/popup24_red.png"})
        EXPECT_TRUE(inArchive(file)) << osToUtf8(file);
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
                                                  u"unlimitedbonusstart",
                                                  u"doorsopensfx",
                                                  u"dooranim"};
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

// The mini-game doors of the main document cover the puzzles' picture and its frame; reset, they
// show their first frame, and once opened they play through within a second, hide and say they
// are open, so that the game under them begins.
TEST_F(DemoDataTest, TheMiniGameDoorsCoverThePictureAndOpen) {
    const std::unique_ptr<xuiDocument> document = loadMainDocument();
    ASSERT_NE(document, nullptr);
    auto *doors = xuiNodeSearchTraversal::findFirst<qelMiniGameDoors>(document.get());
    ASSERT_NE(doors, nullptr);
    auto *animation = xuiNodeSearchTraversal::findById<xuiImage>(doors, u"minigamedoorsanim");
    ASSERT_TRUE(animation && animation->texture());
    EXPECT_GE(animation->frameCount(), 2);
    const xuiRect place = doors->getRect(true), picture(212, 120, 600, 450);
    EXPECT_TRUE(place.x <= picture.x && place.y <= picture.y && place.right() >= picture.right() &&
                place.bottom() >= picture.bottom());
    EXPECT_EQ(animation->getRect(true), place);

    doors->reset();
    EXPECT_EQ(animation->frame(), 0);
    EXPECT_TRUE(doors->hasFlags(xuiNode::kNodeFlagRender) && animation->hasFlags(xuiNode::kNodeFlagRender));
    doors->open(5.0f);
    constexpr float kStep = 1.0f / 30;
    float elapsed = 0;
    while (!doors->isOpen() && elapsed < 3) {
        xuiUpdateTraversal(kStep).apply(doors);
        elapsed += kStep;
    }
    EXPECT_TRUE(doors->isOpen());
    EXPECT_LT(elapsed, 1.0f);
    EXPECT_FALSE(doors->hasFlags(xuiNode::kNodeFlagRender));
}

// Every label of the main document that has a text as loaded (a dialog's how-to-play text, a
// caption, a format), and the new mission dialog's lines, which the game takes from the map's
// texts.
TEST_F(DemoDataTest, LabelTextsFitTheirLabels) {
    const std::unique_ptr<xuiDocument> document = loadMainDocument();
    ASSERT_NE(document, nullptr);
    int texts = 0;
    for (xuiNode *node : xuiNodeSearchTraversal::findAll(document.get(), kKindLabel)) {
        auto *label = xuiCast<xuiLabel>(node);
        if (!label || label->caption().empty() || !label->font()) continue;
        ++texts;
        expectFits(*label, label->caption());
    }
    EXPECT_GT(texts, 100);
    const auto *map = xuiNodeSearchTraversal::findFirst<qelMap>(document.get());
    ASSERT_NE(map, nullptr);
    const struct {
        const char16_t *label;
        int32_t text;
    } missionLines[] = {
        {u"lbl_beginmission1", qelMap::kBeginMission1},
        {u"lbl_beginmission2", qelMap::kBeginMission2},
        {u"lbl_beginmission1", qelMap::kBeginMission3},
        {u"lbl_beginmission2", qelMap::kBeginMission4},
    };
    for (const auto &line : missionLines) {
        const auto *label = xuiNodeSearchTraversal::findById<xuiLabel>(document.get(), line.label);
        ASSERT_TRUE(label && label->font()) << osToUtf8(line.label);
        expectFits(*label, map->text(line.text));
    }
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
    EXPECT_EQ(overlay->flags() & (xuiNode::kNodeFlagsUpdateRender), 0);
}

TEST_F(DemoDataTest, ScoringTableHoldsEveryKey) {
    xmlConfigParser scoring;
    ASSERT_TRUE(scoring.load(u"scoring.xml"));
    for (std::u16string_view key : qelScoringTable::kKeyNames) {
        int32_t value = 0;
        EXPECT_TRUE(scoring.getInt(key, value)) << osToUtf8(std::u16string(key));
        EXPECT_GT(value, 0) << osToUtf8(std::u16string(key));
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
    // The profile reads the same table from the archive: the top score with the whole collection
    // is the highest rank, one point less the one below.
    qelPlayerProfile profile;
    profile.loadRankings(u"rankings.xml");
    profile.specialItem1Count = profile.itemGoal;
    EXPECT_EQ(profile.rankIndexOfScore(previous), 14);
    EXPECT_EQ(profile.rankIndexOfScore(previous - 1), 13);
    EXPECT_EQ(profile.rankIndexOfScore(profile.rankThresholds[0] - 1), -1);
}

// The seed rows a fresh installation shows are rows of the file format, best first, and no row's
// id could ever be a player's save file (a new player would take the row over).
TEST_F(DemoDataTest, SeedHighScoresBelongToNoPlayer) {
    std::vector<qelHighScoreRecord> rows;
    ASSERT_EQ(qelHighScoreFile::read(u"highscore.kqe", u"qz", rows), qelUserFileReader::Result::Read);
    ASSERT_GE(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(qelIsSaveFileName(rows[i].id)) << osToUtf8(rows[i].id);
        if (i > 0) {
            EXPECT_GE(rows[i - 1].score, rows[i].score) << i;
        }
    }
}

// The shipped configuration keeps the built-in defaults.
TEST_F(DemoDataTest, ConfigurationBesideTheGameGivesTheDefaults) {
    qelShell application;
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
