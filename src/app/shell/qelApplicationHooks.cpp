// The game hooks: the operations the game's nodes (score keeper, level clock, scene, hint
// button) call through their owner pointer. Each does a little bookkeeping on the player's
// profile and then shows one dialog, the game made inactive first; the dialog's own button ends
// the pause. Every step that needs a missing player, dialog or node is left out.
#include <algorithm>

#include "qelClockInterface.h"
#include "qelDataFormat.h"
#include "qelDialogInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelFinalPuzzleInterface.h"
#include "qelFormatNumber.h"
#include "qelKind.h"
#include "qelMahjongGameInterface.h"
#include "qelMapInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace {

using D = qelDialogRegistry;

constexpr float kShowTime = 0.2f;
// The kinds of dialog fade: most dialogs, and those of a level's result.
constexpr qelDialogFadeKind kFadeDialog = qelDialogFadeKind::kPlain;
constexpr qelDialogFadeKind kFadeResult = qelDialogFadeKind::kDimFadingHalf;
// The time-warning dialog's special sounds by the warning's level.
constexpr int kOneMinuteSound = 2;   // "specialsfx1"
constexpr int kTwoMinutesSound = 3;  // "specialsfx2"
constexpr int kTenSecondsSound = 5;  // "specialsfx4"
// The final puzzle's first how-to-play dialog comes in quicker than the others.
constexpr float kFinalPuzzleFirstShowTime = 0.1f;
// The final puzzle's two music themes, swapped for its last stage.
constexpr int32_t kFinalPuzzleTheme = 5;
constexpr int32_t kFinalPuzzleOtherTheme = 6;
// Perfect searches in all that earn their achievement, and the achievements of the hooks.
constexpr int32_t kPerfectSearchesForAchievement = 15;
// awardPerfectSearch unlocks this one, when the player's running total reaches the constant above.
constexpr int32_t kPerfectSearchAchievement = 5;
constexpr int32_t kMillionAchievement = 3;
// Compared with a strict "greater than", so the first total that passes is 1,000,000.
constexpr int32_t kMillion = 999999;
// Characters of the rank-up line.
constexpr size_t kRankLineLimit = 79;
// An unlimited run ends its scene once fewer objects than this are left.
constexpr int32_t kUnlimitedObjectsLeft = 10;

}  // namespace

// False without a player as well, so a caller such as showGameLost goes on as in the story when no
// profile is loaded.
bool qelShell::inUnlimitedMode() const { return m_profile && m_profile->unlimited; }

void qelShell::showHowToPlayEyeSpyOnce() {
    // With nothing to teach, the game is switched on at once, so a caller can use this method as
    // the start of play in either case. Only the first story scene takes the other path and waits
    // behind the dialog.
    if (!m_profile || m_profile->unlimited || !m_profile->isFirstTimeEyeSpy) {
        setGameActive(true);
        return;
    }
    // Cleared before the dialog appears, so a second call goes straight to play.
    m_profile->isFirstTimeEyeSpy = false;
    setGameActive(false);
    m_delayTimer.stop();
    showDialog(m_dialogs[D::kHowToPlayISpyDlg], kFadeDialog, kShowTime);
}

void qelShell::showHowToPlayMidwayFinalPuzzle() {
    setGameActive(false);
    showDialog(m_dialogs[D::kHowToPlayMidwayFinalPuzzleDlg], kFadeDialog, kShowTime);
}

void qelShell::showHowToPlayFinalJigSaw() {
    xuiDialog *dialog = m_dialogs[D::kHowToPlayFinalJigSawDlg];
    // Tested before the game is made inactive: a pause without a dialog would have no button to
    // end it.
    if (!dialog) return;
    setGameActive(false);
    showDialog(dialog, kFadeDialog, kShowTime);
}

