// The panels that live in dialogs: the player dialogs, the options dialogs, the in-game menu and
// its help pages, the main menu's welcome line, the restart messages and the next-location
// button. A missing dialog, overlay or control skips the step that needs it; the rest runs.
#include <algorithm>

#include "osFiles.h"
#include "osText.h"
#include "qelDataFormat.h"
#include "qelDialogInterface.h"
#include "qelEditBoxInterface.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelListBoxInterface.h"
#include "qelMainMenuInterface.h"
#include "qelMatchThreeGameInterface.h"
#include "qelMiniGameDescriptor.h"
#include "qelOwned.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelPlayerName.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelSaveNumber.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "wynPath.h"
#include "xuiAudioLayer.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiImage.h"
#include "xuiKind.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiSlider.h"

namespace {

using D = qelDialogRegistry;

constexpr float kShowTime = 0.2f;
constexpr float kHideTime = 0.15f;
constexpr float kDimmedButtonAlpha = 0.6f;
constexpr float kNextLocationDelay = 0.2f;
constexpr float kNextLocationFadeTime = 1.5f;
constexpr int kTimeWarningSound = 5;  // "specialsfx4"
constexpr float kFinishFadeTime = 0.05f;
// The next bonus level's line, with its end.
constexpr size_t kBonusLevelLineLimit = 80;
// The perfect-search and rank-up messages, which open in place over the play.
constexpr int32_t kResultDialogs[] = {D::kPerfectSearchBonusDlg, D::kRankUpDlg};
// The match-three help balloon's arrow, text and button fade in over this.
constexpr float kHelpFadeSeconds = 0.3f;

// A control of a dialog's overlay by id and kind; none without the dialog or its overlay.
template <class T>
T *overlayControl(qelDialogInterface *dialog, const std::u16string &id, int32_t kind) {
    return dialog ? xuiCast<T>(qelFindNode(id, kind, dialog->overlay())) : nullptr;
}

// The offset is added to the control's present place, so calls add up; an offset of 0 leaves it
// where it is.
void moveDown(xuiControl *control, int32_t offset) {
    const xuiRect &place = control->rect();
    control->setPosition(place.x, place.y + offset);
}

// A null dialog and a dialog without the panel interface both give null, so callers need one test
// for the two cases.
qelDialogInterface *panelOf(xuiDialog *dialog) { return dynamic_cast<qelDialogInterface *>(dialog); }

// A slider's value from a volume, and the application as its owner so that moving it changes
// the volume at once.
void fillSlider(xuiSlider *slider, int32_t volume, qelShell *owner) {
    // A slider that is not a qelOwned still shows the volume; it merely gets no owner.
    if (!slider) return;
    slider->setValue(volume);
    if (auto *owned = dynamic_cast<qelOwned *>(slider)) owned->setOwner(owner);
}

void fillCheckbox(xuiCheckbox *box, bool ticked) {
    if (box) box->setState(ticked ? xuiCheckbox::kOn : xuiCheckbox::kOff);
}

// A dialog that lacks the box leaves the option at its present value, so options dialogs with
// different sets of boxes can share applyOptionsDialog.
void applyCheckbox(const xuiCheckbox *box, bool &option) {
    if (box) option = box->isOn();
}

// The help page of each play mode (-1: none); a mini-game's is its descriptor's.
int32_t helpPageOfMode(int32_t mode, bool unlimited) {
    // Descriptors are asked first, so a mini-game's own page wins; its value is returned as it
    // stands, and showHelpForMode opens nothing for a negative one.
    if (const qelMiniGameDescriptor *game = qelMiniGameOf(mode)) return game->helpPage;
    if (mode == kModeMap || mode == kModeEyeSpy) return unlimited ? D::kHelpDlg13 : D::kHelpDlg1;
    return -1;
}

// The names a player may not take, compared exactly with the typed name.
constexpr const char16_t *kForbiddenNames[] = {u"Quenthira", u"Fendrill Games"};

}  // namespace

