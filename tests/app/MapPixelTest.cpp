// The demo map of the main document drawn through the real platform library, pixels read back:
// the chalet's button shows each of its looks as the pointer hovers and presses it, the souk's
// stays hidden while the chalet is the place to go, the background is Switzerland's, and the
// player panel's progress bar fills by the clues collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MiniGameFixtures.h"
#include "RecordingApplication.h"
#include "WidgetFixtures.h"
#include "osText.h"
#include "qelPlayerProfile.h"
#include "qelQuenthiraMap.h"
#include "qelQuenthiraSceneButton.h"
#include "qelXMLExtension.h"
#include "xmlStringParser.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zebvfs.h"

namespace {

class MapPixelTest : public RealPlatformTest {
protected:
    static void SetUpTestSuite() {
        RealPlatformTest::SetUpTestSuite();
        zebvfsMountArchive(u"archive", osToUtf16(std::string(QUENTHIRA_BIN_DIR) + "/data/Quenthira5.z"));
        zebvfsSetDefaultMount(u"archive");
    }
    static void TearDownTestSuite() {
        zebvfsUnmount(u"archive");
        RealPlatformTest::TearDownTestSuite();
    }

    void SetUp() override {
        ASSERT_TRUE(xmlStringParser(strings).load(u"main", u"strings.xml"));
        xuiXMLParser parser;
        parser.setStringTable(&strings);
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        document.reset(parser.load(u"envs.kqe"));
        ASSERT_TRUE(document);
        map = xuiNodeSearchTraversal::findFirst<qelQuenthiraMap>(document.get());
        ASSERT_TRUE(map);
        // The map screen alone, as the application shows it.
        for (xuiNode *child : document->children())
            child->setFlag(xuiNode::kNodeFlagsAll & ~xuiNode::kNodeFlagTraverse, false);
        map->setFlags(xuiNode::kNodeFlagsAll);
        chalet = xuiNodeSearchTraversal::findById<qelQuenthiraSceneButton>(map, u"sb_chalet");
        souk = xuiNodeSearchTraversal::findById<qelQuenthiraSceneButton>(map, u"sb_souk");
        ASSERT_TRUE(chalet && souk);
        chalet->setOwner(&app);
        map->setPlayerProfile(&profile);
        // The story's first level: the chalet, on Switzerland's background.
        map->disableAllModeSceneButtons();
        map->selectLocation(u"chalet", false);
        map->setLocationBackground(u"switzerland", true);
        map->showLocation(1, 0.5f, true);
        for (int i = 0; i < 60 && map->state() != qelMap::kStateIdle; ++i) frame();
        ASSERT_EQ(map->state(), qelMap::kStateIdle);
        // The sparkle plays over the medallion frame by frame; the looks are read without it.
        chalet->animation()->setFlags(0);
    }
    void frame() { xuiUpdateTraversal(1.0f / 30.0f).apply(document.get()); }
    uint32_t screenAt(int32_t x, int32_t y) {
        std::unique_ptr<xuiTexture> screen = drawScreen(*document);
        return targetPixel(*screen, x, y);
    }
    // The texture's own colour at a point.
    uint32_t textureAt(const std::u16string &id, int32_t x, int32_t y) {
        auto *texture = xuiCast<xuiTexture>(xuiNodeSearchTraversal::findById(document.get(), kKindTexture, id));
        EXPECT_TRUE(texture);
        return texture ? targetPixel(*texture, x, y) : 0;
    }

    RecordingApplication app;
    qelPlayerProfile profile;
    xmlStringTable strings;
    std::unique_ptr<xuiDocument> document;
    qelQuenthiraMap *map = nullptr;
    qelQuenthiraSceneButton *chalet = nullptr;
    qelQuenthiraSceneButton *souk = nullptr;
};

// The medallion's middle, on the screen and in the button's pictures.
constexpr int32_t kMedallionX = 300, kMedallionY = 214;
constexpr int32_t kInButtonX = kMedallionX - 220, kInButtonY = kMedallionY - 152;

TEST_F(MapPixelTest, TheChaletsButtonInEachLookAndTheSoukHidden) {
    EXPECT_EQ(screenAt(kMedallionX, kMedallionY), textureAt(u"tex_sb_chalet_normal", kInButtonX, kInButtonY));
    EXPECT_EQ(screenAt(712, 480), textureAt(u"tex_map_switzerland", 712, 480)) << "the souk is not the place to go";

    chalet->handleEvent(mouseMotion(kMedallionX, kMedallionY));
    frame();
    EXPECT_EQ(screenAt(kMedallionX, kMedallionY), textureAt(u"tex_sb_chalet_hover", kInButtonX, kInButtonY));
    chalet->handleEvent(mouseDown(kMedallionX, kMedallionY));
    frame();
    EXPECT_EQ(screenAt(kMedallionX, kMedallionY), textureAt(u"tex_sb_chalet_pushed", kInButtonX, kInButtonY));
    EXPECT_NE(textureAt(u"tex_sb_chalet_pushed", kInButtonX, kInButtonY),
              textureAt(u"tex_sb_chalet_normal", kInButtonX, kInButtonY));
    chalet->handleEvent(mouseUp(kMedallionX, kMedallionY));
    screenAt(0, 0);
    frame();
    EXPECT_EQ(app.sceneName(), u"chalet");
}

TEST_F(MapPixelTest, TheProgressBarFillsByTheCluesCollected) {
    profile.currentJournalEntry = 5;
    map->updatePlayerInfo(false);
    frame();
    // The bar stands at (615, 33), 210 wide: a fifth is filled.
    EXPECT_EQ(screenAt(621, 40), textureAt(u"tex_map_progressfill", 6, 7));
    EXPECT_NE(screenAt(806, 40), textureAt(u"tex_map_progressfill", 191, 7));
}

// Every line of the player panel, with a long name, many missions, a large best score and the
// longest rank title, is narrower than its label, so none is cut at its edges.
TEST_F(MapPixelTest, ThePlayerPanelsLinesFitTheirLabels) {
    profile.userName = u"Wilhelmina W";
    profile.mission = 100;
    profile.bestTotalScore = 123456789;
    profile.rank = 10;
    map->updatePlayerInfo(false);
    const auto *panel = xuiNodeSearchTraversal::findById<xuiContainer>(map, u"mapplayerinfo");
    ASSERT_TRUE(panel);
    int32_t lines = 0;
    for (const xuiControl *child : panel->children()) {
        const auto *line = xuiCast<xuiLabel>(child);
        if (!line || !line->font()) continue;
        ASSERT_FALSE(line->caption().empty()) << osToUtf8(line->id());
        int32_t width = 0;
        for (char16_t c : line->caption()) width += line->font()->charAdvance(c, true);
        EXPECT_LE(width, line->rect().w) << osToUtf8(line->caption());
        ++lines;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(xuiNodeSearchTraversal::findById<xuiLabel>(map, u"mapplayerinfo_playermissions")->caption(),
              u"Missions completed: 99");
}

}  // namespace