// Stages 0, 1 and 2 each have their own dialog; any other number does nothing and leaves the game
// running.
void qelShell::showHowToPlayFinalPuzzle(int32_t stage) {
    switch (stage) {
        case 0:
            // The first stage also takes the matches-left label and the items' data off the device
            // panel. The later stages do not touch them, so they rely on stage 0 having come
            // first.
            if (m_pda) {
                m_pda->setItemShown(qelPdaInterface::kMatchesLeftLabel, false);
                m_pda->setItemShown(qelPdaInterface::kItemsData, false);
            }
            setGameActive(false);
            showDialog(m_dialogs[D::kHowToPlayFinalPuzzleDlg1], kFadeDialog, kFinalPuzzleFirstShowTime);
            break;
        case 1:
            setGameActive(false);
            showDialog(m_dialogs[D::kHowToPlayFinalPuzzleDlg2], kFadeDialog, kShowTime);
            break;
        case 2:
            setGameActive(false);
            fadeOutMusic();
            // A toggle between the two themes: 5 becomes 6, while 6 or any other current theme
            // becomes 5. The old music is told to fade out before the theme changes.
            setMusicTheme(m_musicTheme == kFinalPuzzleTheme ? kFinalPuzzleOtherTheme : kFinalPuzzleTheme);
            showDialog(m_dialogs[D::kHowToPlayFinalPuzzleDlg3], kFadeDialog, kShowTime);
            break;
        default:
            break;
    }
}

void qelShell::playFinalPuzzleSound() {
    // A missing screen or one of another type gives null from the cast, and no sound is played.
    if (auto *puzzle = dynamic_cast<qelFinalPuzzleInterface *>(screenNode(kScreenFinalPuzzle)))
        puzzle->playCompletedSound();
}

// The opening the puzzle revealed leads on: its container fades in with the button to the map.
void qelShell::showMidwayFinalPuzzleCompleted() {
    auto *completed = xuiCast<xuiContainer>(
        qelFindNode(u"midwayfinalpuzzlecompleted", kKindContainer, screenNode(kScreenMidwayFinalPuzzle)));
    if (completed) {
        // Made fully transparent before the flags below turn on drawing, so that the container
        // fades up from nothing instead of flashing at full strength. The last flag call also
        // gives it input, which its button needs.
        completed->setAlpha(0.0f);
        completed->fadeTo(1.0f, 0.5f, 0.0f);
        completed->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    }
    // Cleared even when the container was not found, so the profile's state does not depend on the
    // display.
    if (m_profile) m_profile->isMidwayFinalPuzzle = false;
}

// Returns false only on the call that shows the warning, the first for a profile. Later calls, and
// calls without a player, return true and leave the game running.
bool qelShell::showRandomClickingWarningOnce() {
    if (!m_profile || m_profile->isShownMissedPenalty) return true;
    m_profile->isShownMissedPenalty = true;
    setGameActive(false);
    showDialog(m_dialogs[D::kRandomClickingDlg], kFadeDialog, kShowTime);
    return false;
}

void qelShell::showEyeSpyHintOnce() {
    xuiDialog *hint = m_dialogs[D::kEyeSpyHintDlg];
    // Leaving here while another dialog is in transition happens before the first-time flag is
    // touched, so the hint is not used up and a later call can still show it.
    if (!hint || m_dialogTransition != 0 || !m_profile) return;
    // A reference, not a copy: the assignment below must reach the profile. Story and unlimited
    // play keep separate flags, so a player sees the hint once in each.
    bool &firstTime = m_profile->unlimited ? m_profile->isFirstTimeHintUnlimited : m_profile->isFirstTimeHintSaf;
    if (!firstTime) return;
    firstTime = false;
    closeOpenResultDialogs();
    setGameActive(false);
    showDialog(hint, kFadeDialog, kShowTime);
}

void qelShell::showFindHiddenSpecialItems() {
    xuiDialog *dialog = m_dialogs[D::kFindHiddenSpecialItemsDlg];
    const auto *area = dynamic_cast<const qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy));
    // The reminder makes sense only while entries of the scene's list are still unfound; once all
    // are found nothing is paused or closed.
    if (!m_profile || !dialog || !area || area->allListEntriesFound()) return;
    closeOpenResultDialogs();
    setGameActive(false);
    showDialog(dialog, kFadeDialog, kShowTime);
}

void qelShell::showGameLost() {
    // Unlimited play cannot be lost, so even the warning sound and open dialogs are left alone.
    if (inUnlimitedMode()) return;
    stopTimeWarningSound();
    closeOpenResultDialogs();
    m_delayTimer.stop();
    // The three final puzzles share one dialog and the midway puzzle has its own; every other
    // mode, kModeMahjong for example, keeps this default.
    int32_t slot = D::kGameLostDlg;
    if (m_playMode == kModeFinalJigSaw || m_playMode == kModeFinalSilhouettePuzzle || m_playMode == kModeFinalPuzzle)
        slot = D::kFinalPuzzleLostDlg;
    else if (m_playMode == kModeMidwayFinalPuzzle)
        slot = D::kMidwayFinalLostPuzzleDlg;
    showDialog(m_dialogs[slot], kFadeResult, kShowTime);
    setGameActive(false);
}