// Null means either that the slot has no panel or that its overlay has no such node; callers
// cannot tell which.
xuiNode *qelShell::overlayNode(int32_t slot, const std::u16string &id, int32_t kind) const {
    const qelDialogInterface *panel = m_dialogs.panel(slot);
    return panel ? qelFindNode(id, kind, panel->overlay()) : nullptr;
}

// The test runs on the name after qelTrimName and respects case, so u"quenthira" passes while
// u"Quenthira" is refused.
bool qelShell::isNameAllowed(const std::u16string &name) const {
    const std::u16string trimmed = qelTrimName(name);
    for (const char16_t *word : kForbiddenNames)
        if (trimmed == word) return false;
    return true;
}

// The panel borrows its backdrop from the select dialog. Opened over that dialog, it takes the
// dialog's overlay as underlay and has no frame; opened in its place, it takes over the dialog's
// own underlay and frame. Both must be set before showDialog.
void qelShell::showNewPlayerDialog(bool overSelectDialog) {
    qelDialogInterface *newPlayer = m_dialogs.panel(D::kNewPlayerDlg);
    if (!m_editBox || !newPlayer) return;
    m_editBox->setText(u"");
    if (xuiControl *box = xuiContainer::asChild(dynamic_cast<xuiNode *>(m_editBox))) box->invalidate();
    // The select dialog's buttons are disabled here and come back with
    // enablePlayerSelection(true), which acceptNewPlayerName calls once the name is accepted.
    enablePlayerSelection(false);
    const qelDialogInterface *select = m_dialogs.panel(D::kSelectPlayerDlg);
    // Messages left from an earlier refused name are cleared, so the panel opens without one;
    // acceptNewPlayerName turns them on again as needed.
    for (const char16_t *id : {u"playernamemsg1", u"playernamemsg2"})
        qelPanelSwitch::hide(qelFindNode(id, kKindLabel, newPlayer->overlay()));
    if (overSelectDialog) {
        newPlayer->setUnderlay(select ? select->overlay() : nullptr);
        newPlayer->setFrame(nullptr);
    } else {
        newPlayer->setUnderlay(select ? select->underlay() : nullptr);
        newPlayer->setFrame(select ? select->frame() : nullptr);
    }
    showDialog(m_dialogs[D::kNewPlayerDlg],
               overSelectDialog ? qelDialogFadeKind::kUnderlay : qelDialogFadeKind::kUnderlayFading, kShowTime);
}

// The labels are hidden first and shown again only if there are players or the caller forces it.
// acceptNewPlayerName forces it because it calls this before createPlayer, when the list of
// entries can still be empty.
void qelShell::showSelectPlayerLabels(bool force) {
    qelDialogInterface *select = m_dialogs.panel(D::kSelectPlayerDlg);
    if (!select) return;
    for (const char16_t *id : {u"selectplayerlabel", u"selectplayertocontinuelabel"}) {
        xuiNode *label = qelFindNode(id, kKindLabel, select->overlay());
        qelPanelSwitch::hide(label);
        if (force || !m_playerEntries.empty()) qelPanelSwitch::show(label);
    }
}

// Works on the direct children of the select dialog's overlay that are buttons; other controls and
// nested buttons are left alone. Without a container as overlay it returns early, and the list's
// arrows are not updated either.
void qelShell::enablePlayerSelection(bool enable) {
    qelDialogInterface *select = m_dialogs.panel(D::kSelectPlayerDlg);
    xuiContainer *overlay = select ? xuiCast<xuiContainer>(select->overlay()) : nullptr;
    if (!overlay) return;
    for (xuiControl *child : overlay->children()) {
        xuiButton *button = xuiCast<xuiButton>(child);
        if (!button) continue;
        if (!enable) {
            button->setState(xuiButton::kDisabled);
            button->setAlpha(kDimmedButtonAlpha);
        } else {
            // Only a disabled button is set to normal, so a button that is in another state at
            // this moment keeps it.
            if (button->state() == xuiButton::kDisabled) button->setState(xuiButton::kNormal);
            button->setAlpha(1.0f);
        }
        button->invalidate();
    }
    // Without a row selected in the player list the OK button stays disabled.
    if (enable)
        if (xuiButton *ok = overlayControl<xuiButton>(select, u"selectplayerokbtn", kKindAllButton))
            ok->setState(m_playerListBox && m_playerListBox->selectedIndex() >= 0 ? xuiButton::kNormal
                                                                                  : xuiButton::kDisabled);
    // The list box updates its own arrows, after the loop above has set the button states, so its
    // decision is the last one.
    if (m_playerListBox) m_playerListBox->updateArrowButtons(enable);
}

