// The button dispatch: the value text of a game button (or the name box's Enter) names what the
// button does. The ids are compared exactly, in a fixed order, and the first that matches runs;
// an id that nothing matches does nothing. Every step that needs a dialog, a node or a profile
// ends silently when it is missing.
#include <algorithm>

#include "qelClockInterface.h"
#include "qelDialogInterface.h"
#include "qelFinalPuzzleInterface.h"
#include "qelHighScoreTableInterface.h"
#include "qelJigSawGameInterface.h"
#include "qelKind.h"
#include "qelListBoxInterface.h"
#include "qelMapInterface.h"
#include "qelMatchThreeGameInterface.h"
#include "qelMiniGameDescriptor.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiFrame.h"
#include "xuiKind.h"
#include "xuiLabel.h"

namespace {

using D = qelDialogRegistry;
using F = qelDialogFadeKind;

constexpr float kShowTime = 0.2f;
constexpr float kHideTime = 0.15f;

// Callers name a registry slot, and the dialog itself is looked up at the moment of the call, so
// no pointer to it is kept in the tables.
void show(qelShell &app, int32_t slot, qelDialogFadeKind kind, float seconds = kShowTime) {
    app.showDialog(app.dialog(slot), kind, seconds);
}

// The default time of zero closes the dialog at once. Callers that want the short fade pass
// kHideTime, and a callback is for work that has to wait for the hiding.
void hide(qelShell &app, int32_t slot, float seconds = 0.0f, qelFadeCallback callback = nullptr) {
    app.hideDialog(app.dialog(slot), seconds, callback);
}

// The dialog closed over its short fade and the game going on under it.
void hideAndResume(qelShell &app, int32_t slot, float seconds = kHideTime) {
    // The same two steps as resume, in the opposite order: here the hiding is started first and
    // the game switched on second.
    hide(app, slot, seconds);
    app.setGameActive(true);
}

// The level clock from nothing, after a loss to it.
void restartClock(qelShell &app) {
    // Missing panel and missing clock both end in null here, and then nothing is reset.
    if (qelClockInterface *clock = app.devicePanel() ? app.devicePanel()->clock() : nullptr) clock->setElapsed(0.0f);
}

// A final stage lost to its clock: set up again once its dialog has faded, the clock from
// nothing (a stage whose start keeps the clock would otherwise replay with it run out).
void playLostStageAgain(qelShell &app, int32_t slot) {
    // The setup is passed as the callback instead of being called here, so the stage is not
    // rebuilt under a dialog that is still fading. The game and its clock are switched on without
    // waiting for it.
    hide(app, slot, kHideTime, &qelShell::restartFinalPuzzle);
    app.setGameActive(true);
    restartClock(app);
}

// The game goes on and the dialog over it closes (the how-to-play pages over their short fade).
// The level clock runs again with the device panel.
void resume(qelShell &app, int32_t slot, float seconds = kHideTime) {
    app.setGameActive(true);
    hide(app, slot, seconds);
}

// The leave dialog's "do not ask again" box into the profile's immediate-exit flag.
void takeImmediateExit(qelShell &app) {
    const xuiCheckbox *box =
        xuiCast<xuiCheckbox>(app.overlayNode(D::kLeaveGameDlg, u"leavegamecheckbox", kKindCheckbox));
    // A missing box or profile leaves the flag as it was, so an incomplete dialog does not
    // silently change the player's choice.
    if (box && app.profile()) app.profile()->isImmediateExit = box->isOn();
}

// The map given back after a dialog that stood over it on arrival: the current location's
// markers fade in (the only way to leave the map for a scene) and the journal button returns.
void backToMap(qelShell &app) {
    app.highlightMap();
    app.bringJournalButtonBack();
}

// After a bonus-level or achievement notice: the next mission's first level opens with its
// dialog, or the map is given back.
void newMissionStep(qelShell &app) {
    qelPlayerProfile *profile = app.profile();
    // miniGameCompleted raises the flag together with the level number. It is lowered here as it
    // is used, so the begin-level dialog opens once per new level. At level 1 the map is given
    // back and the flag stays as it is.
    if (profile && profile->isNewMissionLevel && profile->level > 1) {
        profile->isNewMissionLevel = false;
        app.showBeginLevel();
    } else {
        backToMap(app);
    }
}

// Works for any row type with an id. The result points into the rows themselves, so they have to
// outlive the call; the tables used with it in this dispatch that are defined here have static
// storage.
template <class Row>
const Row *firstMatch(std::span<const Row> rows, const std::u16string &id) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&id](const Row &entry) { return entry.id == id; });
    return row == rows.end() ? nullptr : &*row;
}

