// The game hooks on the demo dialogs: the first-time warnings and how-to-play dialog shown once
// and only for the player they concern, the clock's warnings, the level lost, a perfect search
// counted with its dialog and achievement, the rank that never falls, and the midway final
// puzzle's end with its panel, the final stages' how-to-play dialogs at the end of their fades,
// the match-three help balloon's fade-in, and the sounds of the title and of the story's end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DemoArchiveTest.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "qelClockInterface.h"
#include "qelDialogInterface.h"
#include "qelPda.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiLabel.h"
#include "xuiSFX.h"

namespace {

using D = qelDialogRegistry;

class HooksApplication : public qelQuenthira {
public:
    ~HooksApplication() override { setPlayer(nullptr); }
    void unlockAchievement(int32_t number) override { achievements.push_back(number); }
    void setPlayer(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
    void setPlayMode(int32_t mode) { m_playMode = mode; }
    using qelShell::modeDocument;
    using qelShell::screenNode;
    void setCurrentScreen(int32_t screen) { m_currentScreen = screen; }
    void setDelay(float seconds) { m_delayTimer.start(seconds); }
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
    app.showDialog(app.dialog(D::kRankUpDlg), qelDialogFadeKind::kPlain, 0.0f);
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
    EXPECT_TRUE(panel->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_EQ(panel->getAlpha(), 0.0f) << "it fades in";
    EXPECT_FALSE(player.isMidwayFinalPuzzle);
}

// The final jigsaw and the final silhouette puzzle explain themselves at the end of either fade
// of their screen, the game stopped under the dialog: the clock, and the silhouette puzzle's
// node (the final jigsaw's comes with its level file).
TEST_F(QelGameHooks, TheFinalStagesShowTheirHowToPlayWhenTheirScreenHasFaded) {
    struct Case {
        int32_t screen, mode, dialog;
        bool fadeIn;
    };
    const Case cases[] = {
        {kScreenFinalJigSaw, kModeFinalJigSaw, D::kHowToPlayFinalJigSawDlg, true},
        {kScreenFinalJigSaw, kModeFinalJigSaw, D::kHowToPlayFinalJigSawDlg, false},
        {kScreenFinalSilhouettePuzzle, kModeFinalSilhouettePuzzle, D::kHowToPlayFinalPuzzleDlg1, true},
        {kScreenFinalSilhouettePuzzle, kModeFinalSilhouettePuzzle, D::kHowToPlayFinalPuzzleDlg1, false},
    };
    qelPdaInterface *pda = app.devicePanel();
    auto *clock = dynamic_cast<xuiNode *>(pda ? pda->clock() : nullptr);
    ASSERT_TRUE(clock && app.modeDocument(kModeFinalSilhouettePuzzle));
    constexpr int32_t kUpdateEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;
    // The silhouette puzzle's help hides the panel's matches-left label and its items count; the
    // demo's panel binds neither, so the test gives it both.
    const int32_t kFinalPuzzleHidden[] = {qelPdaInterface::kMatchesLeftLabel, qelPdaInterface::kItemsData};
    auto *panel = dynamic_cast<qelPda *>(pda);
    ASSERT_TRUE(panel);
    for (int32_t item : kFinalPuzzleHidden) {
        auto *label = new xuiLabel;
        panel->addChild(label);
        panel->setLabel(item, label);
    }
    for (const Case &c : cases) {
        const std::string name = "screen " + std::to_string(c.screen) + (c.fadeIn ? " in" : " out");
        app.hideDialog(app.dialog(c.dialog), 0.0f);
        app.setPlayMode(c.mode);
        app.setCurrentScreen(c.screen);
        app.setGameActive(true);
        app.setDelay(1.0f);
        for (int32_t item : kFinalPuzzleHidden) pda->setItemShown(item, true);
        app.screenFadeFinished(c.fadeIn);
        EXPECT_TRUE(isOpen(c.dialog)) << name;
        for (int32_t item : kFinalPuzzleHidden)
            EXPECT_NE(pda->label(item)->hasFlags(xuiNode::kNodeFlagRender), c.mode == kModeFinalSilhouettePuzzle)
                << name << ": panel item " << item;
        EXPECT_EQ(app.delayTimer(), 0.0f) << name;
        EXPECT_FALSE(clock->hasFlags(kUpdateEvents)) << name << ": the clock waits";
        if (xuiNode *game = app.modeDocument(c.mode)) {
            EXPECT_FALSE(game->hasFlags(kUpdateEvents)) << name << ": the game waits";
        }
    }
}

// The help balloon's text and button fade in with its arrow; under the arrow up they sit 10
// pixels lower than where they were.
TEST_F(QelGameHooks, TheMatchThreeHelpFadesInItsTextAndButtonBelowTheArrow) {
    xuiNode *game = app.screenNode(kScreenMatchThree);
    auto *first = xuiCast<xuiLabel>(qelFindNode(u"match3_help_label1", kKindLabel, game));
    auto *second = xuiCast<xuiLabel>(qelFindNode(u"match3_help_label2", kKindLabel, game));
    auto *button = xuiCast<xuiButton>(qelFindNode(u"match3_help_button", kKindAllButton, game));
    ASSERT_TRUE(first && second && button);
    struct Case {
        int32_t y;
        bool secondBalloon;
        int32_t offset;
    };
    const Case cases[] = {{400, false, 0}, {100, false, 10}, {261, true, 0}, {260, true, 10}};
    for (const Case &c : cases) {
        const int32_t firstY = first->rect().y, secondY = second->rect().y, buttonY = button->rect().y;
        for (xuiLabel *label : {first, second}) label->setTextAlpha(1.0f);
        button->setAlpha(1.0f);
        app.showMatchThreeHelp(true, 500, c.y, c.secondBalloon);
        EXPECT_EQ(first->rect().y, firstY + c.offset) << c.y;
        EXPECT_EQ(second->rect().y, secondY + c.offset) << c.y;
        EXPECT_EQ(button->rect().y, buttonY + c.offset) << c.y;
        for (xuiLabel *label : {first, second}) {
            EXPECT_EQ(label->textAlpha(), 0.0f) << c.y;
            EXPECT_EQ(label->fadeTarget(), 1.0f) << c.y;
        }
        EXPECT_EQ(button->alpha(), 0.0f) << c.y;
        button->update(0.3f);
        EXPECT_EQ(button->alpha(), 1.0f) << c.y << ": the button has faded in after 0.3 s";
    }
}

// The sound's sample asked for a new channel, which then plays from its start: the only calls.
void expectPlayedAlone(RecordingAudio &audio, const xuiSFX *sound, const char *what) {
    ASSERT_TRUE(sound && sound->sample()) << what;
    const std::vector<std::string> calls = audio.takeCalls();
    ASSERT_EQ(calls.size(), 2u) << what;
    EXPECT_EQ(calls[0], "SampleGetChannel " + std::to_string(sound->sample()) + " any") << what;
    EXPECT_EQ(calls[1].rfind("Play ", 0), 0u) << what;
    EXPECT_NE(calls[1].find(" restart"), std::string::npos) << what;
}

// The end of the story's animation plays the final puzzle's completion sound, and the title's
// fade-in the map's title sound (the demo gives both the same chime).
TEST_F(QelGameHooks, TheEndOfTheStoryAndTheTitlePlayTheirSounds) {
    ASSERT_TRUE(app.screenNode(kScreenFinalPuzzle) && app.map());
    const auto *chime = xuiCast<xuiSFX>(qelFindNode(u"sfx_chime", kKindSFX, app.mainDocumentRoot()));
    audio.takeCalls();
    app.showEndMissionAnimation();
    expectPlayedAlone(audio, chime, "the end of the story");
    app.setCurrentScreen(kScreenTitle);
    app.screenFadeFinished(true);
    expectPlayedAlone(audio, chime, "the title faded in");
}

}  // namespace
