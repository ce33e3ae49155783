// The application's own versions of the story's flow operations that the product replaces with
// its own: a level's mini-game won, an object placed, every object picked, the first look at the
// map, the start of a level, the end of the
// story and its animation, the story restarted, the bonus level chosen, the location's name.
#include "qelClockInterface.h"
#include "qelCluesFoundContainerInterface.h"
#include "qelDialogInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMapInterface.h"
#include "qelMissionLevels.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelShell.h"
#include "xuiContainer.h"
#include "xuiLabel.h"

namespace {

using D = qelDialogRegistry;
using P = qelPdaInterface;

constexpr float kHowToPlayDelay = 0.5f;
constexpr float kHowToPlayFade = 0.1f;
constexpr float kBeginLevelFade = 0.5f;
constexpr float kEndMissionDelay = 1.0f;
constexpr float kEndMissionFade = 0.75f;
constexpr float kEndMissionPictureFade = 0.5f;
// A story level's sets of objects.
constexpr int32_t kLevelSets = 10;

}  // namespace

// Books the win in the profile, moves on to the next level or the final stages, and then opens the
// clue dialog for the level just won. The dialog's button leads to the level summary.
void qelShell::miniGameCompleted() {
    if (!m_profile || !m_currentLevel) return;
    if (m_pda) m_pda->setClockPaused(true);
    // The mini-game's share is what the keeper holds beyond the level's score: with 1200 on the
    // keeper and a level score of 900, the mini-game earned 300.
    if (m_scoreKeeper) m_profile->miniGameScore = m_scoreKeeper->score() - m_profile->levelScore;
    m_solveAllowed = false;
    if (m_pda) {
        m_pda->setButtonVisible(P::kSolveButton, false);
        m_pda->setButtonEnabled(P::kSolveButton, false);
    }
    m_profile->pickedObjectsLevels = 0;
    m_profile->isNewMissionLevel = true;
    m_profile->isMiniGame = false;
    // Taken before m_currentLevel moves on, because the clue belongs to the level just won. Read
    // later, it would name the next location.
    const std::u16string location = getLocationName();
    m_profile->level += 1;
    // The number was just raised and the list starts at 0, so after winning level 2 the profile
    // says 3 and index 2 is fetched. Without a list, or past its end, the result is null and the
    // final stages are marked.
    if (auto *next = xuiCast<qelLevel>(m_levelList ? m_levelList->levelAt(m_profile->level - 1) : nullptr)) {
        m_currentLevel = next;
        if (m_map) {
            m_map->disableAllModeSceneButtons();
            m_map->enableLevelSceneButton(next, false, true);
        }
    } else {
        // The last level of the list: the final stages come next.
        m_profile->clearSpotDiffStates();
        // Both final flags go up together; code that tests the jigsaw first, as enterAdventure
        // does, picks the jigsaw.
        m_profile->isFinalPuzzle = true;
        m_profile->isFinalJigSaw = true;
    }
    m_profile->clearSceneObjects(false);
    m_profile->clearStartedScenes(false);
    m_profile->isLevelSummary = true;
    m_delayTimer.stop();
    qelDialogInterface *clue = m_dialogs.panel(D::kClueFoundDlg);
    xuiNode *overlay = clue ? clue->overlay() : nullptr;
    // The profile already holds the new level at this point, so a missing clue dialog costs only
    // the display, not the progress.
    if (!overlay) return;
    auto *clues = dynamic_cast<qelCluesFoundContainerInterface *>(qelFindFirstNode(kKindCluesFoundContainer, overlay));
    // The container is filled before its dialog appears and told to show only afterwards, so it
    // does not come up with the text of an earlier clue.
    if (clues) clues->fillClueDialog(location);
    setGameActive(false);
    showDialog(m_dialogs[D::kClueFoundDlg], qelDialogFadeKind::kPlain, 0.0f);
    if (clues) clues->show();
}

// The count is lowered before the labels are refreshed, so that they can show the new number.
// There is no floor at zero here; updateSolveButton treats zero and below alike.
void qelShell::objectPlaced() {
    if (!m_profile) return;
    m_profile->objects -= 1;
    if (m_pda)
        for (int32_t label : {P::kItemsLeftLabel, P::kSceneItemsLabel}) m_pda->refreshLabel(label);
    updateRank();
}