// The instruction pages of the main menu: I1 to I4 are the four overlay dialogs, each button a
// page hidden and another shown (-1: none).
constexpr qelHelpButton kInstructionPages[] = {
    {u"instructionsBtn1", -1, D::kMainOverlayDlg1, F::kUnderlayFading},
    {u"nextInstructionsBtn1", D::kMainOverlayDlg1, D::kMainOverlayDlg2, F::kUnderlay},
    {u"prevInstructionsBtn1", D::kMainOverlayDlg2, D::kMainOverlayDlg1, F::kUnderlay},
    {u"nextInstructionsBtn2", D::kMainOverlayDlg2, D::kMainOverlayDlg3, F::kUnderlay},
    {u"prevInstructionsBtn2", D::kMainOverlayDlg3, D::kMainOverlayDlg2, F::kUnderlay},
    {u"nextInstructionsBtn3", D::kMainOverlayDlg3, D::kMainOverlayDlg4, F::kUnderlay},
    {u"prevInstructionsBtn3", D::kMainOverlayDlg4, D::kMainOverlayDlg3, F::kUnderlay},
    {u"mainOverlayDoneBtn1", D::kMainOverlayDlg1, -1, F{}},
    {u"mainOverlayDoneBtn2", D::kMainOverlayDlg2, -1, F{}},
    {u"mainOverlayDoneBtn3", D::kMainOverlayDlg3, -1, F{}},
    {u"mainOverlayDoneBtn4", D::kMainOverlayDlg4, -1, F{}},
};

// A page hidden and another shown, both at once.
void turnPage(qelShell &app, const qelHelpButton &turn) {
    hide(app, turn.hides);
    // A negative value means no page follows, as for the done buttons. Otherwise the next page
    // comes up in zero time, to match the page that was just closed without a fade.
    if (turn.shows >= 0) show(app, turn.shows, turn.kind, 0.0f);
}

// The tray arrows scroll the jigsaw being played: the final jigsaw in its mode, else the jigsaw.
int32_t jigSawScreenOf(const qelShell &app) {
    return app.playMode() == kModeFinalJigSaw ? kScreenFinalJigSaw : kScreenJigSaw;
}

// A node that is null or no jigsaw makes the cast fail and the click does nothing, so callers may
// pass whatever screenNode returned.
void scrollJigSawTray(xuiNode *game, bool down) {
    if (auto *jigsaw = dynamic_cast<qelJigSawGameInterface *>(game)) jigsaw->scrollTray(down);
}

// The hidden-object scene's how-to-play button, before the mini-games' as its dialog's slot is
// before theirs; it closes its dialog as theirs do and adds nothing.
constexpr qelHowToPlayButton kSceneHowToPlayButton = {.id = u"howToPlayISpyOkBtn", .dialog = D::kHowToPlayISpyDlg};
constexpr qelHowToPlayButtonOf kSceneHowToPlay[] = {{.game = nullptr, .button = &kSceneHowToPlayButton}};

// These rows keep the id behind a pointer to the button, so firstMatch, which reads an id directly
// from the row, cannot search them.
const qelHowToPlayButtonOf *howToPlayButtonOf(std::span<const qelHowToPlayButtonOf> rows, const std::u16string &id) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&id](const qelHowToPlayButtonOf &entry) { return entry.button->id == id; });
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// Tries the tables in a fixed order and stops at the first hit. An id placed in two tables is
// answered by the earlier one, so a new entry has to be checked against the groups before it.
void qelShell::buttonClicked(const std::u16string &id) {
    if (const ButtonAction *action = firstMatch<ButtonAction>(buttonsBeforePages(), id)) return action->run(*this);
    if (handleInstructionsButton(id) || handleHelpButton(id) || closeHowToPlay(id)) return;
    if (const ButtonAction *action = firstMatch<ButtonAction>(buttonsAfterPages(), id)) return action->run(*this);
    handleFinalPuzzleButton(id);
}

// Closes the matching how-to-play dialog and lets the game go on, then does the extra work its row
// asks for. Returns false without side effects when the id is not a how-to-play button.
bool qelShell::closeHowToPlay(const std::u16string &id) {
    const qelHowToPlayButtonOf *row = howToPlayButtonOf(kSceneHowToPlay, id);
    // The scene's own row is searched first, and the mini-games' rows only when it does not match.
    if (!row) row = howToPlayButtonOf(qelHowToPlayButtons(), id);
    if (!row) return false;
    const qelHowToPlayButton &button = *row->button;
    resume(*this, button.dialog, button.hideSeconds);
    if (button.offersHintAndSkip) offerHintAndSkip();
    // The scene's row has a null game, which is harmless only because its button names no such
    // callback. Giving it one would read through that null pointer, so the row would need a game
    // first.
    if (button.closed) button.closed(*this, screenNode(row->game->screen));
    return true;
}

