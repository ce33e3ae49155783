// The button dispatch on the demo main document: each id closes and opens the dialogs its action
// names, with the fade it names, and calls the flow operations it names; the page chains of the
// instructions and the help never leave the player without a page or the game covered.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "DemoArchiveTest.h"
#include "LaterMiniGames.h"
#include "PlayerWidgetFakes.h"
#include "RecordingPda.h"
#include "RecordingPlatform.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "osFiles.h"
#include "osText.h"
#include "qelAllButton.h"
#include "qelClockInterface.h"
#include "qelDialogInterface.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawGameScrollBox.h"
#include "qelJigSawNumbers.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMap.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameList.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiDialog.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

using D = qelDialogRegistry;

// The product's application writing down the flow operations the dispatch calls.
class DispatchApp : public qelQuenthira {
public:
    void startAdventure() override { calls.push_back("startAdventure"); }
    // Recorded; with realPlayers set the player is made for real too.
    void createPlayer() override {
        calls.push_back("createPlayer");
        if (!realPlayers) return;
        qelQuenthira::createPlayer();
        created = profile();
    }
    void finishScene() override { calls.push_back("finishScene"); }
    void showLevelSummary() override { calls.push_back("showLevelSummary"); }
    void beginLevel(bool captureMode) override {
        calls.push_back(captureMode ? "beginLevel true" : "beginLevel false");
    }
    void closeMissionDialog() override { calls.push_back("closeMissionDialog"); }
    void startNextBonusGameLevel() override { calls.push_back("startNextBonusGameLevel"); }
    void bonusLevelUnlockedClosed(bool) override { calls.push_back("bonusLevelUnlockedClosed"); }
    void showAchievementUnlocked(bool) override { calls.push_back("showAchievementUnlocked"); }
    void closeJournal() override { calls.push_back("closeJournal"); }

