// The product's story dialogs over the demo main document: the next mission's lines (and the last
// mission's), the map's texts used as formats and cut to their lengths whatever they hold, the
// first look at the map once per player, the next place with its button held back, and the end of
// the story with its picture and mission dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DemoArchiveTest.h"
#include "NewPlayerApplication.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMap.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiLabel.h"

namespace {

using D = qelDialogRegistry;

// Stands in missions built by the test for loaded ones. The base class's m_missions and
// m_currentLevel only borrow from m_ownMissions, so they must be set again or cleared whenever
// that record changes.
class DialogsApplication : public NewPlayerApplication<qelQuenthira> {
public:
    // A missions record of this many missions, each with one level, the first one current.
    void useMissions(int32_t count) {
        // A repeated call deletes the previous record here, and the borrowed pointers are stale
        // until the last two lines set them again.
        m_ownMissions = std::make_unique<qelMissions>();
        for (int32_t m = 0; m < count; ++m) {
            auto *mission = new qelMission;
            auto *level = new qelLevel;
            level->location = u"chalet";
            mission->addChild(level);
            m_ownMissions->addChild(mission);
        }
        m_missions = m_ownMissions.get();
        // Needs a count of at least 1, as the first mission is used without a check.
        m_currentLevel = xuiCast<qelLevel>(m_missions->missionAt(0)->childAt(0));
    }
    // Clears only the borrowed pointers; the record lives on in m_ownMissions until the next
    // useMissions or the application's end.
    void forgetMissions() {
        m_missions = nullptr;
        m_currentLevel = nullptr;
    }
    qelMap *map() const { return dynamic_cast<qelMap *>(m_map); }
    using qelShell::finishRunningFade;

private:
    std::unique_ptr<qelMissions> m_ownMissions;
};

class QelStoryDialogs : public DemoArchiveTest {
protected:
    // A failed assertion here makes the test framework skip the test body, so the tests can use
    // map() and player without checking them.
    void SetUp() override {
        app.loadStrings();
        ASSERT_NE(app.map(), nullptr);
        player = &app.newPlayer();
        player->locationText = u"Switzerland";
    }
    // The borrowed missions are dropped before anything is unloaded, and the deferred deletions
    // run last, to take in what the unloading put off while the platform and audio still exist.
    void TearDown() override {
        app.forgetMissions();
        app.unloadDocuments();
        app.unloadPlayer();
        xuiDeleteDeferred();
    }
    // Answers "(none)" for a missing label, which keeps it apart from a label whose caption is
    // empty.
    std::u16string caption(int32_t slot, const std::u16string &id) {
        auto *label = xuiCast<xuiLabel>(app.overlayNode(slot, id, kKindLabel));
        return label ? label->caption() : u"(none)";
    }