// The return value tells buttonClicked that the id was an instruction button and that the search
// is over, even when the page it turns to has no dialog.
bool qelShell::handleInstructionsButton(const std::u16string &id) {
    const qelHelpButton *turn = firstMatch<qelHelpButton>(kInstructionPages, id);
    if (turn) turnPage(*this, *turn);
    return turn != nullptr;
}

bool qelShell::handleHelpButton(const std::u16string &id) {
    const qelHelpButton *button = firstMatch<qelHelpButton>(qelHelpButtons(), id);
    if (!button) return false;
    // Only buttons marked as closing give the game back. Buttons that merely turn from one help
    // page to the next leave it covered.
    if (button->closes) {
        // Uncovering restores the scene's items or map buttons and lifts the pause; the following
        // call then restores the panel buttons and the document's flags. Both are needed to undo a
        // covered game.
        coverGame(false);
        setGameActive(true);
    }
    turnPage(*this, *button);
    return true;
}

// The last group to be asked, which is why it returns nothing: an id that fails here has no
// further place to go.
void qelShell::handleFinalPuzzleButton(const std::u16string &id) {
    static constexpr ButtonAction kActions[] = {
        {u"finalJigSawGameCompleteBtn",
         [](qelShell &app) {
             resume(app, D::kFinalJigSawGameCompleteDlg, 0.0f);
             // The final puzzle's document is loaded by the final puzzle's loader.
             app.setScreen(kScreenFinalPuzzle, true);
         }},
        // The device panel's clock comes back with the panel.
        {u"howToPlayFinalJigSawOkBtn", [](qelShell &app) { resume(app, D::kHowToPlayFinalJigSawDlg, 0.0f); }},
        {u"finalPuzzleCompleteStage2Btn",
         [](qelShell &app) {
             resume(app, D::kFinalPuzzleCompleteStage2Dlg, 0.0f);
             // The dialog is closed and the game switched on before the stage starts. When the
             // screen's node is no final puzzle, the click ends with just that.
             if (auto *puzzle = dynamic_cast<qelFinalPuzzleInterface *>(app.screenNode(kScreenFinalPuzzle)))
                 puzzle->startAtStage(1);
         }},
        {u"midwayFinalPuzzleDoneBtn", [](qelShell &app) { app.setScreen(kScreenMap, true); }},
    };
    if (const ButtonAction *action = firstMatch<ButtonAction>(kActions, id)) action->run(*this);
}

