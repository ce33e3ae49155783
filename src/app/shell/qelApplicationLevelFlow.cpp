// The level flow: what the map's fades lead to, the level and mission summaries with their score
// bookkeeping, and the move to the next level or mission.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Exception.h"
#include "osText.h"
#include "qelClockInterface.h"
#include "qelDialogInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelHighScoreTableInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMapInterface.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelPdaInterface.h"
#include "qelPlaceGameInterface.h"
#include "qelProfileFold.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSpotDiffGameInterface.h"
#include "qelWinContainerInterface.h"
#include "xuiButton.h"
#include "xuiDialog.h"
#include "xuiLabel.h"
#include "xuiRect.h"

namespace {

using D = qelDialogRegistry;

constexpr float kStartMissionDialogFade = 0.5f;
constexpr float kMissionDialogClose = 0.25f;
constexpr float kMissionSummaryFade = 0.25f;
constexpr float kLevelSummaryDelay = 0.25f;
constexpr float kLevelSummaryFade = 0.2f;
constexpr float kIntroduceSeconds = 0.5f;
constexpr float kIntroduceFinishedSeconds = 0.1f;
// The device panel's label of the special items' count, refreshed with the items' label.
constexpr int32_t kSpecialItemsCountLabel = 4;
constexpr float kSceneFadeIn = 500.0f;
constexpr int32_t kAchievementFiftyScenes = 2;
constexpr int32_t kScenesForAchievement = 50;
constexpr int32_t kAchievementQuickScene = 8;
constexpr float kQuickSceneSeconds = 120.0f;

// The finished game of the player as the high-score table records it.
qelHighScoreRecord gameOf(const qelPlayerProfile &profile) {
    qelHighScoreRecord game;
    game.id = profile.fileName;
    game.name = profile.userName;
    game.gamesPlayed = profile.gamesPlayed;
    game.score = profile.score;
    game.rank = profile.rank;
    // Clamped first, then cut to whole seconds: 125.8 is recorded as 125, a negative time as 0,
    // and a time over the limit as the limit.
    game.time = std::trunc(std::clamp(profile.time, 0.0f, qelHighScoreRecord::kMaxTime));
    game.specialItems1 = profile.specialItem1Count;
    game.specialItems2 = profile.specialItem2Count;
    game.hiddenItems = profile.hiddenItemCount;
    game.itemGoal = profile.itemGoal;
    game.daysUnlocked = profile.daysUnlocked;
    game.level = profile.level;
    // Values other than 1 and 2 are recorded as 0, so the table never receives an unexpected one
    // from a profile.
    game.gender = profile.gender == 1 || profile.gender == 2 ? profile.gender : 0;
    return game;
}

// Shown: updated and drawn; hidden: neither, and no input.
void setShown(xuiNode *node, bool shown) {
    // Null is accepted so that the result of an overlay lookup can be passed in directly.
    if (!node) return;
    if (shown)
        node->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    else
        node->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
}

}  // namespace

// At most one announcement is made per arrival, in a fixed order: first mission, bonus level,
// achievement, new mission. Each returns early, so the others wait for a later arrival, and the
// location and journal button appear only when nothing in the story is pending.
void qelShell::arriveOnMap() {
    if (!m_profile) return;
    if (!m_profile->unlimited) {
        if (m_profile->isFirstTimeMap && m_profile->level == 1) {
            setGameActive(false);
            // The name is written before the dialog is shown, so the dialog does not appear with
            // an old caption.
            if (auto *name = xuiCast<xuiLabel>(qelFindNode(u"missionplayername", kKindLabel, m_mainDocument)))
                name->setCaption(m_profile->userName);
            // The first-time flag stays set here. introduceMap clears it, after closeMissionDialog
            // has had the dialog hidden.
            showDialog(m_dialogs[D::kStartMissionDlg], qelDialogFadeKind::kPlain, kStartMissionDialogFade);
            return;
        }
        if (m_profile->bonusLevelUnlocked > 0) return showBonusLevelUnlocked();
        if (m_profile->hasPendingAchievement()) return showAchievementUnlocked(true);
        if (m_profile->isNewMissionLevel && m_profile->mission > 1) {
            // Cleared before the dialog, so the next arrival does not announce the same mission
            // again.
            m_profile->isNewMissionLevel = false;
            return showBeginLevel();
        }
        // The map's region introduction shows the current location.
        if (m_map && m_currentLevel) m_map->showCurrentLocation(kIntroduceSeconds, true);
    } else if (m_map) {
        // A finished unlimited location is introduced in 0.1 rather than 0.5 seconds.
        const bool finished = m_profile->isUnlimitedSafFinish || m_profile->isUnlimitedBonusFinish;
        m_map->showCurrentLocation(finished ? kIntroduceFinishedSeconds : kIntroduceSeconds, true);
    }
    bringJournalButtonBack();
}