// Checks the typed name, creates the player, closes the panel and then goes on by where the
// request came from. A blank or refused name only switches the messages and leaves the panel open
// for another try. The reload is handed a copy of the file name, not a reference into the current
// profile.
void qelShell::acceptNewPlayerName() {
    qelDialogInterface *newPlayer = m_dialogs.panel(D::kNewPlayerDlg);
    if (!m_editBox || !m_dialogs[D::kSelectPlayerDlg] || !newPlayer) return;
    const std::u16string &name = m_editBox->text();
    const bool blank = qelIsBlankName(name);
    // A blank name is never also refused, so at most one of the two messages shows.
    const bool refused = !blank && !isNameAllowed(name);
    xuiNode *refusedMessage = qelFindNode(u"playernamemsg1", kKindLabel, newPlayer->overlay());
    xuiNode *blankMessage = qelFindNode(u"playernamemsg2", kKindLabel, newPlayer->overlay());
    // Both flags are set on each attempt, shown or hidden, so a message from the previous try
    // disappears when the reason changes.
    qelPanelSwitch::setFlags(refusedMessage, xuiNode::kNodeFlagsUpdateRenderEvents, refused);
    qelPanelSwitch::setFlags(blankMessage, xuiNode::kNodeFlagsUpdateRenderEvents, blank);
    if (blank || refused) return;
    showSelectPlayerLabels(true);
    createPlayer();
    enablePlayerSelection(true);
    // Closed without a fade, since the options dialog or the adventure may start within this same
    // call.
    hideDialog(m_dialogs[D::kNewPlayerDlg], 0.0f);
    // The new player comes back from the save file just written; when that write failed, the
    // player made in this run stays current.
    if (m_profile && qelIsSaveFileName(m_profile->fileName) &&
        osIsFile(osToUtf8(wynJoin(m_options.knownFolder(), m_profile->fileName))))
        loadPlayer(std::u16string(m_profile->fileName));
    refreshMainMenu();
    // The list flag is tested first and wins over the options flag: a player made from the list
    // stays at the select dialog. Otherwise the options dialog opens if it was asked for, and if
    // not the adventure starts.
    if (m_newPlayerFromList) return;
    if (!m_newPlayerThenOptions) return startAdventure();
    fillOptionsDialog(m_dialogs[D::kMainOptionsDlg]);
    showDialog(m_dialogs[D::kMainOptionsDlg], qelDialogFadeKind::kUnderlayFading, kShowTime);
}

// Scrolling can change what is selected, so the selection buttons are worked out again, including
// the OK button and the arrows.
void qelShell::scrollPlayerList(qelListBoxInterface::Direction direction) {
    if (m_playerListBox) m_playerListBox->scroll(direction);
    enablePlayerSelection(true);
}

// The player buttons are updated before the profile test, so they are right even when no player is
// current; the menu then gets a null progress.
void qelShell::refreshMainMenuButtons() {
    if (!m_mainMenuInterface) return;
    m_showVersion = false;
    m_delayTimer.stop();
    updatePlayerButtons();
    // The device panel's bars are lowered with the panel.
    if (!m_profile) return m_mainMenuInterface->refreshButtons(nullptr);
    // A player counts as returning only with all three flags clear. One who has seen the map but
    // has isGameRestarted set is therefore not returning.
    const bool returning =
        !m_profile->isFirstTimeMap && !m_profile->isGameRestarted && !m_profile->isFirstTimeRestartGame;
    // The fields are filled by position and are all bool, so a changed order would still compile
    // and show the wrong buttons.
    const qelMainMenuInterface::Progress progress{
        m_profile->isFirstTimeMap, returning, m_profile->isUnlimitedSafUnlocked, m_profile->isUnlimitedBonusUnlocked};
    m_mainMenuInterface->refreshButtons(&progress);
}