// The table is static, so the returned span stays valid after the function ends. The lambdas
// capture nothing and get the shell as an argument; being written inside a member function, they
// may use its private members.
std::span<const qelShell::ButtonAction> qelShell::buttonsBeforePages() {
    static constexpr ButtonAction kActions[] = {
        {u"newPlayerOkBtn", [](qelShell &app) { app.acceptNewPlayerName(); }},
        {u"selectPlayerDeleteBtn",
         [](qelShell &app) {
             // All three parts are checked before anything changes. Otherwise the player selection
             // could be switched off with no delete dialog on screen to switch it on again.
             if (!app.m_playerListBox || !app.dialog(D::kSelectPlayerDlg) || !app.dialog(D::kDeleteDlg)) return;
             // The list stays off while the question is open, so the name shown in it and the
             // selected player cannot drift apart. Both the yes and the no button turn it on
             // again.
             app.enablePlayerSelection(false);
             if (xuiLabel *name = xuiCast<xuiLabel>(app.overlayNode(D::kDeleteDlg, u"deletedialogplayername", kKindLabel)))
                 name->setCaption(app.m_playerListBox->selectedText());
             show(app, D::kDeleteDlg, F::kPlain);
         }},
        {u"selectPlayerOkBtn",
         [](qelShell &app) {
             // The selection is made first, so that the menu buttons are refreshed for the chosen
             // player and not for the previous one.
             app.selectPlayer();
             app.refreshMainMenuButtons();
         }},
        {u"selectPlayerCancelBtn",
         [](qelShell &app) {
             if (!app.dialog(D::kSelectPlayerDlg)) return;
             hide(app, D::kSelectPlayerDlg, kHideTime);
             // The selection is not applied on this path; the list closes and the menu is
             // refreshed for the player that is still current.
             app.refreshMainMenu();
         }},
        {u"selectPlayerNewBtn",
         [](qelShell &app) {
             // The two flags record where the new-player dialog was opened from. Here it came from
             // the list and no options dialog is to follow; each opener sets both, so neither
             // keeps a value from an earlier visit.
             app.m_newPlayerThenOptions = false;
             app.m_newPlayerFromList = true;
             app.showNewPlayerDialog(true);
         }},
        {u"deletePlayerYesBtn",
         [](qelShell &app) {
             if (!app.dialog(D::kDeleteDlg)) return;
             // The player is removed before the menu is refreshed, so the refresh works with the
             // remaining players. The selection, switched off by the delete button, comes back
             // last.
             app.deletePlayer();
             app.showSelectPlayerLabels(false);
             hide(app, D::kDeleteDlg, kHideTime);
             app.refreshMainMenu();
             app.enablePlayerSelection(true);
         }},
        {u"createPlayerBtn",
         [](qelShell &app) {
             app.m_newPlayerThenOptions = false;
             app.m_newPlayerFromList = true;
             app.showNewPlayerDialog(false);
         }},
        {u"selectPlayerBtn",
         [](qelShell &app) {
             if (!app.dialog(D::kSelectPlayerDlg)) return;
             app.showSelectPlayerLabels(false);
             app.enablePlayerSelection(true);
             app.m_newPlayerThenOptions = false;
             app.m_newPlayerFromList = true;
             // With no entries there is nothing to choose from, so the click goes straight to
             // creating a player. The flags set above already suit both ways.
             if (!app.m_playerEntries.empty())
                 show(app, D::kSelectPlayerDlg, F::kUnderlayFading);
             else
                 app.showNewPlayerDialog(false);
         }},
        {u"deletePlayerNoBtn",
         [](qelShell &app) {
             if (!app.dialog(D::kDeleteDlg)) return;
             // Undoes what the delete button switched off; without it the list would remain
             // unusable after a refusal.
             app.enablePlayerSelection(true);
             hide(app, D::kDeleteDlg, kHideTime);
         }},
        {u"newPlayerCancelBtn",
         [](qelShell &app) {
             if (!app.dialog(D::kNewPlayerDlg)) return;
             hide(app, D::kNewPlayerDlg, kHideTime);
             app.enablePlayerSelection(true);
         }},
        {u"listBoxUpArrow", [](qelShell &app) { app.scrollPlayerList(qelListBoxInterface::Direction::Up); }},
        {u"listBoxDownArrow",
         [](qelShell &app) { app.scrollPlayerList(qelListBoxInterface::Direction::Down); }},
        {u"adventureBtn", [](qelShell &app) { app.startAdventure(); }},
        {u"unlimitedBtn",
         [](qelShell &app) {
             qelPlayerProfile *profile = app.profile();
             // The button works only once the mode is unlocked, which restartStory does when a
             // story is restarted.
             if (!profile || !profile->isUnlimitedSafUnlocked) return;
             // A restart still waiting for an answer stops here with the question. The mode fields
             // below stay untouched until the yes button of that dialog sets them.
             if (profile->isUnlimitedSafRestarted) return app.showRestartUnlimitedDialog(false);
             // Both mode fields are written before the levels are loaded and the map opened, so
             // that those steps find the unlimited game already chosen. Mode 0 is the one played
             // from the map, mode 1 the bonus game.
             profile->unlimited = true;
             profile->unlimitedMode = 0;
             app.loadLevels(false);
             app.setScreen(kScreenMap, true);
         }},
        {u"unlimitedBonusBtn",
         [](qelShell &app) {
             qelPlayerProfile *profile = app.profile();
             if (!profile || !profile->isUnlimitedBonusUnlocked) return;
             if (profile->isUnlimitedBonusRestarted) return app.showRestartUnlimitedDialog(true);
             profile->unlimited = true;
             profile->unlimitedMode = 1;
             app.startBonusGame(false);
             // The level id is picked after the bonus game has been started and before the screen
             // opens, so m_sceneName already holds the current bonus level when the screen
             // changes.
             app.selectBonusGameLevel();
             app.setScreen(kScreenClickTwo, true);
         }},
        {u"viewHighScoresBtn",
         [](qelShell &app) {
             // The arrows are brought up to date before the table appears, so they are right from
             // the first frame shown.
             if (app.m_highScoreTable) app.m_highScoreTable->updateArrowButtons();
             show(app, D::kHighScoreDlg, F::kUnderlayFading);
         }},
        {u"firstTimeRestartGameOkBtn",
         [](qelShell &app) {
             hideAndResume(app, D::kFirstTimeRestartGameDlg, 0.0f);
             // Lowered when the notice is confirmed; restartStory raises it again only for a
             // profile with no games played.
             if (app.profile()) app.profile()->isFirstTimeRestartGame = false;
         }},
        {u"restartGameYesBtn",
         [](qelShell &app) {
             // The dialog closes without a fade because the adventure begins right behind it.
             hide(app, D::kRestartGameDlg);
             app.startAdventure();
         }},
        {u"restartGameNoBtn", [](qelShell &app) { hide(app, D::kRestartGameDlg, kHideTime); }},
        {u"restartUnlimitedYesBtn",
         [](qelShell &app) {
             hide(app, D::kRestartUnlimitedDlg);
             if (qelPlayerProfile *profile = app.profile()) {
                 // Has to be cleared, or the next click on the unlimited button would bring up the
                 // same question again.
                 profile->isUnlimitedSafRestarted = false;
                 profile->unlimitedMode = 0;
                 profile->unlimited = true;
             }
             app.startUnlimitedMode();
             app.setScreen(kScreenMap, true);
         }},
        {u"restartUnlimitedNoBtn", [](qelShell &app) { hide(app, D::kRestartUnlimitedDlg, kHideTime); }},
        {u"restartBonusGameYesBtn",
         [](qelShell &app) {
             hide(app, D::kRestartUnlimitedBonusGameDlg);
             if (qelPlayerProfile *profile = app.profile()) {
                 profile->isUnlimitedBonusRestarted = false;
                 // The bonus game begins again from its first level. It has to be set before
                 // selectBonusGameLevel, which turns this number into the level's id.
                 profile->bonusGameLevel = 1;
                 profile->unlimited = true;
                 profile->unlimitedMode = 1;
             }
             app.startBonusGame(true);
             app.selectBonusGameLevel();
             app.setScreen(kScreenClickTwo, true);
         }},
        {u"restartBonusGameNoBtn", [](qelShell &app) { hide(app, D::kRestartUnlimitedBonusGameDlg, kHideTime); }},
        {u"nextBonusGameYesBtn",
         [](qelShell &app) {
             hide(app, D::kNextBonusGameLevelDlg);
             // The game is made active again before the next level starts, since the dialog had
             // stopped it.
             app.setGameActive(true);
             app.startNextBonusGameLevel();
         }},
        // The mahjong and match-three documents are unloaded by their games' unload.
        {u"nextBonusGameNoBtn",
         [](qelShell &app) {
             hideAndResume(app, D::kNextBonusGameLevelDlg, 0.0f);
             // Declining still counts the finished level. With a maximum of 20, level 4 becomes 5,
             // while level 20 stays at 20 and does not run past the last one.
             if (qelPlayerProfile *profile = app.profile())
                 profile->bonusGameLevel = std::min(profile->bonusGameLevel + 1, profile->maxBonusGameLevel);
             app.setScreen(kScreenMainMenu, true);
         }},
        {u"pdaMenuBtn",
         [](qelShell &app) {
             // The warning sound is stopped before the menu opens, so it does not go on sounding
             // over the menu.
             app.stopTimeWarningSound();
             app.showMenuDialog(true);
         }},
        // Without a player the options wait for a new player first.
        {u"optionsBtn",
         [](qelShell &app) {
             // The dialog is filled from the current settings each time it opens, so values left
             // over from a cancelled visit are not shown again.
             if (app.profile()) {
                 app.fillOptionsDialog(app.dialog(D::kMainOptionsDlg));
                 return show(app, D::kMainOptionsDlg, F::kUnderlayFading);
             }
             app.m_newPlayerThenOptions = true;
             // Here the new player is wanted for the options and not from the list, which is the
             // reverse of the flags set by the list's buttons.
             app.m_newPlayerFromList = false;
             app.showNewPlayerDialog(false);
         }},
        {u"optionsOkBtn",
         [](qelShell &app) {
             // The values are taken from the dialog before it starts to close.
             app.applyOptionsDialog(app.dialog(D::kMainOptionsDlg));
             hide(app, D::kMainOptionsDlg, kHideTime);
         }},
        {u"optionsCancelBtn",
         [](qelShell &app) {
             hide(app, D::kMainOptionsDlg, kHideTime);
             // Volumes can be changed while the dialog is open, so cancelling has to put the
             // earlier ones back.
             app.restoreVolumes();
         }},
        {u"pdaMapBtn",
         [](qelShell &app) {
             // Leaving a hidden-object scene needs more than a change of screen: its score popups
             // are hidden and its items collected while the scene is still the current mode. From
             // other modes the map simply opens.
             if (app.playMode() == kModeEyeSpy) {
                 app.setScorePopupsHidden(true, false);
                 app.collectSceneItems();
             }
             app.setScreen(kScreenMap, true);
         }},
        {u"pdaSkipBtn",
         [](qelShell &app) {
             // The question is asked only while the profile's first-time flag is up. Without a
             // profile there is no flag to ask about, and the puzzle is skipped directly.
             if (!app.profile() || !app.profile()->isFirstTimeSkipPuzzle) {
                 app.skipPuzzle();
                 return;
             }
             show(app, D::kSkipPuzzleDlg, F::kPlain);
             app.setGameActive(false);
         }},
        {u"skipPuzzleYesBtn",
         [](qelShell &app) {
             // Only a yes lowers the flag. After a no, the next click on the skip button asks
             // again.
             if (app.profile()) app.profile()->isFirstTimeSkipPuzzle = false;
             hideAndResume(app, D::kSkipPuzzleDlg, 0.0f);
             app.skipPuzzle();
         }},
        {u"skipPuzzleNoBtn", [](qelShell &app) { hideAndResume(app, D::kSkipPuzzleDlg, 0.0f); }},
        // The spot-the-difference game's closing dialog is not among the registered ones.
        {u"spotDiffGameDoneOkBtn", [](qelShell &) {}},
        // A level lost to its clock goes on where it stands, the clock from nothing.
        {u"gameLostOkBtn",
         [](qelShell &app) {
             // The dialog closes over the short fade while the game is already active, and the
             // clock is reset in the same click, so the level does not resume with its time still
             // used up.
             hideAndResume(app, D::kGameLostDlg);
             restartClock(app);
         }},
        {u"finalPuzzleLostOkBtn", [](qelShell &app) { playLostStageAgain(app, D::kFinalPuzzleLostDlg); }},
        {u"midwayFinalPuzzleLostOkBtn",
         [](qelShell &app) { playLostStageAgain(app, D::kMidwayFinalLostPuzzleDlg); }},
        {u"timeWarningOkBtn", [](qelShell &app) { hideAndResume(app, D::kTimeWarningDlg); }},
        {u"tileGameWonOkBtn", [](qelShell &app) { app.showLevelSummary(); }},
        {u"nextLocationOkBtn",
         [](qelShell &app) {
             hide(app, D::kNextLocationDlg);
             // The button is put back to hidden but opaque, so the dialog's next opening finds it
             // in a known state and not part-way through an earlier appearance.
             if (xuiButton *button =
                     xuiCast<xuiButton>(app.overlayNode(D::kNextLocationDlg, u"nextlocationokbtn", kKindAllButton))) {
                 button->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
                 button->setAlpha(1.0f);
             }
             app.setGameActive(true);
             app.showLevelSummary();
         }},
        {u"jigSawGameWonOkBtn", [](qelShell &app) { app.showLevelSummary(); }},
        {u"eyeSpyHintOkBtn", [](qelShell &app) { hideAndResume(app, D::kEyeSpyHintDlg); }},
        {u"findHiddenSpecialItemsOkBtn",
         [](qelShell &app) { hideAndResume(app, D::kFindHiddenSpecialItemsDlg); }},
        {u"foundSpecialItem1OkBtn", [](qelShell &app) { hideAndResume(app, D::kSpecialItem1FoundDlg); }},
        {u"foundSpecialItem2OkBtn", [](qelShell &app) { app.setGameActive(true); }},
        {u"foundHiddentItemOkBtn", [](qelShell &app) { app.setGameActive(true); }},
        {u"unlimitedModesUnlockedOkBtn",
         [](qelShell &app) { hideAndResume(app, D::kUnlimitedModesUnlockedDlg); }},
        {u"allSpecialItemsFoundOkBtn", [](qelShell &app) { hideAndResume(app, D::kAllSpecialItemsFoundDlg); }},
        {u"randomClickingOkBtn", [](qelShell &app) { hideAndResume(app, D::kRandomClickingDlg); }},
        {u"allObjectsPickedOkBtn",
         [](qelShell &app) {
             // The same button id serves both all-picked dialogs, so both are closed without
             // asking which one was open. The scene is finished once the game is active again.
             hide(app, D::kAllObjectsPickedBackToMapDlg);
             hideAndResume(app, D::kAllObjectsPickedDlg, 0.0f);
             app.finishScene();
         }},
        {u"itemsPickedSolvePuzzleBtn",
         [](qelShell &app) {
             app.setGameActive(true);
             app.finishScene();
         }},
        {u"itemsPickedSolveContinueBtn",
         [](qelShell &app) {
             // Going on with the scene leaves the puzzle for later, so the solve button is first
             // brought in line with the number of objects left.
             app.updateSolveButton();
             app.setGameActive(true);
         }},
        {u"allObjectsPickedUnlimitedOkBtn",
         [](qelShell &app) {
             // Closed in zero time, because finishing the scene follows immediately and a fade
             // would overlap it.
             hideAndResume(app, D::kAllObjectsPickedUnlimitedDlg, 0.0f);
             app.finishScene();
         }},
        // The unlimited scene's score goes to the profile with the score keeper.
        {u"allObjectsFoundUnlimitedOkBtn",
         [](qelShell &app) {
             hideAndResume(app, D::kAllObjectsFoundUnlimitedDlg, 0.0f);
             app.setScreen(kScreenMap, true);
         }},
        {u"pdaSolveBtn", [](qelShell &app) { app.finishScene(); }},
        {u"pdaUndoBtn", [](qelShell &) {}},
        // Shuffling belongs to the match-three and mahjong games.
        {u"pdaShuffleBtn",
         [](qelShell &app) {
             // Both games are asked without testing the mode here; the row's shuffle field in
             // setGameActive governs whether the button is touched for a mode.
             app.shuffleMahjong();
             app.shuffleMatchThree();
         }},
        {u"match3NoMoreMovesOkBtn",
         [](qelShell &app) {
             hideAndResume(app, D::kMatchThreeGameNoMoreMovesDlg, 0.0f);
             // The game is switched on before the new deal, since the dialog had left it inactive.
             app.dealAfterNoMoreMoves();
         }},
        {u"mahjongNoMoreMovesOkBtn",
         [](qelShell &app) {
             hideAndResume(app, D::kMahjongGameNoMoreMovesDlg, 0.0f);
             app.shuffleMahjong();
         }},
        {u"perfectInvestigationSolveBtn",
         [](qelShell &app) {
             app.setGameActive(true);
             app.finishScene();
         }},
        {u"placeObjectsFoundOkBtn", [](qelShell &app) { app.setScreen(kScreenMap, true); }},
        {u"leaveGameYesBtn",
         [](qelShell &app) {
             // The box is read after the hiding has been started, which works because the dialog's
             // overlay is still found through its slot.
             hide(app, D::kLeaveGameDlg);
             takeImmediateExit(app);
             app.setScreen(kScreenMainMenu, true);
         }},
        {u"leaveGameNoBtn",
         [](qelShell &app) {
             // Staying in the game has to undo the covering as well as the inactive state, because
             // the two are separate switches.
             app.coverGame(false);
             hideAndResume(app, D::kLeaveGameDlg, 0.0f);
             // The box counts on both answers: a player who stays but ticks it will leave without
             // a question next time.
             takeImmediateExit(app);
         }},
        {u"menuMainMenuBtn",
         [](qelShell &app) {
             hide(app, D::kMenuDialog);
             // The question is asked when there is no profile too; only a profile with the
             // immediate-exit flag goes straight to the main menu.
             if (!app.profile() || !app.profile()->isImmediateExit) {
                 app.setDelayTimer(0.1f);
                 return show(app, D::kLeaveGameDlg, F::kPlain);
             }
             app.stopTimeWarningSound();
             // On the direct way out no leave dialog follows to restore the game, so it is made
             // active here before the screen changes. When the question is asked, its own buttons
             // take care of that.
             app.setGameActive(true);
             app.setScreen(kScreenMainMenu, true);
         }},
        {u"menuOptionsBtn",
         [](qelShell &app) {
             // The in-game options use a dialog slot of their own but share the fill and apply
             // steps with the main menu's options.
             app.fillOptionsDialog(app.dialog(D::kInGameOptionsDlg));
             show(app, D::kInGameOptionsDlg, F::kPlain);
         }},
        {u"inGameOptionsOkBtn",
         [](qelShell &app) {
             // The game is uncovered first, then the settings are applied, then the dialog closes
             // and the game becomes active, so play goes on with the new settings.
             app.coverGame(false);
             app.applyOptionsDialog(app.dialog(D::kInGameOptionsDlg));
             hideAndResume(app, D::kInGameOptionsDlg);
         }},
        {u"inGameOptionsCancelBtn",
         [](qelShell &app) {
             // The same return to the game as for the OK button, but the dialog's values are
             // dropped and the volumes put back.
             app.coverGame(false);
             app.setGameActive(true);
             hide(app, D::kInGameOptionsDlg, kHideTime);
             app.restoreVolumes();
         }},
        {u"menuIntructionsBtn",
         [](qelShell &app) {
             // The game is not resumed here. It stays stopped while the help is read, and the help
             // button marked as closing gives it back.
             hide(app, D::kMenuDialog);
             app.showHelpForMode();
         }},
        {u"menuNormalModeBtn",
         [](qelShell &app) {
             hide(app, D::kMenuDialog, kHideTime);
             // The three mode buttons store 0, 1 and 2 in the same member, so the last one clicked
             // decides. They only close the menu and record the choice; no scene is started here.
             app.m_sceneGameChoice = 0;
         }},
        {u"menuPlaceModeBtn",
         [](qelShell &app) {
             hide(app, D::kMenuDialog, kHideTime);
             app.m_sceneGameChoice = 1;
         }},
        {u"menuSpotDifferenceModeBtn",
         [](qelShell &app) {
             hide(app, D::kMenuDialog, kHideTime);
             app.m_sceneGameChoice = 2;
         }},
        {u"menuResumeGameBtn", [](qelShell &app) { app.showMenuDialog(false); }},
    };
    return kActions;
}