    // A name box in place of the document's.
    void useNameBox() { m_editBox = &nameBox; }
    // The player list and its widgets: fakes in place of the document's.
    void usePlayers(std::vector<qelPlayerEntry> entries) {
        m_playerEntries = std::move(entries);
        m_playerListBox = &listBox;
        m_highScoreTable = &table;
        for (const qelPlayerEntry &entry : m_playerEntries) listBox.addRow(entry.name, 0, entry.gender);
        listBox.select(int32_t(m_playerEntries.size()) - 1);
    }
    // A current player for the test (not owned: the test keeps it and takes it back).
    void useProfile(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
    void setNewPlayerReasons(bool fromList, bool thenOptions) {
        m_newPlayerFromList = fromList;
        m_newPlayerThenOptions = thenOptions;
    }
    bool newPlayerFromList() const { return m_newPlayerFromList; }
    void setPlayMode(int32_t mode) { m_playMode = mode; }
    void useLevel(qelLevel *level) { m_currentLevel = level; }
    void usePda(qelPdaInterface *pda, bool journalAvailable) {
        m_pda = pda;
        m_journalAvailable = journalAvailable;
    }
    bool newPlayerThenOptions() const { return m_newPlayerThenOptions; }

    std::vector<std::string> calls;
    bool realPlayers = false;
    qelQuenthiraPlayerProfile *created = nullptr;
    FakeListBox listBox;
    FakeHighScoreTable table;
    FakeEditBox nameBox;
};

class QelButtonDispatch : public DemoArchiveTest {
protected:
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        app.useNameBox();
    }
    void TearDown() override {
        app.useProfile(nullptr);
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    qelDialogInterface *panel(int32_t slot) const { return app.dialogPanel(slot); }
    // An empty slot, whose dialog the document lacks, is never open.
    bool isOpen(int32_t slot) const {
        const qelDialogInterface *dialog = panel(slot);
        return dialog && dialog->state() == qelDialogInterface::kOpen;
    }
    void openAtOnce(int32_t slot) { app.showDialog(app.dialog(slot), qelDialogFadeKind::kPlain, 0.0f); }
    // Every open dialog's slot.
    std::vector<int32_t> openDialogs() const {
        std::vector<int32_t> open;
        for (int32_t slot = 0; slot < D::count(); ++slot)
            if (isOpen(slot)) open.push_back(slot);
        return open;
    }
    // The values of the buttons of a dialog's panel.
    std::vector<std::u16string> buttonValues(int32_t slot) const {
        std::vector<std::u16string> values;
        std::vector<xuiNode *> buttons;
        qelFindAllNodes(kKindAllButton, buttons, panel(slot)->overlay());
        for (xuiNode *node : buttons) values.push_back(static_cast<qelAllButton *>(node)->value());
        return values;
    }

    RecordingPlatform platform;
    DispatchApp app;
};

struct Row {
    const char16_t *id;
    int32_t openBefore = -1;  // opened at once before the click
    int32_t closed = -1;      // closed after it
    int32_t opened = -1;      // open after it
    int32_t kind = 0;         // the fade kind it opens with (0: opens at once or unchecked)
    std::vector<std::string> calls{};
    int32_t screen = -1;  // the screen asked for (-1: none)
};

TEST_F(QelButtonDispatch, EachIdRunsItsAction) {
    const Row rows[] = {
        {u"selectPlayerCancelBtn", D::kSelectPlayerDlg, D::kSelectPlayerDlg},
        {u"selectPlayerNewBtn", -1, -1, D::kNewPlayerDlg, 9},
        {u"createPlayerBtn", -1, -1, D::kNewPlayerDlg, 8},
        {u"deletePlayerYesBtn", D::kDeleteDlg, D::kDeleteDlg},
        {u"deletePlayerNoBtn", D::kDeleteDlg, D::kDeleteDlg},
        {u"newPlayerCancelBtn", D::kNewPlayerDlg, D::kNewPlayerDlg},
        {u"adventureBtn", -1, -1, -1, 0, {"startAdventure"}},
        {u"viewHighScoresBtn", -1, -1, D::kHighScoreDlg, 8},
        {u"restartGameYesBtn", D::kRestartGameDlg, D::kRestartGameDlg, -1, 0, {"startAdventure"}},
        {u"restartGameNoBtn", D::kRestartGameDlg, D::kRestartGameDlg},
        {u"restartUnlimitedNoBtn", D::kRestartUnlimitedDlg, D::kRestartUnlimitedDlg},
        {u"restartBonusGameNoBtn", D::kRestartUnlimitedBonusGameDlg, D::kRestartUnlimitedBonusGameDlg},
        {u"nextBonusGameYesBtn",
         D::kNextBonusGameLevelDlg,
         D::kNextBonusGameLevelDlg,
         -1,
         0,
         {"startNextBonusGameLevel"}},
        {u"pdaMenuBtn", -1, -1, D::kMenuDialog, 2},
        {u"optionsBtn", -1, -1, D::kNewPlayerDlg, 8},
        {u"optionsCancelBtn", D::kMainOptionsDlg, D::kMainOptionsDlg},
        {u"pdaMapBtn", -1, -1, -1, 0, {}, kScreenMap},
        {u"skipPuzzleNoBtn", D::kSkipPuzzleDlg, D::kSkipPuzzleDlg},
        {u"gameLostOkBtn", D::kGameLostDlg, D::kGameLostDlg},
        {u"timeWarningOkBtn", D::kTimeWarningDlg, D::kTimeWarningDlg},
        {u"tileGameWonOkBtn", -1, -1, -1, 0, {"showLevelSummary"}},
        {u"nextLocationOkBtn", D::kNextLocationDlg, D::kNextLocationDlg, -1, 0, {"showLevelSummary"}},
        {u"jigSawGameWonOkBtn", -1, -1, -1, 0, {"showLevelSummary"}},
        {u"eyeSpyHintOkBtn", D::kEyeSpyHintDlg, D::kEyeSpyHintDlg},
        {u"findHiddenSpecialItemsOkBtn", D::kFindHiddenSpecialItemsDlg, D::kFindHiddenSpecialItemsDlg},
        {u"foundSpecialItem1OkBtn", D::kSpecialItem1FoundDlg, D::kSpecialItem1FoundDlg},
        {u"unlimitedModesUnlockedOkBtn", D::kUnlimitedModesUnlockedDlg, D::kUnlimitedModesUnlockedDlg},
        {u"allSpecialItemsFoundOkBtn", D::kAllSpecialItemsFoundDlg, D::kAllSpecialItemsFoundDlg},
        {u"randomClickingOkBtn", D::kRandomClickingDlg, D::kRandomClickingDlg},
        {u"allObjectsPickedOkBtn",
         D::kAllObjectsPickedBackToMapDlg,
         D::kAllObjectsPickedBackToMapDlg,
         -1,
         0,
         {"finishScene"}},
        {u"itemsPickedSolvePuzzleBtn", -1, -1, -1, 0, {"finishScene"}},
        {u"allObjectsPickedUnlimitedOkBtn",
         D::kAllObjectsPickedUnlimitedDlg,
         D::kAllObjectsPickedUnlimitedDlg,
         -1,
         0,
         {"finishScene"}},
        {u"allObjectsFoundUnlimitedOkBtn",
         D::kAllObjectsFoundUnlimitedDlg,
         D::kAllObjectsFoundUnlimitedDlg,
         -1,
         0,
         {},
         kScreenMap},
        {u"pdaSolveBtn", -1, -1, -1, 0, {"finishScene"}},
        {u"match3NoMoreMovesOkBtn", D::kMatchThreeGameNoMoreMovesDlg, D::kMatchThreeGameNoMoreMovesDlg},
        {u"mahjongNoMoreMovesOkBtn", D::kMahjongGameNoMoreMovesDlg, D::kMahjongGameNoMoreMovesDlg},
        {u"perfectInvestigationSolveBtn", -1, -1, -1, 0, {"finishScene"}},
        {u"placeObjectsFoundOkBtn", -1, -1, -1, 0, {}, kScreenMap},
        {u"menuOptionsBtn", -1, -1, D::kInGameOptionsDlg, 1},
        {u"inGameOptionsCancelBtn", D::kInGameOptionsDlg, D::kInGameOptionsDlg},
        {u"menuIntructionsBtn", D::kMenuDialog, D::kMenuDialog},
        {u"menuResumeGameBtn", D::kMenuDialog, D::kMenuDialog},
        {u"howToPlayISpyOkBtn", D::kHowToPlayISpyDlg, D::kHowToPlayISpyDlg},
        {u"howToPlaySTDGameOkBtn", qelSpotDiffDescriptor::kHowToPlayDlg.slot,
         qelSpotDiffDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayPogGameOkBtn", qelPlaceGameDescriptor::kHowToPlayDlg.slot,
         qelPlaceGameDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayMahjongGameOkBtn", qelMahjongDescriptor::kHowToPlayDlg.slot,
         qelMahjongDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayFinalPuzzle2OkBtn", D::kHowToPlayFinalPuzzleDlg2, D::kHowToPlayFinalPuzzleDlg2},
        {u"howToPlayMidwayFinalPuzzleBtn", D::kHowToPlayMidwayFinalPuzzleDlg, D::kHowToPlayMidwayFinalPuzzleDlg},
        {u"levelSummaryBtnOk", D::kLevelSummaryDlg, D::kLevelSummaryDlg, -1, 0, {"beginLevel true"}},
        {u"clueFoundBtnOk", D::kClueFoundDlg, D::kClueFoundDlg, -1, 0, {"showLevelSummary"}},
        {u"endMissionMainMenuBtn", -1, -1, -1, 0, {"closeMissionDialog"}},
        {u"missionSummaryBtnOk", D::kMissionSummaryDlg, D::kMissionSummaryDlg, -1, 0, {"beginLevel false"}},
        {u"beginLevelOkBtn", D::kBeginLevelDlg, D::kBeginLevelDlg},
        {u"beginMissionOkBtn", D::kBeginMissionDlg, D::kBeginMissionDlg},
        {u"highScoreCloseBtn", D::kHighScoreDlg, D::kHighScoreDlg},
        {u"finishUnlimitedMainMenuBtn", D::kFinishUnlimitedDlg, D::kFinishUnlimitedDlg, -1, 0, {}, kScreenMainMenu},
        {u"finishBonusGameMainMenuBtn", D::kFinishBonusGameDlg, D::kFinishBonusGameDlg, -1, 0, {}, kScreenMainMenu},
        {u"bonusLevelUnlockedContinueBtn", -1, -1, -1, 0, {"bonusLevelUnlockedClosed"}},
        {u"achievementUnlockedContinueBtn", -1, -1, -1, 0, {"showAchievementUnlocked"}},
        {u"finalJigSawGameCompleteBtn",
         D::kFinalJigSawGameCompleteDlg,
         D::kFinalJigSawGameCompleteDlg,
         -1,
         0,
         {},
         kScreenFinalPuzzle},
        {u"howToPlayFinalJigSawOkBtn", D::kHowToPlayFinalJigSawDlg, D::kHowToPlayFinalJigSawDlg},
        {u"finalPuzzleCompleteStage2Btn", D::kFinalPuzzleCompleteStage2Dlg, D::kFinalPuzzleCompleteStage2Dlg},
        {u"midwayFinalPuzzleDoneBtn", -1, -1, -1, 0, {}, kScreenMap},
        {u"journalCloseBackToMapBtn", -1, -1, -1, 0, {"closeJournal"}},
        {u"journalCloseNextIsMissionSummaryBtn", -1, -1, -1, 0, {"closeJournal"}, kScreenMissionSummary},
    };
    for (const Row &row : rows) {
        SetUp();
        const std::string name = osToUtf8(row.id);
        if (row.openBefore >= 0) openAtOnce(row.openBefore);
        app.calls.clear();
        const int32_t screenBefore = app.requestedScreen();
        app.buttonClicked(row.id);
        if (row.closed >= 0) {
            EXPECT_FALSE(isOpen(row.closed)) << name;
        }
        if (row.opened >= 0) {
            EXPECT_TRUE(isOpen(row.opened)) << name;
        }
        if (row.kind > 0) {
            EXPECT_EQ(int32_t(app.dialogFade().kind()), row.kind) << name;
        }
        EXPECT_EQ(app.calls, row.calls) << name;
        EXPECT_EQ(app.requestedScreen(), row.screen < 0 ? screenBefore : row.screen) << name;
        TearDown();
    }
}

// The mini-games' how-to-play buttons come from their folders, in the dispatch's order after the
// scene's; each closes its dialog.
TEST_F(QelButtonDispatch, EachGamesHowToPlayButtonClosesItsDialogInTheDispatchOrder) {
    struct Button {
        std::u16string_view id;
        int32_t dialog;
    };
    std::vector<Button> buttons = {
        {u"howToPlayTileGameOkBtn", qelTileDescriptor::kSwapHowToPlayDlg.slot},
        {u"howToPlayTileRotGameOkBtn", qelTileDescriptor::kRotationHowToPlayDlg.slot},
        {u"howToPlayTileSwapAndRotateGameOkBtn", qelTileDescriptor::kSwapAndRotateHowToPlayDlg.slot},
        {u"howToPlaySTDGameOkBtn", qelSpotDiffDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayPogGameOkBtn", qelPlaceGameDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayJigSawGameOkBtn", qelJigSawDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayMatchTwoGameOkBtn", qelMatchTwoDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayClickTwoGameOkBtn", qelClickTwoDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayWordSearchGameOkBtn", qelWordSearchDescriptor::kHowToPlayDlg.slot},
        {u"howToPlaySimonSaysGameOkBtn", qelSimonSaysDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayBlockPuzzleGameOkBtn", qelBlockPuzzleDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayMahjongGameOkBtn", qelMahjongDescriptor::kHowToPlayDlg.slot},
        {u"howToPlayFinalMahjongOkBtn", qelMahjongDescriptor::kFinalHowToPlayDlg.slot},
        {u"howToPlayFinalPuzzle1OkBtn", D::kHowToPlayFinalPuzzleDlg1},
        {u"howToPlayFinalPuzzle2OkBtn", D::kHowToPlayFinalPuzzleDlg2},
        {u"howToPlayFinalPuzzle3OkBtn", D::kHowToPlayFinalPuzzleDlg3},
        {u"howToPlayMidwayFinalPuzzleBtn", D::kHowToPlayMidwayFinalPuzzleDlg},
    };
    // A game added later has its dialogs in the slots after the last: its buttons come last.
    for (const qelMiniGameDescriptor &game : laterMiniGames())
        for (const qelHowToPlayButton &button : game.howToPlayButtons) buttons.push_back({button.id, button.dialog});
    const std::span<const qelHowToPlayButtonOf> installed = qelHowToPlayButtons();
    ASSERT_EQ(installed.size(), buttons.size());
    for (size_t i = 0; i < installed.size(); ++i) {
        EXPECT_EQ(installed[i].button->id, buttons[i].id) << "place " << i;
        EXPECT_EQ(installed[i].button->dialog, buttons[i].dialog) << "place " << i;
    }
    for (const Button &button : buttons) {
        SetUp();
        openAtOnce(button.dialog);
        app.buttonClicked(std::u16string(button.id));
        EXPECT_FALSE(isOpen(button.dialog)) << osToUtf8(std::u16string(button.id));
        TearDown();
    }
}

// Ids that are consumed without effect, an unknown id and ids that differ only in letter case.
TEST_F(QelButtonDispatch, IdsWithoutEffectChangeNothing) {
    for (const char16_t *id : {u"pdaUndoBtn", u"spotDiffGameDoneOkBtn", u"pdaShuffleBtn", u"foundSpecialItem2OkBtn",
                               u"noSuchButton", u"ADVENTUREBTN", u"nextlocationokbtn", u""}) {
        app.buttonClicked(id);
        EXPECT_TRUE(app.calls.empty()) << osToUtf8(id);
        EXPECT_TRUE(openDialogs().empty()) << osToUtf8(id);
        EXPECT_EQ(app.dialogTransition(), 0) << osToUtf8(id);
        EXPECT_EQ(app.requestedScreen(), 0) << osToUtf8(id);
    }
}

// The tray arrows scroll the tray of the jigsaw being played, the final jigsaw's in its mode;
// the up arrow on the first page and the down arrow on the last change nothing.
TEST_F(QelButtonDispatch, TheTrayArrowsScrollTheTrayOfTheJigSawPlayed) {
    auto tray = [&](const char16_t *id) {
        return static_cast<qelJigSawGameScrollBox *>(qelFindNode(id, kKindJigSawGameScrollBox, app.mainDocumentRoot()));
    };
    qelJigSawGameScrollBox *trays[] = {tray(u"jswgametray"), tray(u"finaljswgametray")};
    // Six pieces, each after its shadow: four are shown, two scrolls reach the last.
    for (qelJigSawGameScrollBox *filled : trays) {
        ASSERT_NE(filled, nullptr);
        for (int i = 0; i < 6; ++i) {
            filled->addChild(new xuiImage());
            filled->addChild(new qelJigSawGamePiece());
        }
    }
    struct Click {
        int32_t mode;
        const char16_t *id;
        int32_t jigsawFirst, finalFirst;  // the trays' first shown positions after the click
    };
    const Click clicks[] = {
        {kModeJigSaw, u"jigsawArrowUp", 1, 1},        {kModeJigSaw, u"jigsawArrowDown", 3, 1},
        {kModeJigSaw, u"jigsawArrowDown", 5, 1},      {kModeJigSaw, u"jigsawArrowDown", 5, 1},
        {kModeFinalJigSaw, u"jigsawArrowDown", 5, 3}, {kModeFinalJigSaw, u"jigsawArrowUp", 5, 1},
        {kModeJigSaw, u"jigsawArrowUp", 3, 1},
    };
    for (const Click &click : clicks) {
        app.setPlayMode(click.mode);
        app.buttonClicked(click.id);
        EXPECT_EQ(trays[0]->firstIndex(), click.jigsawFirst) << osToUtf8(click.id);
        EXPECT_EQ(trays[1]->firstIndex(), click.finalFirst) << osToUtf8(click.id);
        EXPECT_TRUE(app.calls.empty());
        EXPECT_TRUE(openDialogs().empty());
    }
    app.setPlayMode(kModeNone);
}

// The new-player dialog remembers why it opened: from the list, or on the way to the options.
// The free-play map's arrows turn its pages: right to the second region, left back to the first.
TEST_F(QelButtonDispatch, TheFreePlayArrowsTurnTheMapsPages) {
    auto *map = dynamic_cast<qelMap *>(qelFindFirstNode(kKindMap, app.mainDocumentRoot()));
    ASSERT_NE(map, nullptr);
    const std::u16string first = map->location();
    app.buttonClicked(u"unlimitedMapArrowRight");
    EXPECT_NE(map->location(), first);
    app.buttonClicked(u"unlimitedMapArrowLeft");
    EXPECT_EQ(map->location(), first);
    EXPECT_TRUE(app.calls.empty());
}

TEST_F(QelButtonDispatch, TheNewPlayerDialogRemembersWhyItOpened) {
    struct Case {
        const char16_t *id;
        bool fromList, thenOptions;
    };
    for (const Case &c : {Case{u"createPlayerBtn", true, false}, Case{u"selectPlayerNewBtn", true, false},
                          Case{u"optionsBtn", false, true}}) {
        app.buttonClicked(c.id);
        EXPECT_EQ(app.newPlayerFromList(), c.fromList) << osToUtf8(c.id);
        EXPECT_EQ(app.newPlayerThenOptions(), c.thenOptions) << osToUtf8(c.id);
    }
}

// Over the select-player dialog the new-player dialog freezes that dialog's panel and keeps no
// frame of its own; in its place it takes over its screen and its dimming frame.
TEST_F(QelButtonDispatch, TheNewPlayerDialogOpensOverOrInPlaceOfTheSelectDialog) {
    qelDialogInterface *select = panel(D::kSelectPlayerDlg);
    qelDialogInterface *newPlayer = panel(D::kNewPlayerDlg);
    app.showNewPlayerDialog(true);
    EXPECT_EQ(newPlayer->underlay(), select->overlay());
    EXPECT_EQ(newPlayer->frame(), nullptr);
    app.hideDialog(app.dialog(D::kNewPlayerDlg), 0.0f);
    app.showNewPlayerDialog(false);
    EXPECT_EQ(newPlayer->underlay(), select->underlay());
    EXPECT_EQ(newPlayer->frame(), select->frame());
    for (const char16_t *id : {u"playernamemsg1", u"playernamemsg2"})
        EXPECT_FALSE(qelFindNode(id, kKindLabel, newPlayer->overlay())->hasFlags(xuiNode::kNodeFlagRender));
}

TEST_F(QelButtonDispatch, TheInGameMenuChoosesTheSceneGame) {
    struct Case {
        const char16_t *id;
        int32_t choice;
    };
    for (const Case &c :
         {Case{u"menuPlaceModeBtn", 1}, Case{u"menuSpotDifferenceModeBtn", 2}, Case{u"menuNormalModeBtn", 0}}) {
        openAtOnce(D::kMenuDialog);
        app.buttonClicked(c.id);
        EXPECT_EQ(app.sceneGameChoice(), c.choice) << osToUtf8(c.id);
        EXPECT_FALSE(isOpen(D::kMenuDialog)) << osToUtf8(c.id);
    }
}

// A lost puzzle is set up again once its dialog has faded out, its run-out clock from nothing;
// so is a lost level's clock.
TEST_F(QelButtonDispatch, ALostFinalPuzzleRestartsWhenItsDialogHasFaded) {
    ASSERT_NE(app.devicePanel(), nullptr);
    qelClockInterface *clock = app.devicePanel()->clock();
    ASSERT_NE(clock, nullptr);
    for (const char16_t *id : {u"finalPuzzleLostOkBtn", u"midwayFinalPuzzleLostOkBtn"}) {
        clock->setElapsed(clock->limit() + 1.0f);
        app.buttonClicked(id);
        EXPECT_EQ(app.dialogTransition(), 3) << osToUtf8(id);
        EXPECT_EQ(app.dialogFade().callback(), &qelShell::restartFinalPuzzle) << osToUtf8(id);
        EXPECT_FLOAT_EQ(clock->elapsed(), 0.0f) << osToUtf8(id);
    }
    // A story level lost to its clock goes on with the clock from nothing.
    clock->setElapsed(clock->limit() + 1.0f);
    app.buttonClicked(u"gameLostOkBtn");
    EXPECT_FLOAT_EQ(clock->elapsed(), 0.0f);
}

// The next-location button appears a moment after its dialog and is put away by its own click.
TEST_F(QelButtonDispatch, TheNextLocationButtonAppearsAndIsPutAway) {
    xuiButton *button =
        xuiCast<xuiButton>(qelFindNode(u"nextlocationokbtn", kKindAllButton, panel(D::kNextLocationDlg)->overlay()));
    ASSERT_NE(button, nullptr);
    app.showNextLocationButton();
    EXPECT_TRUE(button->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_FLOAT_EQ(button->alpha(), 0.0f);
    app.buttonClicked(u"nextLocationOkBtn");
    EXPECT_FALSE(button->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FLOAT_EQ(button->alpha(), 1.0f);
}

// From every page of the main menu's instructions, every button leads to one open page or
// closes the instructions; the chain runs 1 to 4 and back.
TEST_F(QelButtonDispatch, TheInstructionPagesChain) {
    app.buttonClicked(u"instructionsBtn1");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kMainOverlayDlg1});
    for (int32_t page = D::kMainOverlayDlg1; page <= D::kMainOverlayDlg4; ++page) {
        for (const std::u16string &value : buttonValues(page)) {
            openAtOnce(page);
            app.buttonClicked(value);
            const std::vector<int32_t> open = openDialogs();
            const bool done = value.starts_with(u"mainOverlayDoneBtn");
            EXPECT_EQ(open.size(), done ? 0u : 1u) << osToUtf8(value);
            if (value.starts_with(u"next")) {
                EXPECT_EQ(open, std::vector<int32_t>{page + 1}) << osToUtf8(value);
            }
            if (value.starts_with(u"prev")) {
                EXPECT_EQ(open, std::vector<int32_t>{page - 1}) << osToUtf8(value);
            }
            for (int32_t slot : open) app.hideDialog(app.dialog(slot), 0.0f);
        }
    }
}

// From every help page, every button leads to exactly one open help page or closes the help; the
// page turns follow their table, the sixth page's turn included.
TEST_F(QelButtonDispatch, TheHelpPagesChain) {
    struct Turn {
        const char16_t *id;
        int32_t from, to;
    };
    const Turn turns[] = {
        {u"nextHelpBtn1", D::kHelpDlg1, D::kHelpDlg2},
        {u"nextHelpBtn2", D::kHelpDlg2, qelTileDescriptor::kSwapHelpDlg.slot},
        {u"nextHelpBtn4", qelTileDescriptor::kSwapAndRotateHelpDlg.slot, D::kHelpDlg11},
        {u"nextHelpBtn5", qelJigSawDescriptor::kHelpDlg.slot, qelMatchTwoDescriptor::kHelpDlg.slot},
        {u"nextHelpBtn6", qelMatchTwoDescriptor::kHelpDlg.slot, qelTileDescriptor::kSwapAndRotateHelpDlg.slot},
        {u"nextHelpBtn7", qelTileDescriptor::kRotationHelpDlg.slot, qelWordSearchDescriptor::kHelpDlg.slot},
        {u"nextHelpBtn11", D::kHelpDlg11, qelTileDescriptor::kSwapHelpDlg.slot},
        {u"nextHelpBtn12", qelTileDescriptor::kSwapHelpDlg.slot, D::kHelpDlg11},
        {u"nextHelpBtn15", D::kHelpDlg15, qelFinalPuzzleDescriptor::kHelpDlg.slot},
        {u"prevHelpBtn2", D::kHelpDlg2, D::kHelpDlg1},
        {u"prevHelpBtn7", qelTileDescriptor::kRotationHelpDlg.slot, qelMatchTwoDescriptor::kHelpDlg.slot},
        {u"prevHelpBtn11", D::kHelpDlg11, qelTileDescriptor::kSwapHelpDlg.slot},
        {u"prevHelpBtn12", qelTileDescriptor::kSwapHelpDlg.slot, D::kHelpDlg2},
    };
    for (const Turn &turn : turns) {
        openAtOnce(turn.from);
        app.buttonClicked(turn.id);
        EXPECT_EQ(openDialogs(), std::vector<int32_t>{turn.to}) << osToUtf8(turn.id);
        app.hideDialog(app.dialog(turn.to), 0.0f);
    }
    for (int32_t page = D::kHelpDlg1; page <= qelMidwayFinalPuzzleDescriptor::kHelpDlg.slot; ++page) {
        const std::vector<std::u16string> values = buttonValues(page);
        EXPECT_FALSE(values.empty()) << page;
        for (const std::u16string &value : values) {
            openAtOnce(page);
            app.buttonClicked(value);
            const std::vector<int32_t> open = openDialogs();
            EXPECT_EQ(open.size(), value.starts_with(u"helpDone") ? 0u : 1u) << osToUtf8(value);
            for (int32_t slot : open) {
                EXPECT_GE(slot, D::kHelpDlg1) << osToUtf8(value);
                EXPECT_LE(slot, qelMidwayFinalPuzzleDescriptor::kHelpDlg.slot) << osToUtf8(value);
                app.hideDialog(app.dialog(slot), 0.0f);
            }
        }
    }
    // The second page of the sixth page is in no document: its buttons lead back into the chain.
    app.buttonClicked(u"nextHelpBtn6a");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{qelTileDescriptor::kSwapAndRotateHelpDlg.slot});
    app.buttonClicked(u"helpDoneBtn4");
    app.buttonClicked(u"prevHelpBtn6a");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{qelMatchTwoDescriptor::kHelpDlg.slot});
}

// The help pages' buttons gathered from the shell's pages and the folders' stand in the dispatch's
// order: every closing button by its page, then the turns forward, then the turns back.
TEST(QelHelpButtons, StandInTheDispatchOrder) {
    qelMiniGameList::install();
    std::vector<std::u16string_view> closing = {
        u"helpDoneBtn1",  u"helpDoneBtn2",  u"helpDoneBtn3",  u"helpDoneBtn4",  u"helpDoneBtn5",  u"helpDoneBtn6",
        u"helpDoneBtn6a", u"helpDoneBtn7",  u"helpDoneBtn8",  u"helpDoneBtn9",  u"helpDoneBtn10", u"helpDoneBtn11",
        u"helpDoneBtn12", u"helpDoneBtn13", u"helpDoneBtn14", u"helpDoneBtn15", u"helpDoneBtn16", u"helpDoneBtn17",
        u"helpDoneBtn18", u"helpDoneBtn19", u"helpDoneBtn20", u"helpDoneBtn21", u"helpDoneBtn22",
    };
    std::vector<std::u16string_view> forward = {
        u"nextHelpBtn1",  u"nextHelpBtn2",  u"nextHelpBtn4",  u"nextHelpBtn5",  u"nextHelpBtn6",
        u"nextHelpBtn6a", u"nextHelpBtn7",  u"nextHelpBtn8",  u"nextHelpBtn9",  u"nextHelpBtn10",
        u"nextHelpBtn11", u"nextHelpBtn12", u"nextHelpBtn14", u"nextHelpBtn15",
    };
    std::vector<std::u16string_view> back = {
        u"prevHelpBtn2", u"prevHelpBtn4", u"prevHelpBtn5",  u"prevHelpBtn6a", u"prevHelpBtn7",
        u"prevHelpBtn8", u"prevHelpBtn9", u"prevHelpBtn10", u"prevHelpBtn11", u"prevHelpBtn12",
    };
    // A game added later has its pages in the slots after the last: its buttons end each part.
    for (const qelMiniGameDescriptor &game : laterMiniGames())
        for (const qelHelpPage &page : game.helpPages) {
            closing.push_back(page.done);
            if (!page.secondPageDone.empty()) closing.push_back(page.secondPageDone);
            for (const qelHelpTurn &turn : page.turns) (turn.back ? back : forward).push_back(turn.id);
        }
    std::vector<std::u16string_view> order = closing;
    order.insert(order.end(), forward.begin(), forward.end());
    order.insert(order.end(), back.begin(), back.end());
    const std::span<const qelHelpButton> buttons = qelHelpButtons();
    ASSERT_EQ(buttons.size(), order.size());
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i].id, order[i]) << "place " << i;
}