void qelShell::updatePlayerButtons() {
    if (m_mainMenuInterface) m_mainMenuInterface->showPlayerButtons(m_playerEntries.empty());
}

// With a player only the welcome line is updated here; the buttons for that player's progress are
// left to refreshMainMenuButtons.
void qelShell::refreshMainMenu() {
    if (!m_mainMenuInterface) return;
    if (m_profile) return m_mainMenuInterface->showWelcome(m_profile->userName);
    // Without a player the welcome line is empty and the free-play modes show locked.
    static constexpr qelMainMenuInterface::Progress kNoPlayer{true, false, false, false};
    m_mainMenuInterface->showWelcome(u"");
    m_mainMenuInterface->refreshButtons(&kNoPlayer);
}

// Copies the options into whichever of these controls the dialog has. It must run before the
// dialog is shown, or the controls would show old values.
void qelShell::fillOptionsDialog(xuiDialog *dialog) {
    qelDialogInterface *options = panelOf(dialog);
    fillSlider(overlayControl<xuiSlider>(options, u"slidermusic", kKindSlider), m_options.soundMusic, this);
    fillSlider(overlayControl<xuiSlider>(options, u"slidersound", kKindSlider), m_options.soundVolume, this);
    fillCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxrelaxed", kKindCheckbox), m_options.relaxedMode);
    fillCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxhints", kKindCheckbox), m_options.unlimitedHints);
    fillCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxfullscreen", kKindCheckbox), m_options.fullscreen);
    fillCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxacceleration", kKindCheckbox),
                 m_options.hardwareAcceleration);
}

// The reverse of fillOptionsDialog: reads the controls back into m_options, passes on the changes
// that act at once, and writes the options last so that the file gets the new values. It writes
// even when nothing changed.
void qelShell::applyOptionsDialog(xuiDialog *dialog) {
    qelDialogInterface *options = panelOf(dialog);
    if (!options) return;
    if (const xuiSlider *music = overlayControl<xuiSlider>(options, u"slidermusic", kKindSlider))
        m_options.soundMusic = music->value();
    if (const xuiSlider *sound = overlayControl<xuiSlider>(options, u"slidersound", kKindSlider))
        m_options.soundVolume = sound->value();
    applyCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxrelaxed", kKindCheckbox), m_options.relaxedMode);
    if (m_pda) m_pda->setRelaxedMode(m_options.relaxedMode);
    // Kept before applyCheckbox overwrites the option through its reference; the hint button's
    // recharge time is reset only on a real change, not each time the dialog is accepted.
    const bool unlimitedHints = m_options.unlimitedHints;
    applyCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxhints", kKindCheckbox), m_options.unlimitedHints);
    if (m_hintButton && m_options.unlimitedHints != unlimitedHints) m_hintButton->resetRechargeTime();
    // The mode is switched only when the box differs from the current option. The option is not
    // assigned here; the change goes through setFullscreen.
    if (const xuiCheckbox *full = overlayControl<xuiCheckbox>(options, u"checkboxfullscreen", kKindCheckbox))
        if (full->isOn() != m_options.fullscreen) setFullscreen(full->isOn());
    applyCheckbox(overlayControl<xuiCheckbox>(options, u"checkboxacceleration", kKindCheckbox),
                  m_options.hardwareAcceleration);
    m_options.write();
}

// Music is governed by the BASS stream level and effects by the sample level, so the two can be
// set apart. BASS takes levels from 0 to 10000, and a negative option would turn into a huge
// number in the cast.
void qelShell::restoreVolumes() {
    xuiAudioLayer::current().setConfig(BASS_CONFIG_GVOL_STREAM, uint32_t(m_options.soundMusic));
    xuiAudioLayer::current().setConfig(BASS_CONFIG_GVOL_SAMPLE, uint32_t(m_options.soundVolume));
}