// Searched only after the instruction, help and how-to-play buttons have declined the id. As in
// the first group, the table is static so that the span outlives the call.
std::span<const qelShell::ButtonAction> qelShell::buttonsAfterPages() {
    static constexpr ButtonAction kActions[] = {
        {u"levelSummaryBtnOk",
         [](qelShell &app) {
             // The summary is gone and the game active before the next level begins, so the
             // level's own dialog can stop the game again without being overruled.
             resume(app, D::kLevelSummaryDlg, 0.0f);
             app.beginLevel(true);
         }},
        {u"clueFoundBtnOk",
         [](qelShell &app) {
             // The clue closes at once and the fade is set to the underlay kind before the level
             // summary opens in its place.
             hide(app, D::kClueFoundDlg);
             app.dialogFade().setKind(F::kUnderlay);
             if (const qelDialogInterface *panel = app.dialogPanel(D::kClueFoundDlg))
                 qelPanelSwitch::show(panel->frame());
             app.showLevelSummary();
         }},
        {u"endMissionMainMenuBtn", [](qelShell &app) { app.closeMissionDialog(); }},
        {u"missionSummaryBtnOk",
         [](qelShell &app) {
             resume(app, D::kMissionSummaryDlg, 0.0f);
             // The node last handled by the dialog fade gets update, render and events back
             // together, since the summary is closed here without a fade that would end later.
             if (xuiNode *faded = app.dialogFade().node()) faded->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
             // The level number is set back before beginLevel runs, so the new mission is not
             // opened with the number of the last level played.
             if (app.profile()) app.profile()->level = 1;
             app.beginLevel(false);
             // The summary closes at once, so its fade-out ends here: the next mission starts,
             // its scenes' lists emptied and its first level current.
             app.startNextMission();
         }},
        {u"beginLevelOkBtn",
         [](qelShell &app) {
             // The game has to be active before the map is given back, because setGameActive also
             // sets the journal button, which backToMap then returns to the player.
             resume(app, D::kBeginLevelDlg, 0.0f);
             backToMap(app);
         }},
        {u"beginMissionOkBtn",
         [](qelShell &app) {
             resume(app, D::kBeginMissionDlg, 0.0f);
             app.highlightMap();
             // The panel is turned to its map page before the journal button is brought back, so
             // the button returns to a panel that already shows the right page.
             if (app.devicePanel()) app.devicePanel()->openPage(qelPdaInterface::kMapPage);
             app.bringJournalButtonBack();
         }},
        {u"highScoreCloseBtn", [](qelShell &app) { hide(app, D::kHighScoreDlg, kHideTime); }},
        {u"highScoreArrowUpBtn",
         [](qelShell &app) {
             // The sign gives the direction: -1 moves towards the top of the table and 1, in the
             // next entry, towards its end.
             if (app.m_highScoreTable) app.m_highScoreTable->scroll(-1);
         }},
        {u"highScoreArrowDownBtn",
         [](qelShell &app) {
             if (app.m_highScoreTable) app.m_highScoreTable->scroll(1);
         }},
        {u"finishUnlimitedMainMenuBtn",
         [](qelShell &app) {
             // The game is made active before the screen changes, so the finished mode is not left
             // in the stopped state its dialog put it in.
             resume(app, D::kFinishUnlimitedDlg, 0.0f);
             app.setScreen(kScreenMainMenu, true);
         }},
        {u"finishBonusGameMainMenuBtn",
         [](qelShell &app) {
             resume(app, D::kFinishBonusGameDlg, 0.0f);
             app.setScreen(kScreenMainMenu, true);
         }},
        {u"jigsawArrowUp", [](qelShell &app) { scrollJigSawTray(app.screenNode(jigSawScreenOf(app)), false); }},
        {u"jigsawArrowDown", [](qelShell &app) { scrollJigSawTray(app.screenNode(jigSawScreenOf(app)), true); }},
        {u"unlimitedMapArrowLeft",
         [](qelShell &app) {
             // The page arrows act on the map directly and change neither the mode nor the active
             // state; without a map they do nothing.
             if (app.m_map) app.m_map->previousPage();
         }},
        {u"unlimitedMapArrowRight",
         [](qelShell &app) {
             if (app.m_map) app.m_map->nextPage();
         }},
        {u"match3Help2OkBtn",
         [](qelShell &app) {
             // The help box is searched for only below the match-three screen. Hiding it and
             // telling the game that the help is over are separate steps, and both are needed for
             // play to go on.
             qelPanelSwitch::hide(qelFindNode(u"match3_help_db2", kKindContainer, app.screenNode(kScreenMatchThree)));
             if (auto *game = dynamic_cast<qelMatchThreeGameInterface *>(app.screenNode(kScreenMatchThree)))
                 game->endHelp();
         }},
        {u"bonusLevelUnlockedContinueBtn",
         [](qelShell &app) {
             // The pending notice is cleared in the profile before anything else opens, so the
             // same bonus level is not announced again.
             if (app.profile()) app.profile()->bonusLevelUnlocked = 0;
             app.bonusLevelUnlockedClosed(false);
             newMissionStep(app);
         }},
        {u"achievementUnlockedContinueBtn",
         [](qelShell &app) {
             app.showAchievementUnlocked(false);
             // The notice is taken down first, because this step may open the begin-level dialog
             // in its place.
             newMissionStep(app);
         }},
    };
    return kActions;
}
