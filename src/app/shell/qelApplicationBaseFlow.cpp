// The application's own versions of the story's flow operations that the product replaces with
// its own: an object placed, the first look at the map, the start of a level, the end of the
// story and its animation, the story restarted, the bonus level chosen, the location's name.
#include "qelApplication.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMissionLevels.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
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

}  // namespace

void qelApplication::objectPlaced() {
    if (!m_profile) return;
    m_profile->objects -= 1;
    if (m_pda)
        for (int32_t label : {P::kItemsLeftLabel, P::kSceneItemsLabel}) m_pda->refreshLabel(label);
    updateRank();
}

void qelApplication::showHowToPlayGame() {
    setGameActive(false);
    m_delayTimer = kHowToPlayDelay;
    showDialog(m_dialogs[D::kHowToPlayGameDlg], 1, kHowToPlayFade);
}

void qelApplication::showBeginLevel() {
    setGameActive(false);
    if (!m_dialogs[D::kBeginLevelDlg]) return;
    const bool another = m_levelList && m_profile && m_levelList->childCount() > m_profile->level;
    auto *level = xuiCast<xuiLabel>(overlayNode(D::kBeginLevelDlg, u"beginlevellabel", kKindLabel));
    auto *last = xuiCast<xuiLabel>(overlayNode(D::kBeginLevelDlg, u"beginfinallevellabel", kKindLabel));
    const xuiLabel *panelLevel = m_pda ? m_pda->label(P::kLevelLabel) : nullptr;
    if (level && another && panelLevel) level->setCaption(panelLevel->caption());
    qelPanelSwitch::setFlags(level, qelPanelSwitch::kShown, another);
    qelPanelSwitch::setFlags(last, qelPanelSwitch::kShown, !another);
    m_delayTimer = 0.0f;
    showDialog(m_dialogs[D::kBeginLevelDlg], 1, kBeginLevelFade);
}

void qelApplication::showEndMission() { openEndMission(false, false); }

void qelApplication::openEndMission(bool countUp, bool missionDialogHidden) {
    if (m_scoreKeeper) m_scoreKeeper->setScore(0, countUp);
    if (m_profile)
        if (auto *name = xuiCast<xuiLabel>(qelFindNode(u"endmissionplayername", kKindLabel, mainDocumentRoot()))) {
            name->setCaption(m_profile->userName);
            name->invalidate();
        }
    setGameActive(false);
    m_delayTimer = kEndMissionDelay;
    if (!m_dialogs[D::kEndMissionDlg]) return;
    if (auto *picture = xuiCast<xuiContainer>(overlayNode(D::kEndMissionDlg, u"mission", kKindContainer))) {
        picture->setAlpha(0.0f);
        qelPanelSwitch::hide(picture);
    }
    if (auto *puzzle = xuiCast<xuiControl>(qelFindFirstNode(kKindFinalPuzzle, mainDocumentRoot())))
        puzzle->invalidate();
    if (missionDialogHidden)
        qelPanelSwitch::hide(qelFindNode(u"endmissiondlg", kKindMissionDialog, mainDocumentRoot()));
    showDialog(m_dialogs[D::kEndMissionDlg], 2, kEndMissionFade, &qelApplication::showEndMissionAnimation);
}

void qelApplication::showEndMissionAnimation() {
    if (!m_dialogs[D::kEndMissionDlg]) return;
    playFinalPuzzleSound();
    if (auto *picture = xuiCast<xuiContainer>(overlayNode(D::kEndMissionDlg, u"mission", kKindContainer))) {
        picture->setAlpha(0.0f);
        picture->fadeTo(1.0f, kEndMissionPictureFade, 0.0f);
        picture->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender, true);
    }
}

void qelApplication::restartGame() {
    if (!m_profile) return;
    if (m_pda) {
        m_pda->setClockPaused(true);
        if (m_scoreKeeper) {
            m_profile->score = m_scoreKeeper->score();
            submitScore();
            m_scoreKeeper->setScore(0, false);
        }
    }
    restartStory();
    m_profile->clearPickedNames();
}

void qelApplication::restartStory() {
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

void qelApplication::selectBonusGameLevel() {
    if (!m_levelList || !m_profile) return;
    m_levelList->levelIdInOrder(uint32_t(m_profile->bonusGameLevel - 1), m_sceneName);
}

std::u16string qelApplication::getLocationName() { return m_currentLevel ? m_currentLevel->location : u""; }