// The items-picked and perfect-investigation dialogs of some cases have no dialog in this game:
// those cases show nothing.
void qelShell::allObjectsPicked() {
    // Runs after a pick and decides whether the scene is finished enough for a dialog. The
    // unlimited game shows it each time, the story only under the conditions below.
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!m_profile || !area) return;
    if (m_profile->unlimited && m_profile->pickedObjectsUnlimited == 0) m_profile->isUnlimitedSafFinish = true;
    // The delay starts whether or not a dialog follows, so the cases that show nothing still
    // restart the timer.
    m_delayTimer.start(kAllPickedDelay);
    bool shown = m_profile->unlimited;
    if (!m_profile->unlimited) {
        // An open list entry counts as still animating and holds the story dialog back.
        const bool noneAnimating = area->countOpenListEntries() == 0;
        // With no objects left to place, the dialog is due unless picked levels and found entries
        // together make up all ten sets. With 6 levels picked and 3 entries found, 10 - 6 - 3 = 1
        // and it shows; with 4 found the result is 0 and it does not.
        if (m_profile->objects == 0)
            shown = kLevelSets - m_profile->pickedObjectsLevels - area->countFoundListEntries() != 0 && noneAnimating;
        else if (m_profile->objects > 0)
            shown = !area->anyListEntryFound() && noneAnimating;
    }
    if (!shown) return;
    // Result dialogs still open are closed first, so the new one does not stack on top of them.
    closeOpenResultDialogs();
    setGameActive(false);
    showDialog(m_dialogs[allObjectsPickedDialog()], qelDialogFadeKind::kDimFadingHalf, kAllPickedFade);
}

// Without a profile the story's dialog is chosen, the same as for a profile that is not unlimited.
int32_t qelShell::allObjectsPickedDialog() const {
    return m_profile && m_profile->unlimited ? D::kAllObjectsPickedUnlimitedDlg : D::kAllObjectsPickedDlg;
}

void qelShell::showHowToPlayGame() {
    setGameActive(false);
    m_delayTimer.start(kHowToPlayDelay);
    showDialog(m_dialogs[D::kHowToPlayGameDlg], qelDialogFadeKind::kPlain, kHowToPlayFade);
}

void qelShell::showBeginLevel() {
    setGameActive(false);
    if (!m_dialogs[D::kBeginLevelDlg]) return;
    // True while a level follows the current one: in a list of five, level 4 gives true and level
    // 5 gives false. It picks between the ordinary caption and the final-level one.
    const bool another = m_levelList && m_profile && m_levelList->childCount() > m_profile->level;
    auto *level = xuiCast<xuiLabel>(overlayNode(D::kBeginLevelDlg, u"beginlevellabel", kKindLabel));
    auto *last = xuiCast<xuiLabel>(overlayNode(D::kBeginLevelDlg, u"beginfinallevellabel", kKindLabel));
    const xuiLabel *panelLevel = m_pda ? m_pda->label(P::kLevelLabel) : nullptr;
    if (level && another && panelLevel) level->setCaption(panelLevel->caption());
    // The two labels get opposite values, so exactly one of them is on whichever way the test
    // went.
    qelPanelSwitch::setFlags(level, xuiNode::kNodeFlagsUpdateRenderEvents, another);
    qelPanelSwitch::setFlags(last, xuiNode::kNodeFlagsUpdateRenderEvents, !another);
    m_delayTimer.stop();
    showDialog(m_dialogs[D::kBeginLevelDlg], qelDialogFadeKind::kPlain, kBeginLevelFade);
}

void qelShell::showEndMission() { openEndMission(false, false); }