void qelShell::stopTimeWarningSound() {
    const qelDialogInterface *warning = m_dialogs.panel(D::kTimeWarningDlg);
    const xuiSFX *sound = warning ? warning->sound(kTimeWarningSound) : nullptr;
    if (sound && sound->sample()) xuiAudioLayer::current().sampleStop(sound->sample());
}

// Without a menu dialog it returns before touching the game; otherwise play would be covered and
// stopped with no menu on screen to resume it.
void qelShell::showMenuDialog(bool open) {
    xuiDialog *menu = m_dialogs[D::kMenuDialog];
    if (!menu) return;
    coverGame(open);
    setGameActive(!open);
    if (open) {
        // The result messages lie over the play, so they are closed at once, before the menu fades
        // in.
        closeOpenResultDialogs();
        showDialog(menu, qelDialogFadeKind::kDimFadingHalf, kShowTime);
    } else {
        hideDialog(menu, kHideTime);
    }
}

// Only a dialog whose state is kOpen is hidden; one in another state is left as it is.
void qelShell::closeOpenResultDialogs() {
    for (int32_t slot : kResultDialogs) {
        const qelDialogInterface *result = m_dialogs.panel(slot);
        if (result && result->state() == qelDialogInterface::kOpen) hideDialog(m_dialogs[slot], 0.0f);
    }
}

void qelShell::prepareResultDialogs() {
    for (int32_t slot : kResultDialogs) prepareDialog(slot);
    prepareDialog(allObjectsPickedDialog());
}

void qelShell::prepareRankUpDialog() { prepareDialog(D::kRankUpDlg); }

void qelShell::prepareDialog(int32_t slot) {
    if (qelDialogInterface *dialog = m_dialogs.panel(slot)) dialog->prepareToOpen();
}

// Besides the dialog itself, the layer that the fade uses for its front node is prepared.
void qelShell::prepareHowToPlay(int32_t slot) {
    prepareDialog(slot);
    if (xuiDialog *dialog = m_dialogs[slot]) m_dialogFade.prepareLayer(dialog->frontNode());
}

// A missing profile counts as not unlimited, so the map then gets kHelpDlg1. The page opens with
// no fade time.
void qelShell::showHelpForMode() {
    const int32_t page = helpPageOfMode(m_playMode, m_profile && m_profile->unlimited);
    if (page >= 0) showDialog(m_dialogs[page], qelDialogFadeKind::kDimFadingHalf, 0.0f);
}

void qelShell::showRestartUnlimitedDialog(bool bonusGame) {
    showDialog(m_dialogs[bonusGame ? D::kRestartUnlimitedBonusGameDlg : D::kRestartUnlimitedDlg],
               qelDialogFadeKind::kPlain, kShowTime);
}

void qelShell::showMatchThreeNoMoreMoves() {
    setGameActive(false);
    showDialog(m_dialogs[D::kMatchThreeGameNoMoreMovesDlg], qelDialogFadeKind::kPlain, kShowTime);
}

// The panel is opened directly and not through showDialog, so no fade kind applies and the game's
// active state is not changed here.
void qelShell::showSimonSaysCorrect() {
    if (qelDialogInterface *dialog = dialogPanel(D::kSimonSaysCorrectDlg)) dialog->open();
}

void qelShell::showSimonSaysTryAgain() {
    if (qelDialogInterface *dialog = dialogPanel(D::kSimonSaysTryAgainDlg)) dialog->open();
}

bool qelShell::isSimonSaysCorrectShown() const {
    const qelDialogInterface *dialog = dialogPanel(D::kSimonSaysCorrectDlg);
    return dialog && dialog->state() == qelDialogInterface::kOpen;
}

// What follows depends on the current play mode's descriptor; a mode without a descriptor or
// without a noMoreMoves function does nothing.
void qelShell::dealAfterNoMoreMoves() {
    const qelMiniGameDescriptor *game = qelMiniGameOf(m_playMode);
    if (game && game->noMoreMoves) game->noMoreMoves(*this, screenNode(game->screen));
}