// The main document unloaded while a dialog and the menu screen fade: both faded nodes go back
// into the document before it goes, and the fades end.
TEST_F(QelButtonDispatch, UnloadingDuringFadesEndsThem) {
    openAtOnce(D::kMainOptionsDlg);
    app.buttonClicked(u"optionsCancelBtn");
    ASSERT_NE(app.dialogFade().node(), nullptr);
    app.setScreen(kScreenMainMenu, true);
    ASSERT_NE(app.screenFade().node(), nullptr);
    app.unloadMainDocument();
    EXPECT_EQ(app.dialogFade().node(), nullptr);
    EXPECT_EQ(app.screenFade().node(), nullptr);
    EXPECT_EQ(app.renderHook(), nullptr);
    EXPECT_FALSE(app.inputBlocked());
    EXPECT_EQ(app.dialogTransition(), 0);
}

// The select-player dialog over the player list: opened only with players, the delete question
// naming the chosen player, the arrows moving the choice, the high-score arrows scrolling.
TEST_F(QelButtonDispatch, ThePlayerListButtons) {
    app.buttonClicked(u"selectPlayerBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kNewPlayerDlg});
    app.hideDialog(app.dialog(D::kNewPlayerDlg), 0.0f);

    app.usePlayers({{u"Ann", u"save0.kqe"}, {u"Bob", u"save1.kqe"}});
    app.buttonClicked(u"selectPlayerBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kSelectPlayerDlg});
    EXPECT_EQ(app.dialogFade().kind(), qelDialogFadeKind::kUnderlayFading);
    xuiNode *overlay = panel(D::kSelectPlayerDlg)->overlay();
    EXPECT_TRUE(qelFindNode(u"selectplayerlabel", kKindLabel, overlay)->hasFlags(xuiNode::kNodeFlagRender));
    auto *ok = xuiCast<xuiButton>(qelFindNode(u"selectplayerokbtn", kKindAllButton, overlay));
    EXPECT_EQ(ok->state(), xuiButton::kNormal);

    app.buttonClicked(u"selectPlayerDeleteBtn");
    EXPECT_TRUE(isOpen(D::kDeleteDlg));
    EXPECT_EQ(xuiCast<xuiLabel>(qelFindNode(u"deletedialogplayername", kKindLabel, panel(D::kDeleteDlg)->overlay()))
                  ->caption(),
              u"Bob");
    EXPECT_EQ(ok->state(), xuiButton::kDisabled);
    app.buttonClicked(u"deletePlayerNoBtn");
    EXPECT_FALSE(isOpen(D::kDeleteDlg));
    EXPECT_EQ(ok->state(), xuiButton::kNormal);

    app.buttonClicked(u"listBoxUpArrow");
    EXPECT_EQ(app.listBox.selectedText(), u"Ann");
    app.buttonClicked(u"listBoxDownArrow");
    EXPECT_EQ(app.listBox.selectedText(), u"Bob");

    app.buttonClicked(u"highScoreArrowUpBtn");
    app.buttonClicked(u"highScoreArrowDownBtn");
    EXPECT_EQ(app.table.layouts, 2);
}

// With a current player: the options open at once, the free-play modes start or ask first, the
// flags the dialogs answer reach the profile.
TEST_F(QelButtonDispatch, WithAPlayerTheButtonsUseTheProfile) {
    qelQuenthiraPlayerProfile profile;
    profile.userName = u"Mira";
    app.useProfile(&profile);

    app.buttonClicked(u"optionsBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kMainOptionsDlg});
    EXPECT_EQ(app.dialogFade().kind(), qelDialogFadeKind::kUnderlayFading);
    app.hideDialog(app.dialog(D::kMainOptionsDlg), 0.0f);

    app.buttonClicked(u"unlimitedBtn");  // locked
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_FALSE(profile.unlimited);
    profile.isUnlimitedSafUnlocked = profile.isUnlimitedSafRestarted = true;
    app.buttonClicked(u"unlimitedBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kRestartUnlimitedDlg});
    app.buttonClicked(u"restartUnlimitedYesBtn");
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_FALSE(profile.isUnlimitedSafRestarted);
    EXPECT_TRUE(profile.unlimited);
    EXPECT_EQ(profile.unlimitedMode, 0);
    EXPECT_EQ(app.requestedScreen(), kScreenMap);

    profile.isUnlimitedBonusUnlocked = true;
    // A player who knows click two: its how-to-play dialog stays closed.
    profile.isFirstTimeClickTwoGame = false;
    profile.bonusGameLevel = 4;
    app.buttonClicked(u"unlimitedBonusBtn");
    EXPECT_EQ(profile.unlimitedMode, 1);
    EXPECT_EQ(app.requestedScreen(), kScreenClickTwo);
    profile.isUnlimitedBonusRestarted = true;
    app.buttonClicked(u"unlimitedBonusBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kRestartUnlimitedBonusGameDlg});
    app.buttonClicked(u"restartBonusGameYesBtn");
    EXPECT_EQ(profile.bonusGameLevel, 1);
    EXPECT_FALSE(profile.isUnlimitedBonusRestarted);

    // The next bonus level, never above the last one (6).
    for (const auto &[before, after] : {std::pair{1, 2}, std::pair{5, 6}, std::pair{6, 6}}) {
        profile.bonusGameLevel = before;
        app.buttonClicked(u"nextBonusGameNoBtn");
        EXPECT_EQ(profile.bonusGameLevel, after) << before;
    }

    profile.isFirstTimeRestartGame = true;
    app.buttonClicked(u"firstTimeRestartGameOkBtn");
    EXPECT_FALSE(profile.isFirstTimeRestartGame);

    app.buttonClicked(u"pdaSkipBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kSkipPuzzleDlg});
    app.buttonClicked(u"skipPuzzleYesBtn");
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_FALSE(profile.isFirstTimeSkipPuzzle);
    app.buttonClicked(u"pdaSkipBtn");
    EXPECT_TRUE(openDialogs().empty());

    profile.level = 4;
    app.buttonClicked(u"missionSummaryBtnOk");
    EXPECT_EQ(profile.level, 1);
    profile.level = 2;
    profile.bonusLevelUnlocked = 3;
    app.buttonClicked(u"bonusLevelUnlockedContinueBtn");
    EXPECT_EQ(profile.bonusLevelUnlocked, 0);
    EXPECT_FALSE(profile.isNewMissionLevel);

    app.buttonClicked(u"journalCloseNextIsMissionSummaryBtn");
    EXPECT_TRUE(profile.isMissionSummary);
}

// A device panel that writes down the journal button's showing and fade and the pages opened.
class JournalPda : public RecordingPda {
public:
    void setButtonVisible(int32_t position, bool visible) override {
        if (position == kJournalButton) journalVisible = visible;
    }
    void fadeJournalButton(float alpha) override { journalAlpha = alpha; }
    void openPage(int32_t page) override { pagesOpened.push_back(page); }

    bool journalVisible = false;
    float journalAlpha = 0.0f;
    std::vector<int32_t> pagesOpened;
};

// The OK of the new level's and the new mission's dialogs, and the notices after a mission when
// no new mission's level follows, give the map back: the current level's location is shown, its
// markers fading in, and the journal button returns (the new mission's OK also opens the panel's
// map page). A notice before a new mission's later level opens that level's dialog instead.
TEST_F(QelButtonDispatch, TheDialogsOverTheMapGiveItBack) {
    struct Case {
        const char16_t *id;
        bool newMissionLevel;
        bool mapShown;
        std::vector<int32_t> pages;
    };
    const Case cases[] = {
        {u"beginLevelOkBtn", false, true, {}},
        {u"beginMissionOkBtn", false, true, {qelPdaInterface::kMapPage}},
        {u"bonusLevelUnlockedContinueBtn", false, true, {}},
        {u"achievementUnlockedContinueBtn", false, true, {}},
        {u"bonusLevelUnlockedContinueBtn", true, false, {}},
    };
    for (const Case &c : cases) {
        SetUp();
        const std::string name = osToUtf8(c.id) + (c.newMissionLevel ? " before a new mission's level" : "");
        auto *map = dynamic_cast<qelMap *>(app.map());
        ASSERT_NE(map, nullptr);
        qelQuenthiraPlayerProfile profile;
        profile.level = 2;
        profile.isNewMissionLevel = c.newMissionLevel;
        qelLevel level;
        level.backgroundNumber = 1;
        JournalPda pda;
        app.useProfile(&profile);
        app.useLevel(&level);
        app.usePda(&pda, true);
        map->showBackgroundEnd(0, 0.0f, false);  // the map at rest, nothing to click
        app.buttonClicked(c.id);
        EXPECT_EQ(map->state() == qelMap::kStateShowingLocation, c.mapShown) << name;
        EXPECT_EQ(pda.journalVisible, c.mapShown) << name;
        EXPECT_EQ(pda.journalAlpha, c.mapShown ? 1.0f : 0.0f) << name;
        EXPECT_EQ(pda.pagesOpened, c.pages) << name;
        if (!c.mapShown) {
            EXPECT_FALSE(profile.isNewMissionLevel) << name;
            EXPECT_TRUE(isOpen(D::kBeginMissionDlg)) << name << ": the new mission's level dialog";
        }
        app.usePda(nullptr, false);
        app.useLevel(nullptr);
        TearDown();
    }
}

// The in-game menu's main-menu button asks first unless the player said not to ask again, which
// the leave dialog's box records.
TEST_F(QelButtonDispatch, LeavingTheGameAsksUnlessToldNotTo) {
    qelQuenthiraPlayerProfile profile;
    app.useProfile(&profile);
    app.buttonClicked(u"menuMainMenuBtn");
    EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kLeaveGameDlg});
    EXPECT_FLOAT_EQ(app.delayTimer(), 0.1f);
    xuiCast<xuiCheckbox>(qelFindNode(u"leavegamecheckbox", kKindCheckbox, panel(D::kLeaveGameDlg)->overlay()))
        ->setState(xuiCheckbox::kOn);
    app.buttonClicked(u"leaveGameNoBtn");
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_TRUE(profile.isImmediateExit);
    const int32_t screen = app.requestedScreen();
    app.buttonClicked(u"menuMainMenuBtn");
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_EQ(app.requestedScreen(), kScreenMainMenu);
    EXPECT_NE(screen, kScreenMainMenu);
}

// The new-player dialog's OK: a blank or forbidden name keeps the dialog open and says which;
// an accepted name makes the player and goes on where the dialog was opened for.
TEST_F(QelButtonDispatch, TheNewPlayerDialogsOk) {
    struct Case {
        const char *what;
        const char16_t *typed;
        bool fromList, thenOptions;
        bool refusedShown, blankShown, stays;
        std::vector<std::string> calls;
        int32_t opened;
    };
    const Case cases[] = {
        {"blank", u"   ", true, false, false, true, true, {}, -1},
        {"forbidden", u" Quenthira ", true, false, true, false, true, {}, -1},
        {"from the list", u"Mira", true, false, false, false, false, {"createPlayer"}, -1},
        {"for the adventure", u"Mira", false, false, false, false, false, {"createPlayer", "startAdventure"}, -1},
        {"for the options", u"Mira", false, true, false, false, false, {"createPlayer"}, D::kMainOptionsDlg},
    };
    app.usePlayers({});
    xuiNode *overlay = panel(D::kNewPlayerDlg)->overlay();
    for (const Case &c : cases) {
        app.showNewPlayerDialog(false);
        app.nameBox.typed = c.typed;
        app.setNewPlayerReasons(c.fromList, c.thenOptions);
        app.calls.clear();
        app.buttonClicked(u"newPlayerOkBtn");
        EXPECT_EQ(qelFindNode(u"playernamemsg1", kKindLabel, overlay)->hasFlags(xuiNode::kNodeFlagRender),
                  c.refusedShown)
            << c.what;
        EXPECT_EQ(qelFindNode(u"playernamemsg2", kKindLabel, overlay)->hasFlags(xuiNode::kNodeFlagRender), c.blankShown)
            << c.what;
        EXPECT_EQ(isOpen(D::kNewPlayerDlg), c.stays) << c.what;
        EXPECT_EQ(app.calls, c.calls) << c.what;
        if (c.opened >= 0) {
            EXPECT_TRUE(isOpen(c.opened)) << c.what;
        }
        for (int32_t slot : openDialogs()) app.hideDialog(app.dialog(slot), 0.0f);
    }
    // Opening the dialog empties the name box.
    app.nameBox.typed = u"old";
    app.showNewPlayerDialog(true);
    EXPECT_EQ(app.nameBox.typed, u"");
}

// A new player made for the options comes back from the save file just written, and the options
// open; when that save failed, the player made in this run stays the current one.
TEST_F(QelButtonDispatch, ANewPlayerComesBackFromItsSaveFile) {
    TempDir home;
    ScopedEnv data("XDG_DATA_HOME", home.path().c_str());
    app.options().productTitle = u"Quenthira";
    app.options().defaultFolder();
    app.realPlayers = true;
    for (bool saved : {true, false}) {
        if (!saved) osFailReplaceStep(osReplaceStep::Rename, EIO);
        app.showNewPlayerDialog(false);
        app.setNewPlayerReasons(false, true);
        app.nameBox.typed = saved ? u"Mira" : u"Tomas";
        app.buttonClicked(u"newPlayerOkBtn");
        osFailReplaceStep(osReplaceStep::Rename, 0);
        ASSERT_NE(app.profile(), nullptr) << saved;
        EXPECT_EQ(app.profile()->userName, saved ? u"Mira" : u"Tomas");
        EXPECT_EQ(app.profile() != app.created, saved);
        EXPECT_EQ(openDialogs(), std::vector<int32_t>{D::kMainOptionsDlg}) << saved;
        app.hideDialog(app.dialog(D::kMainOptionsDlg), 0.0f);
    }
}

}  // namespace
