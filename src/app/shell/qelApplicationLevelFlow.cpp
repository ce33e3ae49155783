// The level flow: what the map's fades lead to, the level and mission summaries with their score
// bookkeeping, and the move to the next level or mission.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Exception.h"
#include "osText.h"
#include "qelApplication.h"
#include "qelDialogInterface.h"
#include "qelHighScoreTableInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMissions.h"
#include "qelPlaceGameInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelSpotDiffGameInterface.h"
#include "xuiButton.h"
#include "xuiDialog.h"
#include "xuiLabel.h"
#include "xuiRect.h"

namespace {

using D = qelDialogRegistry;

constexpr float kStartMissionDialogFade = 0.5f;
constexpr float kMissionDialogClose = 0.25f;
constexpr float kMissionSummaryFade = 0.25f;
constexpr float kSceneFadeIn = 500.0f;
constexpr int32_t kAchievementFiftyScenes = 2;
constexpr int32_t kScenesForAchievement = 50;
constexpr int32_t kAchievementQuickScene = 8;
constexpr float kQuickSceneSeconds = 120.0f;
constexpr int32_t kUpdateRenderEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents;

// The finished game of the player as the high-score table records it.
qelHighScoreRecord gameOf(const qelPlayerProfile &profile) {
    qelHighScoreRecord game;
    game.id = profile.fileName;
    game.name = profile.userName;
    game.gamesPlayed = profile.gamesPlayed;
    game.score = profile.score;
    game.rank = profile.rank;
    game.time = std::trunc(std::clamp(profile.time, 0.0f, qelHighScoreRecord::kMaxTime));
    game.specialItems1 = profile.specialItem1Count;
    game.specialItems2 = profile.specialItem2Count;
    game.hiddenItems = profile.hiddenItemCount;
    game.itemGoal = profile.itemGoal;
    game.daysUnlocked = profile.daysUnlocked;
    game.level = profile.level;
    game.gender = profile.gender == 1 || profile.gender == 2 ? profile.gender : 0;
    return game;
}

// Shown: updated and drawn; hidden: neither, and no input.
void setShown(xuiNode *node, bool shown) {
    if (!node) return;
    if (shown)
        node->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender, true);
    else
        node->setFlag(kUpdateRenderEvents, false);
}

}  // namespace

void qelApplication::arriveOnMap() {
    if (!m_profile) return;
    if (!m_profile->unlimited) {
        if (m_profile->isFirstTimeMap && m_profile->level == 1) {
            setGameActive(false);
            if (auto *name = xuiCast<xuiLabel>(qelFindNode(u"missionplayername", kKindLabel, m_mainDocument)))
                name->setCaption(m_profile->userName);
            showDialog(m_dialogs[D::kStartMissionDlg], 1, kStartMissionDialogFade);
            return;
        }
        if (m_profile->bonusLevelUnlocked > 0) return showBonusLevelUnlocked();
        if (m_profile->hasPendingAchievement()) return showAchievementUnlocked(true);
        if (m_profile->isNewMissionLevel && m_profile->mission > 1) {
            m_profile->isNewMissionLevel = false;
            return showBeginLevel();
        }
    }
}

void qelApplication::enterSceneFromMap() {
    if (m_requestedScreen != kScreenEyeSpy || m_sceneName.empty()) return;
    try {
        loadScene(m_sceneName);
    } catch (const Exception &error) {
        // A scene whose files are broken is not played: the map comes back instead.
        std::fprintf(stderr, "scene '%s' not entered: %s\n", osToUtf8(m_sceneName).c_str(),
                     osToUtf8(error.toString()).c_str());
        unloadScene();
        m_requestedScreen = kScreenMap;
        if (xuiNode *map = screenNode(kScreenMap))
            startScreenFade(0.0f, 1.0f, kSceneFadeIn, map, qelFadeEvent::kFadeIn, false);
        return;
    }
    setMode(kModeEyeSpy);
    m_previousScreen = kScreenMap;
    m_currentScreen = kScreenEyeSpy;
    if (xuiNode *area = screenNode(kScreenEyeSpy))
        startScreenFade(0.0f, 1.0f, kSceneFadeIn, area, qelFadeEvent::kFadeIn, false);
}