// Places a help balloon around the point x, y, clamped to a width of 1024. Hiding affects only the
// balloon named by second, and the position is ignored then.
void qelShell::showMatchThreeHelp(bool show, int32_t x, int32_t y, bool second) {
    xuiNode *game = screenNode(kScreenMatchThree);
    auto *balloon =
        xuiCast<xuiControl>(qelFindNode(second ? u"match3_help_db2" : u"match3_help_db1", kKindContainer, game));
    if (!balloon) return;
    if (!show) return qelPanelSwitch::hide(balloon);
    qelPanelSwitch::show(balloon);
    const int32_t width = balloon->rect().w;
    int32_t left = x - (second ? 223 : 230);
    // Keeps the right edge on screen. With x 1000, the first balloon and a width of 300, left is
    // 770 and the edge 1070, so left becomes 724.
    if (left + width > 1023) left = 1024 - width;
    // Comes after the right-hand clamp, so the left edge wins: x 100 gives -130, which becomes 0.
    left = std::max(left, 0);
    // True for a point low on the screen: the balloon then goes above it with the arrow down. At y
    // 261 its top is 61; at y 260 the arrow points up and the top is 254. Without this split a
    // high point would push the balloon off the top.
    const bool below = y > 260;
    auto *down = xuiCast<xuiImage>(qelFindNode(u"match3_help_arrowdown", kKindImage, balloon));
    auto *up = xuiCast<xuiImage>(qelFindNode(u"match3_help_arrowup", kKindImage, balloon));
    xuiImage *shown = below ? down : up;
    // The balloon may have been shown last with the other arrow, which would otherwise stay
    // visible beside the new one.
    qelPanelSwitch::hide(below ? up : down);
    if (shown) {
        shown->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        // Set to transparent first so the fade starts from nothing, even if the arrow was fully
        // visible before.
        shown->setAlpha(0.0f);
        shown->fadeTo(1.0f, kHelpFadeSeconds, 0.0f);
    }
    // Under the arrow up the balloon's text and button sit lower, and all of it fades in.
    const int32_t offset = below ? 0 : 10;
    for (const char16_t *id : {u"match3_help_label1", u"match3_help_label2"}) {
        auto *label = xuiCast<xuiLabel>(qelFindNode(id, kKindLabel, game));
        if (!label) continue;
        label->setTextAlpha(0.0f);
        label->fadeText(1.0f, kHelpFadeSeconds, 0.0f);
        moveDown(label, offset);
    }
    if (auto *button = xuiCast<xuiButton>(qelFindNode(u"match3_help_button", kKindAllButton, game))) {
        button->setAlpha(0.0f);
        button->fadeTo(1.0f, kHelpFadeSeconds, 0.0f);
        moveDown(button, offset);
    }
    balloon->setPosition(left, below ? y - 200 : y - 6);
    balloon->invalidate();
}

// Does nothing outside match-three mode, even if the screen exists. Only unlimited play pays the
// penalty, taken before the shuffle.
void qelShell::shuffleMatchThree() {
    auto *game = dynamic_cast<qelMatchThreeGameInterface *>(screenNode(kScreenMatchThree));
    if (m_playMode != kModeMatchThree || !game) return;
    if (m_profile && m_profile->unlimited && m_scoreKeeper) m_scoreKeeper->subtractShufflePenalty();
    game->shuffle();
}

void qelShell::startMatchThreePlay() {
    if (!m_profile) return;
    // The first-time flag is read here before the next line clears it; swapped, the first game
    // would be treated like a later one.
    setPdaButtonsEnabled(!m_profile->isFirstTimeMatchThreeGame, true, true);
    m_profile->isFirstTimeMatchThreeGame = false;
    setGameActive(true);
    if (auto *game = dynamic_cast<qelMatchThreeGameInterface *>(screenNode(kScreenMatchThree))) game->playStartSound();
}