void qelShell::clockWarning(int32_t level) {
    if (!m_profile || m_profile->unlimited) return;
    // Level 3 is the one warning that interrupts play: it closes result dialogs, pauses and opens
    // the dialog with a show time of zero. The other levels only play a sound while the game runs
    // on.
    if (level == 3) {
        closeOpenResultDialogs();
        setGameActive(false);
        m_delayTimer.stop();
        showDialog(m_dialogs[D::kTimeWarningDlg], kFadeDialog, 0.0f);
        return;
    }
    // The sounds belong to the dialog's panel and are fetched from it without opening it. Level 2
    // picks sound 3, level 4 picks sound 5, and any other level falls back to sound 2. A missing
    // panel or sound plays nothing.
    const qelDialogInterface *warning = m_dialogs.panel(D::kTimeWarningDlg);
    const int sound = level == 2 ? kTwoMinutesSound : level == 4 ? kTenSecondsSound : kOneMinuteSound;
    if (xuiSFX *effect = warning ? warning->sound(sound) : nullptr) effect->play();
}

void qelShell::awardPerfectSearch() {
    // Done before the profile check, so the clock stops even when no player is loaded.
    if (m_pda) m_pda->setClockPaused(true);
    if (!m_profile) return;
    // The test is for equality after the increment: going from 14 to 15 unlocks the achievement,
    // and 16 does not ask again.
    if (++m_profile->totalPerfectSearches == kPerfectSearchesForAchievement)
        unlockAchievement(kPerfectSearchAchievement);
    const qelDialogInterface *rankUp = m_dialogs.panel(D::kRankUpDlg);
    // The overall total has already been counted at this point. The bonus dialog must not open
    // over a rank-up dialog or during a transition.
    if (m_dialogTransition != 0 || (rankUp && rankUp->state() == qelDialogInterface::kOpen)) return;
    // This check is required, since openInPlace uses the panel without testing it.
    if (m_dialogs.panel(D::kPerfectSearchBonusDlg)) {
        setScorePopupsHidden(true, false);
        openInPlace(D::kPerfectSearchBonusDlg);
    }
    ++m_profile->missionPerfectCount;
}

void qelShell::updateRank() {
    if (!m_pda || !m_scoreKeeper || !m_profile || m_profile->unlimited) return;
    const int32_t total = m_scoreKeeper->score();
    const int32_t rank = m_profile->rankIndexOfScore(total);
    // The rank is the highest reached: a lower total keeps it.
    if (rank > m_profile->rank) {
        // Stored before the announcement, because showRankUp reads the rank from the profile for
        // its title. If the dialog cannot be shown, the new rank still stands.
        m_profile->rank = rank;
        showRankUp();
    }
    // Added in 64 bits, as two large 32-bit scores could overflow. With 600,000 here and 400,000
    // in the profile the sum is 1,000,000, which is above 999,999 and unlocks the achievement.
    if (int64_t(total) + m_profile->score > kMillion) unlockAchievement(kMillionAchievement);
}

void qelShell::showRankUp() {
    xuiDialog *dialog = m_dialogs[D::kRankUpDlg];
    qelDialogInterface *panel = m_dialogs.panel(D::kRankUpDlg);
    if (!dialog || !panel || !m_profile || !m_pda || m_dialogTransition != 0) return;
    // The rank-up dialog gives way to either of these two when it is already open.
    // awardPerfectSearch makes the opposite check, so the bonus and rank-up dialogs do not cover
    // each other.
    for (int32_t slot : {D::kPerfectSearchBonusDlg, D::kFinalPuzzleCompleteStage1Dlg}) {
        const qelDialogInterface *other = m_dialogs.panel(slot);
        if (other && other->state() == qelDialogInterface::kOpen) return;
    }
    xuiNode *overlay = panel->overlay();
    // The label is optional: without it the dialog opens with the caption it already has.
    xuiLabel *line = overlay ? xuiNodeSearchTraversal::findById<xuiLabel>(overlay, u"lblrank1") : nullptr;
    if (line && m_scoreKeeper) {
        // Without a map there is no title, and the caption ends after the dash.
        const std::u16string title = m_map ? m_map->rankTitle(m_profile->rank) : std::u16string();
        line->setCaption(qelDataFormat(u"%s - %s", {qelFormatNumber(m_scoreKeeper->score()), title}, kRankLineLimit));
    }
    openInPlace(D::kRankUpDlg);
}