int32_t qelApplication::levelTimeBonus(float limit, float levelTime, bool relaxed, int32_t bonusPerSecond) {
    // A level finished past its limit earns no bonus rather than a penalty.
    const int64_t left = int64_t(std::trunc(limit)) - int64_t(std::trunc(levelTime));
    if (relaxed || left <= 0) return 0;
    return xuiSaturate(left * bonusPerSecond);
}

void qelApplication::submitScore() {
    if (!m_profile) return;
    m_profile->rank = std::max(m_profile->rank, m_profile->rankIndexOfScore(m_profile->score));
    m_profile->bestTotalScore = std::max(m_profile->bestTotalScore, m_profile->score);
    if (m_highScoreTable) m_highScoreTable->submitScore(gameOf(*m_profile));
    saveHighScores();
}

void qelApplication::showMissionSummary() {
    xuiDialog *summary = m_dialogs[D::kMissionSummaryDlg];
    if (!summary || !m_profile) return;
    m_profile->isMissionSummary = false;
    if (m_currentLevel) m_profile->currentJournalEntry = m_currentLevel->journalObject;
    m_profile->highestJournalEntry = std::max(m_profile->highestJournalEntry, m_profile->currentJournalEntry);
    const bool last = !m_missions || m_profile->mission > m_missions->childCount();
    setShown(overlayNode(D::kMissionSummaryDlg, u"finalmissioncompletedlabel", kKindLabel), last);
    setShown(overlayNode(D::kMissionSummaryDlg, u"missioncompletedlabel", kKindLabel), !last);
    submitScore();
    setGameActive(false);
    m_delayTimer = 0.0f;
    showDialog(summary, 2, kMissionSummaryFade);
}

void qelApplication::finishUnlimitedLevel() {
    if (!m_profile) return;
    m_profile->isMiniGame = false;
    if (m_scoreKeeper) {
        const int32_t mode = m_profile->unlimitedMode == 0 ? 0 : 1;
        m_profile->bestUnlimitedScores[mode] =
            std::max(m_profile->bestUnlimitedScores[mode], m_profile->unlimitedScores[mode]);
    }
    setScreen(kScreenMap, true);
}

void qelApplication::closeMissionDialog() {
    if (m_playMode == kModeMap) {
        const qelDialogInterface *start = m_dialogs.panel(D::kStartMissionDlg);
        if (start && start->state() == qelDialogInterface::kOpen)
            hideDialog(m_dialogs[D::kStartMissionDlg], kMissionDialogClose, &qelApplication::introduceMap);
    } else if (m_playMode == kModeFinalPuzzle) {
        const qelDialogInterface *end = m_dialogs.panel(D::kEndMissionDlg);
        if (!end || end->state() != qelDialogInterface::kOpen) return;
        if (auto *button = xuiCast<xuiButton>(overlayNode(D::kEndMissionDlg, u"endmissionbutton", kKindButton))) {
            button->setAlpha(1.0f);
            button->setFlag(kUpdateRenderEvents, false);
        }
        hideDialog(m_dialogs[D::kEndMissionDlg], 0.0f);
        setGameActive(true);
        setScreen(kScreenMainMenu, true);
    }
}

void qelApplication::resetSceneGames() {
    if (m_profile) m_profile->isMiniGame = false;
    if (auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(m_screenNodes[kScreenSpotDifference])) spot->reset();
    if (auto *place = dynamic_cast<qelPlaceGameInterface *>(m_screenNodes[kScreenPlaceGame])) place->reset();
    m_mapAfterSummary = true;
}

void qelApplication::countFinishedScene() {
    if (!m_profile) return;
    m_profile->totalScenesCompleted = xuiSaturate(int64_t(m_profile->totalScenesCompleted) + 1);
    if (m_profile->totalScenesCompleted >= kScenesForAchievement) unlockAchievement(kAchievementFiftyScenes);
    if (m_profile->levelTime <= kQuickSceneSeconds && !m_options.relaxedMode) unlockAchievement(kAchievementQuickScene);
}

bool qelApplication::allSpecialItemsCollected() const {
    // Only the first kind has a goal: the collection is complete when its count reaches it.
    return m_profile && m_profile->specialItem1Count == m_profile->itemGoal;
}
