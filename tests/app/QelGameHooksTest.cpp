// The game hooks on the demo dialogs: the first-time warnings and how-to-play dialog shown once
// and only for the player they concern, the clock's warnings, the level lost, a perfect search
// counted with its dialog and achievement, the rank that never falls, and the midway final
// puzzle's end with its panel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DemoArchiveTest.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "qelDialogInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

using D = qelDialogRegistry;

class HooksApplication : public qelQuenthira {
public:
    ~HooksApplication() override { setPlayer(nullptr); }
    void unlockAchievement(int32_t number) override { achievements.push_back(number); }
    void setPlayer(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
    void setPlayMode(int32_t mode) { m_playMode = mode; }
    std::vector<int32_t> achievements;
};

class QelGameHooks : public DemoArchiveTest {
protected:
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
    }
    void TearDown() override {
        app.setPlayer(nullptr);
        app.unloadDocuments();
        xuiDeleteDeferred();
    }
    bool isOpen(int32_t slot) { return app.dialogPanel(slot)->state() == qelDialogInterface::kOpen; }
    void closeAll() {
        for (int32_t slot : {D::kRandomClickingDlg, D::kHowToPlayISpyDlg, D::kTimeWarningDlg, D::kGameLostDlg,
                             D::kRankUpDlg, D::kPerfectSearchBonusDlg, D::kEyeSpyHintDlg})
            app.hideDialog(app.dialog(slot), 0.0f);
    }

    RecordingPlatform platform;
    RecordingAudio audio;
    HooksApplication app;
    qelQuenthiraPlayerProfile player;
};

TEST_F(QelGameHooks, TheRandomClickingWarningComesOnceAndOnlyForAPlayer) {
    EXPECT_TRUE(app.showRandomClickingWarningOnce()) << "without a player the penalty may be charged";
    EXPECT_FALSE(isOpen(D::kRandomClickingDlg));
    app.setPlayer(&player);
    EXPECT_FALSE(app.showRandomClickingWarningOnce());
    EXPECT_TRUE(isOpen(D::kRandomClickingDlg));
    EXPECT_TRUE(player.isShownMissedPenalty);
    closeAll();
    EXPECT_TRUE(app.showRandomClickingWarningOnce());
    EXPECT_FALSE(isOpen(D::kRandomClickingDlg));
}

TEST_F(QelGameHooks, TheFirstTimeDialogsOfTheSceneShowOnceInTheStory) {
    struct Case {
        const char *name;
        bool unlimited, firstTime;
        bool shown, firstTimeAfter;
    };
    const Case cases[] = {
        {"story, first time", false, true, true, false},
        {"story, seen", false, false, false, false},
        {"unlimited, first time", true, true, false, true},
    };
    app.setPlayer(&player);
    for (const Case &c : cases) {
        closeAll();
        player.unlimited = c.unlimited;
        player.isFirstTimeEyeSpy = c.firstTime;
        app.showHowToPlayEyeSpyOnce();
        EXPECT_EQ(isOpen(D::kHowToPlayISpyDlg), c.shown) << c.name;
        EXPECT_EQ(player.isFirstTimeEyeSpy, c.firstTimeAfter) << c.name;
    }
    // The idle hint notice: once per mode, the story's and the unlimited run's apart.
    for (bool unlimited : {false, true, false}) {
        closeAll();
        player.unlimited = unlimited;
        const bool before = unlimited ? player.isFirstTimeHintUnlimited : player.isFirstTimeHintSaf;
        app.showEyeSpyHintOnce();
        EXPECT_EQ(isOpen(D::kEyeSpyHintDlg), before) << unlimited;
    }
}

TEST_F(QelGameHooks, TheClockWarnsInTheStoryOnlyAndTheLevelIsLostThere) {
    app.clockWarning(3);
    EXPECT_FALSE(isOpen(D::kTimeWarningDlg)) << "no player";
    app.setPlayer(&player);
    player.unlimited = true;
    app.clockWarning(3);
    app.showGameLost();
    EXPECT_FALSE(isOpen(D::kTimeWarningDlg));
    EXPECT_FALSE(isOpen(D::kGameLostDlg));
    player.unlimited = false;
    app.clockWarning(3);
    EXPECT_TRUE(isOpen(D::kTimeWarningDlg));
    app.clockWarning(2);  // a sound of the dialog, no other dialog
    closeAll();
    app.setPlayMode(kModeEyeSpy);
    app.showGameLost();
    EXPECT_TRUE(isOpen(D::kGameLostDlg));
}

TEST_F(QelGameHooks, APerfectSearchCountsAndItsDialogWaitsForNoRankUp) {
    app.setPlayer(&player);
    player.totalPerfectSearches = 13;
    app.awardPerfectSearch();
    EXPECT_EQ(player.totalPerfectSearches, 14);
    EXPECT_EQ(player.missionPerfectCount, 1);
    EXPECT_TRUE(app.achievements.empty());
    closeAll();
    app.showDialog(app.dialog(D::kRankUpDlg), 1, 0.0f);
    app.awardPerfectSearch();
    EXPECT_EQ(player.totalPerfectSearches, 15);
    EXPECT_EQ(player.missionPerfectCount, 1) << "not while the rank-up dialog is open";
    EXPECT_EQ(app.achievements, (std::vector<int32_t>{5}));
}

TEST_F(QelGameHooks, TheRankFollowsTheScoreUpwardsOnly) {
    app.setPlayer(&player);
    player.rankThresholds = {0,     1000,  5000,  10000, 20000,  30000,  40000, 50000,
                             60000, 70000, 80000, 90000, 100000, 110000, 120000};
    ASSERT_TRUE(app.scoreKeeper());
    struct Case {
        int32_t total, rank;
    };
    const Case cases[] = {{1500, 1}, {12000, 3}, {900, 3}};
    for (const Case &c : cases) {
        app.scoreKeeper()->setScore(c.total, false);
        app.updateRank();
        EXPECT_EQ(player.rank, c.rank) << c.total;
    }
    player.score = 999500;
    app.updateRank();
    EXPECT_EQ(app.achievements, (std::vector<int32_t>{3}));
}

TEST_F(QelGameHooks, TheMidwayPuzzleSolvedShowsItsPanelAndIsNoLongerTheStage) {
    xuiNode *puzzle = qelFindFirstNode(kKindMidwayFinalPuzzle, app.mainDocumentRoot());
    auto *panel = xuiCast<xuiContainer>(qelFindNode(u"midwayfinalpuzzlecompleted", kKindContainer, puzzle));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->hasFlags(xuiNode::kNodeFlagRender)) << "hidden until the chamber opens";
    app.setPlayer(&player);
    player.isMidwayFinalPuzzle = true;
    app.showMidwayFinalPuzzleCompleted();
    EXPECT_TRUE(panel->hasFlags(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents));
    EXPECT_EQ(panel->getAlpha(), 0.0f) << "it fades in";
    EXPECT_FALSE(player.isMidwayFinalPuzzle);
}

}  // namespace