void qelShell::highlightMap() {
    if (m_map && m_currentLevel) m_map->showLocation(m_currentLevel->backgroundNumber, kIntroduceSeconds, true);
}

void qelShell::bringJournalButtonBack() {
    if (!m_pda) return;
    // The button becomes visible only if the journal is available.
    m_pda->setButtonVisible(qelPdaInterface::kJournalButton, m_journalAvailable);
    m_pda->fadeJournalButton(1.0f);
}

// Handed to hideDialog by closeMissionDialog as the step that follows the start-mission dialog.
// Clearing the flag at the end lets the next arrival on the map go past that dialog to the other
// announcements.
void qelShell::introduceMap() {
    if (!m_profile) return;
    if (m_profile->gamesPlayed == 0) showHowToPlayGame();
    if (m_map && m_currentLevel) m_map->showLocation(m_currentLevel->backgroundNumber, kIntroduceSeconds, true);
    m_profile->isFirstTimeMap = false;
}

void qelShell::beginLevel(bool captureMode) {
    // lowerAllBars below uses the panel unchecked, so this test protects it as well.
    if (!m_pda || !m_profile) return;
    qelClockInterface *clock = m_pda->clock();
    if (clock && m_currentLevel) {
        // The limit comes from the new level and the elapsed time returns to zero. recordLevelTime
        // later reads both, so a value left from the previous level would spoil the time and its
        // bonus.
        clock->setLimit(float(m_currentLevel->time));
        clock->setElapsed(0.0f);
    }
    // The level's counter and both summary flags are cleared before the save, so that the saved
    // profile describes a level just begun and not one waiting for its summary.
    m_profile->perfectSearch = 0;
    m_profile->isLevelSummary = false;
    m_profile->isMissionSummary = false;
    savePlayer(true);
    lowerAllBars();
    // A final level without a location has no scene to pick on the map. It goes straight to its
    // game: spot-the-difference if the level names one, otherwise the place game. The caller's
    // captureMode is not used on this path.
    if (m_currentLevel && m_currentLevel->isFinalLevel && m_currentLevel->location.empty()) {
        setScreen(m_currentLevel->spotDifference.empty() ? kScreenPlaceGame : kScreenSpotDifference, true);
        return;
    }
    if (m_scoreKeeper && m_currentLevel) {
        // The score keeper takes its search limit from the level's object count and starts
        // counting searches from zero.
        m_scoreKeeper->setSearchBonusLimit(m_currentLevel->objects);
        m_scoreKeeper->setSearchCount(0);
    }
    setScreen(kScreenMap, captureMode);
}

void qelShell::lowerAllBars() {
    for (int32_t bar = 0; bar < qelPdaInterface::kBarCount; ++bar) m_pda->lowerPanel(0.0f, bar);
}

void qelShell::showLevelSummary() {
    xuiDialog *summary = m_dialogs[D::kLevelSummaryDlg];
    if (!summary || !m_profile || !m_pda) return;
    // The time and its bonus go into the profile first, so they are there when the results are
    // filled. The score is submitted last. Keep this order.
    recordLevelTime();
    if (qelWinContainerInterface *results = winContainer(0)) results->fillResults(m_options.relaxedMode);
    submitScore();
    setGameActive(false);
    m_delayTimer.start(kLevelSummaryDelay);
    showDialog(summary, qelDialogFadeKind::kDimFadingDeep, kLevelSummaryFade);
}

// Each call adds the clock's whole elapsed time to the player's total, so a second call without a
// clock reset in between would count the same level twice.
void qelShell::recordLevelTime() {
    qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr;
    if (!clock || !m_profile) return;
    m_profile->levelTime = clock->elapsed();
    m_profile->time += m_profile->levelTime;
    // Without a score keeper there is no scoring table to read, and the previous bonus stays in
    // the profile.
    if (m_scoreKeeper)
        m_profile->levelTimeBonus = levelTimeBonus(clock->limit(), m_profile->levelTime, m_options.relaxedMode,
                                                   m_scoreKeeper->scoringTable()[qelScoringTable::kLevelTimeBonus]);
}