// Opens a dialog without making the game inactive. The slot's panel must exist: it is used
// unchecked, so callers test it first, as awardPerfectSearch and showRankUp do.
void qelShell::openInPlace(int32_t slot) {
    m_dialogs.panel(slot)->open();
    keepBeneath(m_dialogs[slot]);
}

void qelShell::resetProgressForRestart() {
    // The clock and the score keeper are reset before the profile check, so they start from zero
    // even without a player.
    if (m_pda)
        if (qelClockInterface *clock = m_pda->clock()) clock->setElapsed(0.0f);
    if (m_scoreKeeper) m_scoreKeeper->setScore(0, false);
    if (!m_profile) return;
    m_profile->score = 0;
    m_profile->levelScore = 0;
    m_profile->time = 0.0f;
    m_profile->levelTime = 0.0f;
    m_profile->pickedObjectsLevels = 0;
    m_profile->restartHook();
    m_profile->resetCollectedItems();
    // On level 1 of the story this makes arriveOnMap open the start-mission dialog again, as for a
    // new game.
    m_profile->isFirstTimeMap = true;
}

void qelShell::showFirstTimeRestartGameOnce() {
    if (!m_profile || !m_profile->isFirstTimeRestartGame) return;
    setGameActive(false);
    showDialog(m_dialogs[D::kFirstTimeRestartGameDlg], kFadeDialog, kShowTime);
}

void qelShell::eyeSpyObjectFound(qelEyeSpySet *set) {
    auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy));
    if (!m_profile || !area) return;
    const bool unlimited = m_profile->unlimited;
    // Only unlimited play counts down the location's objects, and only when the set is completely
    // found. The counter stops at zero, so an extra find cannot make it negative.
    if (unlimited && area->checkSetFound(set)) {
        const int32_t table = m_profile->unlimitedMode;
        m_profile->setLocationCounter(table, area->name(),
                                      std::max(m_profile->locationCounter(table, area->name()) - 1, 0));
    }
    if (!area->allListEntriesFound()) return;
    // With the list done, unlimited play continues at 10 or more objects and ends at 9. The story
    // ends as soon as the list is complete.
    if (unlimited && m_profile->objects >= kUnlimitedObjectsLeft) return;
    // The node cannot be null here, since the area above was cast from it. Input is cut first so
    // that no further click lands in a finished scene.
    screenNode(kScreenEyeSpy)->setFlag(xuiNode::kNodeFlagEvents, false);
    setPdaButtonsEnabled(false, true, true);
    if (!unlimited) collectSceneItems();
}

void qelShell::mahjongBoardCleared() {
    const auto *game = dynamic_cast<const qelMahjongGameInterface *>(screenNode(kScreenMahjong));
    if (m_profile && game) m_profile->objects = game->pairCount();
    if (m_pda) m_pda->refreshLabel(qelPdaInterface::kItemsData);
}

void qelShell::shuffleMahjong() {
    auto *game = dynamic_cast<qelMahjongGameInterface *>(screenNode(kScreenMahjong));
    // The penalty below is charged only when a shuffle really took place, so both the mode and the
    // game are checked first.
    if (m_playMode != kModeMahjong || !game) return;
    game->shuffle();
    if (m_scoreKeeper) m_scoreKeeper->subtractShufflePenalty();
}

void qelShell::beginMahjongPlay() {
    if (auto *game = dynamic_cast<qelMahjongGameInterface *>(screenNode(kScreenMahjong))) game->beginPlay();
}

void qelShell::showFinalPuzzleStage1Complete() { showFinalPuzzleStageComplete(D::kFinalPuzzleCompleteStage1Dlg); }

void qelShell::showFinalPuzzleStage2Complete() { showFinalPuzzleStageComplete(D::kFinalPuzzleCompleteStage2Dlg); }

void qelShell::showFinalPuzzleStage3Complete() { showFinalPuzzleStageComplete(D::kFinalPuzzleCompleteStage3Dlg); }

void qelShell::showFinalPuzzleStage4Complete() { showFinalPuzzleStageComplete(D::kFinalPuzzleCompleteStage4Dlg); }

// Shared by the four stages, which differ only in the slot. The panel is opened directly rather
// than through showDialog, and the game's active state is not changed here. A missing panel leaves
// the delay timer running too.
void qelShell::showFinalPuzzleStageComplete(int32_t slot) {
    qelDialogInterface *panel = m_dialogs.panel(slot);
    if (!panel) return;
    m_delayTimer.stop();
    panel->open();
}