    // The platform and audio are declared before the application, so they are built before it and
    // destroyed after it.
    RecordingPlatform platform;
    RecordingAudio audio;
    DialogsApplication app;
    qelQuenthiraPlayerProfile *player = nullptr;
};

TEST_F(QelStoryDialogs, TheNextMissionsLinesAndTheLastMissions) {
    struct Case {
        int32_t missions, mission;
        std::u16string first, second;
    };
    // Both rows have three missions, so only the player's mission number decides: 2 is named by
    // its number, while 3 equals the count and gets the last mission's lines.
    const Case cases[] = {
        {3, 2, u"Mission 2", u"Ysolde's trail leads on."},
        {3, 3, u"The last mission", u"Ysolde's house is near."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mission);
        app.useMissions(c.missions);
        player->mission = c.mission;
        app.showBeginLevel();
        EXPECT_EQ(caption(D::kBeginMissionDlg, u"lbl_beginmission1"), c.first);
        EXPECT_EQ(caption(D::kBeginMissionDlg, u"lbl_beginmission2"), c.second);
        EXPECT_EQ(caption(D::kBeginMissionDlg, u"lbl_missionstartlocation"), u"First stop: Switzerland");
        EXPECT_FLOAT_EQ(app.delayTimer(), 0.5f);
        app.hideDialog(app.dialog(D::kBeginMissionDlg), 0.0f);
    }
}

TEST_F(QelStoryDialogs, TheMapsTextsAreFormatsCutToTheirLengthWhateverTheyHold) {
    app.useMissions(2);
    player->mission = 1;
    // Only the first %d takes the mission number, 1; every other specifier stays as plain text. A
    // real printf would look for arguments that were never passed, and %n would write through one.
    app.map()->setText(qelMap::kBeginMission1, u"%s%n%x %d%d%d %ls");
    // Only a place name is supplied here, so %d stays as it is and %s is filled.
    app.map()->setText(qelMap::kMissionStart, u"%d %s");
    app.map()->setText(qelMap::kMapLocation, u"%s");
    // Longer than either limit, so both captions below have to be cut.
    player->locationText = std::u16string(200, u'x');
    app.showBeginLevel();
    EXPECT_EQ(caption(D::kBeginMissionDlg, u"lbl_beginmission1"), u"%s%n%x 1%d%d %ls");
    // The limit counts the whole result: "%d " takes 3 characters and leaves 28 of the 200 for the
    // name, 31 in all.
    EXPECT_EQ(caption(D::kBeginMissionDlg, u"lbl_missionstartlocation"), u"%d " + std::u16string(28, u'x'));
    app.showHowToPlayGame();
    EXPECT_EQ(caption(D::kHowToPlayGameDlg, u"lbl_location"), std::u16string(79, u'x'));
}

TEST_F(QelStoryDialogs, TheFirstLookAtTheMapOncePerPlayer) {
    app.useMissions(1);
    ASSERT_TRUE(player->isFirstTimeMap);
    app.introduceMap();
    EXPECT_FALSE(player->isFirstTimeMap);
    EXPECT_EQ(caption(D::kHowToPlayGameDlg, u"lbl_location"), u"Travel to Switzerland");
    EXPECT_EQ(app.map()->state(), qelMap::kStateShowingLocation);
    app.hideDialog(app.dialog(D::kHowToPlayGameDlg), 0.0f);
    // The place changes after the caption was filled; showing the dialog again must leave the
    // first text standing.
    player->locationText = u"Morocco";
    app.showHowToPlayGame();
    EXPECT_EQ(caption(D::kHowToPlayGameDlg, u"lbl_location"), u"Travel to Switzerland");
}

TEST_F(QelStoryDialogs, TheNextPlaceIsNamedAndItsButtonHeldBack) {
    app.showNextLocation();  // no current level: nothing
    // An empty caption, not "(none)", shows that the label was found and left unfilled.
    EXPECT_EQ(caption(D::kNextLocationDlg, u"lbl_nextlocation"), u"");
    app.useMissions(1);
    app.showNextLocation();
    // The map is asked for the name of "chalet", the location useMissions gives every level. The
    // next check rules out a match between two empty texts.
    EXPECT_EQ(caption(D::kNextLocationDlg, u"lbl_nextlocation"), app.map()->sceneButtonCaption(false, u"chalet"));
    EXPECT_FALSE(caption(D::kNextLocationDlg, u"lbl_nextlocation").empty());
    auto *button = xuiCast<xuiButton>(app.overlayNode(D::kNextLocationDlg, u"nextlocationokbtn", kKindAllButton));
    ASSERT_NE(button, nullptr);
    // The button is held back in two ways, not drawn and fully transparent, so bringing it in has
    // to undo both.
    EXPECT_FALSE(button->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FLOAT_EQ(button->alpha(), 0.0f);
}

TEST_F(QelStoryDialogs, TheEndOfTheStoryShowsItsPictureAndMissionDialogLater) {
    player->userName = u"Ines";
    // Looked up first: the dialog leaves the main document while it fades in.
    auto *name = xuiCast<xuiLabel>(qelFindNode(u"endmissionplayername", kKindLabel, app.mainDocumentRoot()));
    auto *picture = xuiCast<xuiContainer>(app.overlayNode(D::kEndMissionDlg, u"mission", kKindContainer));
    xuiNode *missionDialog = qelFindNode(u"endmissiondlg", kKindMissionDialog, app.mainDocumentRoot());
    // All three are used without further checks below, so a missing one ends the test here.
    ASSERT_TRUE(name && picture && missionDialog);
    app.showEndMission();
    EXPECT_EQ(name->caption(), u"Ines");
    // Until the fade ends, the picture and the mission dialog are both kept from being drawn;
    // finishing the fade is what switches them on.
    EXPECT_FLOAT_EQ(picture->getAlpha(), 0.0f);
    EXPECT_FALSE(picture->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(missionDialog->hasFlags(xuiNode::kNodeFlagRender));
    app.finishRunningFade();  // the dialog stands: its animation begins
    EXPECT_TRUE(picture->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_TRUE(missionDialog->hasFlags(xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents));
    picture->update(2.9f);
    EXPECT_FLOAT_EQ(picture->getAlpha(), 0.0f);  // 3 s before the picture fades in
    // The two updates add up to 4.0 s, one second past the wait, so the fade has begun. The check
    // asks only for more than 0 and leaves its speed open.
    picture->update(1.1f);
    EXPECT_GT(picture->getAlpha(), 0.0f);
}

}  // namespace