void qelShell::enterSceneFromMap() {
    // Acts only when the scene screen was requested and a scene is named; for any other request it
    // leaves the screens alone.
    if (m_requestedScreen != kScreenEyeSpy || m_sceneName.empty()) return;
    try {
        loadScene(m_sceneName);
    } catch (const Exception &error) {
        // A scene whose files are broken is not played: the map comes back instead.
        std::fprintf(stderr, "scene '%s' not entered: %s\n", osToUtf8(m_sceneName).c_str(),
                     osToUtf8(error.toString()).c_str());
        // What was loaded before the failure is dropped before the map is requested and faded in.
        // The mode and the current screen have not been changed yet, so they need no undoing.
        discardScene();
        m_requestedScreen = kScreenMap;
        if (xuiNode *map = screenNode(kScreenMap))
            startScreenFade(0.0f, 1.0f, kSceneFadeIn, map, qelFadeEvent::kFadeIn, false);
        return;
    }
    // Reached only after a successful load. The mode and the two screen fields are set directly,
    // then the scene fades in from transparent to full.
    setMode(kModeEyeSpy);
    m_previousScreen = kScreenMap;
    m_currentScreen = kScreenEyeSpy;
    if (xuiNode *area = screenNode(kScreenEyeSpy))
        startScreenFade(0.0f, 1.0f, kSceneFadeIn, area, qelFadeEvent::kFadeIn, false);
}

// Both times are cut to whole seconds before subtracting. A limit of 300 and a time of 250.9 leave
// 300 - 250 = 50 seconds, which at 10 points a second give 500.
int32_t qelShell::levelTimeBonus(float limit, float levelTime, bool relaxed, int32_t bonusPerSecond) {
    // A level finished past its limit earns no bonus rather than a penalty.
    const int64_t left = int64_t(std::trunc(limit)) - int64_t(std::trunc(levelTime));
    // Relaxed play earns no time bonus at all, and finishing exactly on the limit gives zero.
    if (relaxed || left <= 0) return 0;
    // The product is formed in 64 bits and goes through xuiSaturate before it becomes a 32-bit
    // result, so a large limit or rate cannot wrap around.
    return xuiSaturate(left * bonusPerSecond);
}

void qelShell::submitScore() {
    if (!m_profile) return;
    // The rank and the best score only go up. Both are updated before gameOf copies the profile,
    // so the record carries the new rank.
    m_profile->rank = std::max(m_profile->rank, m_profile->rankIndexOfScore(m_profile->score));
    m_profile->bestTotalScore = std::max(m_profile->bestTotalScore, m_profile->score);
    if (m_highScoreTable) m_highScoreTable->submitScore(gameOf(*m_profile));
    saveHighScores();
}

void qelShell::showMissionSummary() {
    xuiDialog *summary = m_dialogs[D::kMissionSummaryDlg];
    if (!summary || !m_profile) return;
    // Cleared as soon as the summary is certain to be shown, so it is not due a second time.
    m_profile->isMissionSummary = false;
    if (m_currentLevel) m_profile->currentJournalEntry = m_currentLevel->journalObject;
    // The highest entry never goes back: with 7 reached, a level whose entry is 4 sets the current
    // one to 4 and leaves the highest at 7.
    m_profile->highestJournalEntry = std::max(m_profile->highestJournalEntry, m_profile->currentJournalEntry);
    // The mission number is compared as already moved on: with 5 missions, 6 means the last one is
    // done, while 5 still has a mission to come. A missing mission list counts as the end. Exactly
    // one of the two labels below is shown.
    const bool last = !m_missions || m_profile->mission > m_missions->childCount();
    setShown(overlayNode(D::kMissionSummaryDlg, u"finalmissioncompletedlabel", kKindLabel), last);
    setShown(overlayNode(D::kMissionSummaryDlg, u"missioncompletedlabel", kKindLabel), !last);
    recordLevelTime();
    if (qelWinContainerInterface *results = winContainer(1)) results->fillResults(m_options.relaxedMode);
    submitScore();
    setGameActive(false);
    // The level summary starts this timer, while the mission summary stops it.
    m_delayTimer.stop();
    showDialog(summary, qelDialogFadeKind::kDimFadingHalf, kMissionSummaryFade);
}