// Resets the shown score, puts the player's name on the dialog and opens it with its picture still
// hidden. The picture is brought in by showEndMissionAnimation, which is handed over as the
// callback.
void qelShell::openEndMission(bool countUp, bool missionDialogHidden) {
    if (m_scoreKeeper) m_scoreKeeper->setScore(0, countUp);
    if (m_profile)
        if (auto *name = xuiCast<xuiLabel>(qelFindNode(u"endmissionplayername", kKindLabel, mainDocumentRoot()))) {
            name->setCaption(m_profile->userName);
            name->invalidate();
        }
    setGameActive(false);
    m_delayTimer.start(kEndMissionDelay);
    if (!m_dialogs[D::kEndMissionDlg]) return;
    if (auto *picture = xuiCast<xuiContainer>(overlayNode(D::kEndMissionDlg, u"mission", kKindContainer))) {
        // The picture has to start transparent and hidden, or it would stand fully visible before
        // its own fade begins.
        picture->setAlpha(0.0f);
        qelPanelSwitch::hide(picture);
    }
    if (auto *puzzle = xuiCast<xuiControl>(qelFindFirstNode(kKindFinalPuzzle, mainDocumentRoot())))
        puzzle->invalidate();
    if (missionDialogHidden)
        qelPanelSwitch::hide(qelFindNode(u"endmissiondlg", kKindMissionDialog, mainDocumentRoot()));
    showDialog(m_dialogs[D::kEndMissionDlg], qelDialogFadeKind::kDimFadingHalf, kEndMissionFade,
               &qelShell::showEndMissionAnimation);
}

// The second half of openEndMission, which depends on the same overlay picture. It looks the
// picture up again instead of keeping a pointer between the two steps.
void qelShell::showEndMissionAnimation() {
    if (!m_dialogs[D::kEndMissionDlg]) return;
    playFinalPuzzleSound();
    if (auto *picture = xuiCast<xuiContainer>(overlayNode(D::kEndMissionDlg, u"mission", kKindContainer))) {
        picture->setAlpha(0.0f);
        picture->fadeTo(1.0f, kEndMissionPictureFade, 0.0f);
        // The picture was hidden before the dialog opened, so it needs its flags back to be seen
        // fading. Events are left out, and the picture does not start taking input through this
        // call.
        picture->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    }
}

void qelShell::restartGame() {
    if (!m_profile) return;
    if (m_pda) {
        m_pda->setClockPaused(true);
        if (m_scoreKeeper) {
            // The score is stored and submitted before the keeper is set to zero. restartStory
            // clears the profile's score as well, so it too has to wait until after this.
            m_profile->score = m_scoreKeeper->score();
            submitScore();
            m_scoreKeeper->setScore(0, false);
        }
    }
    restartStory();
    m_profile->clearPickedNames();
}

// Puts the profile back at mission 1, level 1 with empty scores and rank. The mission, stage and
// score fields belong together: leaving one out would start the new story partly in the old one.
void qelShell::restartStory() {
    // Has to be read before gamesPlayed is raised at the end. The first restart sees 0 and sets
    // the flag; the second sees 1 and clears it.
    m_profile->isFirstTimeRestartGame = m_profile->gamesPlayed == 0;
    m_profile->isGameRestarted = true;
    m_profile->isFinalPuzzle = false;
    m_profile->isFinalJigSaw = false;
    m_profile->finalPuzzleStage = 0;
    m_profile->level = 1;
    m_profile->levelScore = 0;
    m_profile->score = 0;
    m_profile->rank = 0;
    // A finished story opens both unlimited modes.
    m_profile->isUnlimitedSafUnlocked = true;
    m_profile->isUnlimitedBonusUnlocked = true;
    m_profile->mission = 1;
    m_profile->missions = 1;
    m_profile->levels = 1;
    m_profile->gamesPlayed += 1;
}

void qelShell::selectBonusGameLevel() {
    if (!m_levelList || !m_profile) return;
    // Bonus levels count from 1 and the list from 0, so level 3 asks for index 2. The number must
    // be at least 1, since the index is unsigned. The found id is received in m_sceneName.
    m_levelList->levelIdInOrder(uint32_t(m_profile->bonusGameLevel - 1), m_sceneName);
}

// The name is returned by value, so a caller such as miniGameCompleted can keep it after the
// current level changes. Without a current level it is empty.
std::u16string qelShell::getLocationName() { return m_currentLevel ? m_currentLevel->location : u""; }
