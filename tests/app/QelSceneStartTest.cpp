// A demo scene started and resumed by the product: a fresh scene fills its list and stores it in
// the profile, a started one shows the entries the profile kept; the items a story scene leaves
// are collected when it ends; a whole set found lowers its location's counter in an unlimited
// run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoArchiveTest.h"
#include "NewPlayerApplication.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "osText.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpySet.h"
#include "qelEyeSpySetArea.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "xuiButton.h"
#include "xuiControl.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"

namespace {

class SceneApplication : public NewPlayerApplication<qelQuenthira> {
public:
    qelEyeSpyAreaInterface *area() const { return eyeSpyArea(); }
};

class QelSceneStart : public DemoArchiveTest {
protected:
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        ASSERT_NE(app.area(), nullptr);
    }
    void TearDown() override {
        app.unloadLevels();
        app.unloadDocuments();
        app.unloadPlayer();
        xuiDeleteDeferred();
    }
    // The scene loaded and its mode entered, from the map.
    void enterScene(const std::u16string &scene) {
        app.setMode(kModeMap);
        app.loadScene(scene);
        app.setMode(kModeEyeSpy);
    }

    RecordingPlatform platform;
    RecordingAudio audio;
    SceneApplication app;
};

TEST_F(QelSceneStart, AFreshSceneStoresItsListAndAStartedOneShowsIt) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.isFirstTimeEyeSpy = false;
    app.loadLevels(false);
    enterScene(u"chalet");
    qelEyeSpyAreaInterface *area = app.area();
    EXPECT_EQ(area->name(), u"chalet");
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kWaitingForPanel);
    ASSERT_TRUE(player.isSceneStarted(u"chalet", false));
    const std::vector<std::u16string> entries = player.sceneObjects(u"chalet", false);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(area->getListEntries(), entries);
    // The scene waits for the device panel's bar; once it stands raised, the list fades in.
    auto *areaControl = dynamic_cast<xuiControl *>(area);
    areaControl->update(0.033f);
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kWaitingForPanel);
    ASSERT_NE(app.devicePanel(), nullptr);
    app.devicePanel()->raisePanel(0, 0.0f);
    areaControl->update(0.033f);
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kListFadingIn);

    // The player comes back to the scene with two entries left to find.
    const std::vector<std::u16string> kept(entries.begin(), entries.begin() + 2);
    player.setSceneObjects(u"chalet", kept, false);
    app.setMode(kModeMap);
    player.setSceneObjects(u"chalet", kept, false);
    enterScene(u"chalet");
    EXPECT_EQ(app.area()->getListEntries(), kept);
    EXPECT_EQ(player.sceneObjects(u"chalet", false), kept);
}

// The device panel for the scene: lowered until the scene has faded in, the hint waiting for the
// first how-to-play dialog with the clock, the map button offered.
TEST_F(QelSceneStart, TheSceneArrangesTheDevicePanel) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    app.loadLevels(false);
    qelPdaInterface *pda = app.devicePanel();
    ASSERT_NE(pda, nullptr);
    pda->raisePanel(0, 0.0f);
    const auto button = [&](const char16_t *id) {
        return xuiNodeSearchTraversal::findById<xuiButton>(app.mainDocumentRoot(), id);
    };
    const auto clock = xuiNodeSearchTraversal::findFirst(app.mainDocumentRoot(), kKindClock);
    for (bool firstTime : {true, false}) {
        player.isFirstTimeEyeSpy = firstTime;
        enterScene(u"chalet");
        EXPECT_FALSE(pda->barRaised()) << firstTime;
        EXPECT_EQ(button(u"hintbutton")->state() == xuiButton::kDisabled, firstTime);
        EXPECT_EQ(button(u"pdamapbutton")->state(), xuiButton::kNormal);
        EXPECT_EQ(clock->hasFlags(xuiNode::kNodeFlagUpdate), !firstTime);
        app.setMode(kModeMap);
    }
}

// The special and the hidden item a story scene still holds when it ends are collected, each
// once: told to the product (the special item counts toward the collection and is kept for the
// scene) and hidden; back in the scene, the kept special item stays hidden. An unlimited run
// collects nothing: its items are hidden from the start.
TEST_F(QelSceneStart, TheItemsLeftInAStorySceneAreCollectedOnce) {
    for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited" : "story");
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.isFirstTimeEyeSpy = false;
        player.unlimited = unlimited;
        app.loadLevels(false);
        enterScene(u"chalet");
        const auto item = [&](const char16_t *id) {
            return xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindControl, id);
        };
        ASSERT_TRUE(item(u"item_sunhalf") && item(u"item_mouse"));
        const int32_t shown = xuiNode::kNodeFlagsUpdateRenderEvents;
        EXPECT_EQ(item(u"item_sunhalf")->hasFlags(shown), !unlimited);
        for (int round = 0; round < 2; ++round) {
            app.collectSceneItems();
            EXPECT_EQ(player.specialItem1Count, unlimited ? 0 : 1) << round;
            EXPECT_EQ(player.hasItem(0, u"chalet", item(u"item_sunhalf")), !unlimited);
            for (const char16_t *id : {u"item_sunhalf", u"item_mouse"})
                EXPECT_FALSE(item(id)->hasFlags(xuiNode::kNodeFlagRender)) << osToUtf8(id);
        }
        app.setMode(kModeMap);
        enterScene(u"chalet");
        EXPECT_FALSE(item(u"item_sunhalf")->hasFlags(xuiNode::kNodeFlagRender)) << "kept, so not shown again";
        EXPECT_EQ(player.specialItem1Count, unlimited ? 0 : 1) << "the scene's unload collected nothing more";
        app.setMode(kModeMap);
        app.unloadScene();
    }
}

// In an unlimited run the location's counter goes down by one when a set's last thing is found,
// not before, and never below 0.
TEST_F(QelSceneStart, AWholeSetFoundLowersItsLocationsCounterInAnUnlimitedRun) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.isFirstTimeEyeSpy = false;
    player.unlimited = true;
    player.unlimitedMode = 0;
    player.locationCounters[0][u"unlimited_chalet"] = 1;
    enterScene(u"chalet");
    ASSERT_EQ(app.area()->name(), u"unlimited_chalet");
    qelEyeSpySet *set = xuiNodeSearchTraversal::findFirst<qelEyeSpySet>(app.mainDocumentRoot());
    ASSERT_TRUE(set && !set->images().empty());
    app.eyeSpyObjectFound(set);
    EXPECT_EQ(player.locationCounter(0, u"unlimited_chalet"), 1) << "the set's thing still to find";
    for (qelEyeSpyImage *image : set->images()) image->setFound(true);
    for (int32_t counter : {0, 0}) {
        app.eyeSpyObjectFound(set);
        EXPECT_EQ(player.locationCounter(0, u"unlimited_chalet"), counter);
    }
    app.eyeSpyObjectFound(nullptr);
    EXPECT_EQ(player.locationCounter(0, u"unlimited_chalet"), 0);
}

}  // namespace