// Outside unlimited play the win is an ordinary mini-game completion. In unlimited play the score
// and best score are stored before the level test, so they are kept whether the run goes on or
// ends.
void qelShell::bonusGameLevelWon() {
    if (!m_profile || !m_profile->unlimited) return miniGameCompleted();
    const int32_t run = m_profile->unlimitedMode == 0 ? 0 : 1;
    // A reference into the profile, so the assignment below stores the score there. Without a
    // score keeper the stored score is used for the comparison with the best.
    int32_t &score = m_profile->unlimitedScores[1];
    if (m_scoreKeeper) score = m_scoreKeeper->score();
    m_profile->bestUnlimitedScores[run] = std::max(m_profile->bestUnlimitedScores[run], score);
    if (m_pda) m_pda->setClockPaused(true);
    // With a maximum of 10, winning level 9 gives 10 and offers the next level; winning level 10
    // gives 11 and ends the run.
    if (m_profile->bonusGameLevel + 1 > m_profile->maxBonusGameLevel) return showFinishUnlimited();
    if (!m_dialogs[D::kNextBonusGameLevelDlg]) return;
    // The format text sits in its own label and the result goes to another, so the format is still
    // intact for the next level.
    const auto *format = xuiCast<xuiLabel>(overlayNode(D::kNextBonusGameLevelDlg, u"bonusgameleveltext", kKindLabel));
    if (auto *line = xuiCast<xuiLabel>(overlayNode(D::kNextBonusGameLevelDlg, u"bonusgamelevellabel", kKindLabel));
        line && format)
        line->setCaption(qelDataFormat(format->caption(), {m_profile->bonusGameLevel, m_profile->maxBonusGameLevel},
                                       kBonusLevelLineLimit));
    setGameActive(false);
    showDialog(m_dialogs[D::kNextBonusGameLevelDlg], qelDialogFadeKind::kPlain, kShowTime);
}

void qelShell::showFinishUnlimited() {
    if (!m_profile) return;
    setGameActive(false);
    // One test picks the dialog and both flags, which keeps them matched: mode 0 uses the Saf
    // pair, any other mode the bonus pair. The flags change even if the dialog is missing.
    const bool seekAndFind = m_profile->unlimitedMode == 0;
    showDialog(m_dialogs[seekAndFind ? D::kFinishUnlimitedDlg : D::kFinishBonusGameDlg],
               qelDialogFadeKind::kDimFadingHalf, kFinishFadeTime);
    (seekAndFind ? m_profile->isUnlimitedSafFinish : m_profile->isUnlimitedBonusFinish) = false;
    (seekAndFind ? m_profile->isUnlimitedSafRestarted : m_profile->isUnlimitedBonusRestarted) = true;
}

void qelShell::showRestartGameDialog() {
    // refreshMainMenuButtons reads this flag too: while it is set, the player does not count as
    // returning.
    if (m_profile) m_profile->isFirstTimeRestartGame = false;
    showDialog(m_dialogs[D::kRestartGameDlg], qelDialogFadeKind::kPlain, kShowTime);
}

// The hook gets a pointer to the member m_delay, which therefore has to stay in place until the
// hook is removed.
void qelShell::startNextLocationButtonDelay() {
    m_delay.start(kNextLocationDelay);
    setUpdateHook(&qelShell::nextLocationDelayHook, &m_delay);
}

void qelShell::nextLocationDelayHook(qelShell *app, void *data, float dt) {
    if (!static_cast<qelDelayEvent *>(data)->step(dt)) return;
    // Removed before the button is shown, so the button appears once and a hook set during that
    // call would not be wiped out.
    app->setUpdateHook(nullptr, nullptr);
    app->showNextLocationButton();
}

void qelShell::showNextLocationButton() {
    qelDialogInterface *next = m_dialogs.panel(D::kNextLocationDlg);
    if (!next || !next->overlay()) return;
    // Play stops before the button is looked up, so it stops even when the overlay has no such
    // button.
    setGameActive(false);
    xuiButton *button = overlayControl<xuiButton>(next, u"nextlocationokbtn", kKindAllButton);
    if (!button) return;
    qelPanelSwitch::show(button);
    button->setAlpha(0.0f);
    button->fadeTo(1.0f, kNextLocationFadeTime, 0.0f);
}