void qelShell::startNextMission() {
    // On the map the next mission has already begun, so a repeated call must not clear the
    // counters again.
    if (m_playMode == kModeMap) return;
    if (m_profile) {
        // The keeper continues from the profile's total, so the score carries over while the
        // mission's own counters below return to zero.
        if (m_pda && m_scoreKeeper) m_scoreKeeper->setScore(m_profile->score, false);
        m_profile->perfectSearch = 0;
        m_profile->missionPerfectCount = 0;
        m_profile->levelScore = 0;
        m_profile->rank = std::max(m_profile->rank, m_profile->rankIndexOfScore(m_profile->score));
        if (!m_profile->unlimited) startMissionInStory();
    }
    if (qelEyeSpyAreaInterface *area = eyeSpyArea()) area->clearList();
    m_summaryTransfer = true;
    // The summary's OK has already asked for the map: a second request would start the summary's
    // fade-out again over a screen already gone, and leave it black.
    if (m_requestedScreen != kScreenMap) setScreen(kScreenMap, true);
}

// The caller must have checked the profile, which is used here without a test. Unlimited play does
// not come this way.
void qelShell::startMissionInStory() {
    if (m_pda) {
        m_pda->updateSpecialItemIcons(eyeSpyArea() ? eyeSpyArea()->name() : std::u16string(), 0, true);
        m_pda->refreshLabel(qelPdaInterface::kSpecialItemsLabel);
        m_pda->refreshLabel(kSpecialItemsCountLabel);
        m_pda->setButtonVisible(qelPdaInterface::kSolveButton, false);
        m_pda->setButtonEnabled(qelPdaInterface::kSolveButton, false);
    }
    m_profile->pickedObjectsLevels = 0;
    m_profile->clearSceneObjects(false);
    m_profile->clearStartedScenes(false);
    m_profile->isMiniGame = false;
    // Without a map or a current level, the level list, current level and level number keep their
    // old values.
    if (!m_map || !m_currentLevel) return;
    // All buttons go off before the one for the new level is enabled at the end; in the other
    // order it would be switched off too.
    m_map->disableAllModeSceneButtons();
    // Missions are numbered from 1 and stored from 0, so mission 3 is found at index 2. The number
    // itself is not advanced here. If no mission is found, both the list and the current level
    // become null and no scene button is enabled.
    qelMission *mission = m_missions ? m_missions->missionAt(m_profile->mission - 1) : nullptr;
    m_levelList = mission;
    m_currentLevel = mission ? xuiCast<qelLevel>(mission->levelAt(0)) : nullptr;
    m_profile->level = 1;
    if (m_currentLevel) m_map->enableLevelSceneButton(m_currentLevel, false, true);
}

void qelShell::finishUnlimitedLevel() {
    if (!m_profile) return;
    m_profile->isMiniGame = false;
    if (m_scoreKeeper) {
        // There are two score tables: mode 0 uses the first and any other mode the second, which
        // keeps the index within 0 and 1.
        const int32_t mode = m_profile->unlimitedMode == 0 ? 0 : 1;
        m_profile->bestUnlimitedScores[mode] =
            std::max(m_profile->bestUnlimitedScores[mode], m_profile->unlimitedScores[mode]);
    }
    setScreen(kScreenMap, true);
}

// The current mode decides which dialog is meant. On the map the start dialog closes and
// introduceMap follows; in the final puzzle the end dialog closes at once and the main menu is
// requested. A dialog that is not fully open is left alone, so a repeated press does nothing.
void qelShell::closeMissionDialog() {
    if (m_playMode == kModeMap) {
        const qelDialogInterface *start = m_dialogs.panel(D::kStartMissionDlg);
        if (start && start->state() == qelDialogInterface::kOpen)
            hideDialog(m_dialogs[D::kStartMissionDlg], kMissionDialogClose, &qelShell::introduceMap);
    } else if (m_playMode == kModeFinalPuzzle) {
        const qelDialogInterface *end = m_dialogs.panel(D::kEndMissionDlg);
        if (!end || end->state() != qelDialogInterface::kOpen) return;
        if (auto *button = xuiCast<xuiButton>(overlayNode(D::kEndMissionDlg, u"endmissionbutton", kKindButton))) {
            // The button is returned to full opacity, in case a fade left it faint, and then
            // hidden with its input off until it is shown again.
            button->setAlpha(1.0f);
            button->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        }
        hideDialog(m_dialogs[D::kEndMissionDlg], 0.0f);
        setGameActive(true);
        setScreen(kScreenMainMenu, true);
    }
}

