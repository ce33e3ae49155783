// The product's unlimited modes: seek and find over every scene of "unlimited.xui" on one map,
// started again from its beginning, and the bonus game, a run of click-two levels played in the
// shuffled order of the same level list.
#include "qelClockInterface.h"
#include "qelDataFormat.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelKind.h"
#include "qelMapInterface.h"
#include "qelMissionLevels.h"
#include "qelMissions.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"

namespace {

using P = qelPdaInterface;

// The bonus level's file name is cut to this many characters.
constexpr size_t kBonusFileLimit = 79;

// Pads the level to two digits: level 7 gives "clicktwo07.c2g" and level 12 gives
// "clicktwo12.c2g".
std::u16string bonusLevelFile(int32_t level) { return qelDataFormat(u"clicktwo%.02d.c2g", {level}, kBonusFileLimit); }

}  // namespace

// Maps any mode number to slot 0 or 1 of the stored scores and times: mode 0 has the first slot,
// all others share the second.
int32_t qelQuenthira::runIndex(int32_t unlimitedMode) { return unlimitedMode == 0 ? 0 : 1; }

// Overwrites the document, mission and list pointers, so callers run unloadLevels first. The
// current level is cleared because it belonged to the previous list. False means that the
// document, its missions node or a level list in its first child is lacking.
bool qelQuenthira::loadUnlimitedLevels() {
    m_currentLevel = nullptr;
    m_levelsDocument = loadDocument(u"unlimited.xui");
    m_missions = xuiCast<qelMissions>(qelFindFirstNode(kKindMissions, m_levelsDocument));
    m_levelList = m_missions ? qelMissionLevels::asList(m_missions->childAt(0)) : nullptr;
    return m_levelList != nullptr;
}

// Needs the map, a profile and a loaded level list. All buttons are disabled first, so those
// outside the list stay closed, and the counters are applied to the result.
void qelQuenthira::showUnlimitedSceneButtons(int32_t table) {
    m_map->disableAllModeSceneButtons();
    m_map->enableMissionSceneButtons(m_levelList, true, profile()->unlimited);
    m_map->applyLocationCounters(profile()->unlimited, table);
}

// Restores the clock and the score of the run's slot, or sets both to 0 from the start. The clock
// limit becomes 0 in either case.
void qelQuenthira::resumeUnlimitedRun(bool fromStart, bool countUp) {
    const qelQuenthiraPlayerProfile *player = profile();
    if (!m_pda || !player) return;
    const int32_t run = runIndex(player->unlimitedMode);
    if (qelClockInterface *clock = m_pda->clock()) {
        clock->setLimit(0.0f);
        clock->setElapsed(fromStart ? 0.0f : player->unlimitedTimes[run]);
    }
    if (m_scoreKeeper) m_scoreKeeper->setScore(fromStart ? 0 : player->unlimitedScores[run], countUp);
}

void qelQuenthira::startUnlimitedMode() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    // Levels are unloaded before the unlimited flag is tested, so a story profile also leaves here
    // without levels.
    unloadLevels();
    if (!player->unlimited || !loadUnlimitedLevels()) return;
    if (qelEyeSpyAreaInterface *area = eyeSpyArea()) {
        area->clearList();
        area->clearFindRecords(true);
    }
    const int32_t table = player->unlimitedMode;
    player->unlimitedScores[runIndex(table)] = 0;
    player->clearSceneObjects(true);
    player->clearStartedScenes(true);
    // The counters are filled from the new list before they are summed and before the map shows
    // them; another order would use the numbers of the previous run.
    player->initLocationCounters(m_levelList, table);
    player->pickedObjectsUnlimited = player->sumLocationCounters(table);
    if (m_map) showUnlimitedSceneButtons(table);
    if (!m_pda) return;
    if (qelClockInterface *clock = m_pda->clock()) clock->setElapsed(0.0f);
    if (m_scoreKeeper) m_scoreKeeper->setScore(0, true);
    m_pda->setItemShown(P::kSceneItemsLabel, false);
    m_pda->setItemShown(P::kTotalItemsLabel, false);
    m_pda->refreshLabel(P::kAllLabels);
}

// The level file loads only after the list is in place, and the run's score and time are restored
// after that. The list is shuffled on a resumed run as well as on a restarted one.
void qelQuenthira::startBonusGame(bool restart) {
    if (!profile()) return;
    unloadLevels();
    if (!loadUnlimitedLevels()) return;
    m_levelList->shuffleOrder();
    loadLevelDocument(kModeClickTwo, bonusLevelFile(profile()->bonusGameLevel));
    resumeUnlimitedRun(restart, true);
    if (!m_pda) return;
    m_pda->refreshLabel(P::kAllLabels);
    m_pda->setItemShown(P::kSceneItemsLabel, false);
}

void qelQuenthira::startNextBonusGameLevel() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    // The level stops at the maximum: with a maximum of 20, level 19 goes to 20 and 20 stays 20.
    player->bonusGameLevel = std::min(player->bonusGameLevel + 1, player->maxBonusGameLevel);
    if (m_pda) m_pda->refreshLabel(P::kAllLabels);
    loadLevelDocument(kModeClickTwo, bonusLevelFile(player->bonusGameLevel));
    selectBonusGameLevel();
    // The new level number is saved before play begins, so a game that stops during the level
    // resumes there. False leaves the level's score and time out of the save.
    savePlayer(false);
    startMiniGame(kModeClickTwo);
    setScreen(kScreenClickTwo, true);
}