void qelShell::resetSceneGames() {
    if (m_profile) m_profile->isMiniGame = false;
    // Both games are reset whichever was played. A screen that is missing or of another type gives
    // null and is passed over.
    if (auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(screenNode(kScreenSpotDifference))) spot->reset();
    if (auto *place = dynamic_cast<qelPlaceGameInterface *>(screenNode(kScreenPlaceGame))) place->reset();
    m_mapAfterSummary = true;
}

void qelShell::countFinishedScene() {
    if (!m_profile) return;
    // Widened before adding one, so a count at the 32-bit maximum does not overflow.
    m_profile->totalScenesCompleted = xuiSaturate(int64_t(m_profile->totalScenesCompleted) + 1);
    // From the 50th scene on, the unlock is requested after every scene, so a total that skipped
    // exactly 50 still earns it.
    if (m_profile->totalScenesCompleted >= kScenesForAchievement) unlockAchievement(kAchievementFiftyScenes);
    // Uses the time stored by recordLevelTime, which must therefore have run for this level. A
    // time of 120.0 seconds still qualifies and 120.5 does not; relaxed play is excluded.
    if (m_profile->levelTime <= kQuickSceneSeconds && !m_options.relaxedMode) unlockAchievement(kAchievementQuickScene);
}

void qelShell::completeMatchTwoGame() {
    if (auto *board = dynamic_cast<qelMatchTwoBoardInterface *>(m_matchTwoBoard)) board->hideTiles();
    miniGameCompleted();
}

void qelShell::setPdaForGame(int32_t mode, bool flag) {
    if (!m_pda) return;
    // These items are hidden in every mode. The two labels are set after the loop, so their final
    // state comes from the choice below.
    for (int32_t item : {8, 9, 7, 10, 17, 18, 1, 12}) m_pda->setItemShown(item, false);
    // The bonus label replaces the level label only when the mode is kModeClickTwo and the flag is
    // set; either alone keeps the level label.
    const bool bonusGame = mode == kModeClickTwo && flag;
    m_pda->setItemShown(qelPdaInterface::kLevelLabel, !bonusGame);
    m_pda->setItemShown(qelPdaInterface::kBonusGameLabel, bonusGame);
}

void qelShell::refreshPdaItems(int32_t mode) {
    if (!m_pda || !m_profile) return;
    // The special-item icons of panel positions 2, 3 and 4 would follow whether the mode is the
    // tile game; no panel operation shows such icons by position (2 holds no button, and the
    // panel's two-argument hooks are empty), so there is nothing to set and no step here.
    const bool inGame = qelProfileFold::isMiniGameMode(mode);
    // All three conditions are needed: the collection complete, the unlimited modes unlocked and
    // no mini-game running. In a mini-game the icons are hidden as well.
    const bool allFound = allSpecialItemsCollected() && m_profile->areUnlimitedModesUnlocked() && !inGame;
    m_pda->showSpecialItemIcons(!inGame, allFound);
    m_pda->updateSpecialItemIcons(eyeSpyArea() ? eyeSpyArea()->name() : std::u16string(), 0, true);
}

void qelShell::updateLocationSceneButton() {
    if (!m_profile || !m_currentLevel) return;
    const std::u16string &scene = m_currentLevel->location;
    const int32_t left = m_profile->remainingObjectCount(scene, m_profile->unlimited);
    // Stored before the map check, so the profile has the right count even when there is no button
    // to update.
    m_profile->objects = left;
    if (!m_map) return;
    m_map->setSceneButtonCount(scene, left, 0, false);
    // Read back after the count was set, so the text is taken from the updated button.
    m_profile->locationText = m_map->sceneButtonCaption(false, scene);
}

// Without a player the answer is false, so callers need no check of their own.
bool qelShell::allSpecialItemsCollected() const {
    // Only the first kind has a goal: the collection is complete when its count reaches it.
    return m_profile && m_profile->specialItem1Count == m_profile->itemGoal;
}
