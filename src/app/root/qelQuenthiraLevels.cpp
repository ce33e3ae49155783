// The product's campaign: the levels files of the story and of the unlimited run, the current
// level, and the moves from a solved scene to the next level or to the level's games.
#include "qelClockInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMapInterface.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "xuiDeleteLater.h"

namespace {

// The scene's bar goes down this fast once the scene is solved.
constexpr float kSceneBarLowering = 0.25f;
// The levels file names at most this many characters.
constexpr size_t kLevelsFileNameLimit = 20;

// The story's levels file of a missions counter: "levels<n>.xui".
std::u16string storyLevelsFile(int32_t missions) {
    std::u16string name = u"levels";
    for (char c : std::to_string(missions)) name += char16_t(c);
    name += u".xui";
    // The fixed parts take 10 characters, which leaves 10 for the number: 3 gives "levels3.xui",
    // and 2147483647 just fits at 20.
    return name.substr(0, kLevelsFileNameLimit);
}

}  // namespace

qelLevel *qelQuenthira::findLevelByScene(const std::u16string &scene) {
    return m_levelList ? m_levelList->findLevel(scene) : nullptr;
}

// The missions, level list and current level belong to the document, so all of them are cleared
// with it; a pointer kept would dangle once the document is deleted.
void qelQuenthira::unloadLevels() {
    if (m_levelsDocument) xuiDeleteLater(m_levelsDocument);
    m_levelsDocument = nullptr;
    m_missions = nullptr;
    m_levelList = nullptr;
    m_currentLevel = nullptr;
}

std::u16string qelQuenthira::getLocationName() {
    return m_levelList && profile() && m_currentLevel ? m_currentLevel->location : std::u16string();
}

void qelQuenthira::loadLevels(bool resume) {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    unloadLevels();
    // Done for both kinds of run, on its own copy of the story file, so the names are rebuilt even
    // when the unlimited list is what gets loaded.
    rebuildJournalNames();
    if (!player->unlimited) {
        m_levelsDocument = loadDocument(storyLevelsFile(player->missions));
        if (!m_levelsDocument) return;
        m_missions = xuiCast<qelMissions>(qelFindFirstNode(kKindMissions, m_levelsDocument));
        selectCurrentLevel(resume);
        return;
    }
    if (!loadUnlimitedLevels()) return;
    const int32_t table = player->unlimitedMode;
    // Starting values come first, then the saved text, if there is one, is laid over them; the
    // total is summed last so that it matches the restored counters.
    player->initLocationCounters(m_levelList, table);
    if (!player->locationCounterTexts[table].empty())
        player->setLocationCountersFromList(player->locationCounterTexts[table], table);
    player->pickedObjectsUnlimited = player->sumLocationCounters(table);
    if (m_map) {
        m_map->previousPage();
        showUnlimitedSceneButtons(table);
    }
    resumeUnlimitedRun(false, false);
}

void qelQuenthira::rebuildJournalNames() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    player->clearPickedNames();
    xuiDocument *document = loadDocument(storyLevelsFile(player->missions));
    const auto *missions = xuiCast<qelMissions>(qelFindFirstNode(kKindMissions, document));
    for (int32_t m = 0; missions && m < missions->childCount(); ++m) {
        const qelMission *mission = missions->missionAt(m);
        for (int32_t l = 0; mission && l < mission->childCount(); ++l) {
            const qelLevel *level = xuiCast<qelLevel>(mission->childAt(l));
            // One name per final level, chosen as startLevelSceneGame chooses its game: the
            // spot-the-difference name, or the place game's when that is empty.
            if (level && level->isFinalLevel)
                player->addPickedName(level->spotDifference.empty() ? level->placeGame : level->spotDifference);
        }
    }
    // This copy serves only the loop above and never becomes m_levelsDocument, so it has to be
    // released here.
    if (document) xuiDeleteLater(document);
}

void qelQuenthira::selectCurrentLevel(bool resume) {
    qelQuenthiraPlayerProfile *player = profile();
    if (!m_missions || !player) return;
    m_currentLevel = nullptr;
    // The profile counts missions and levels from 1, the lists from 0: mission 3, level 1 reads
    // missionAt(2) and levelAt(0).
    qelMission *mission = m_missions->missionAt(player->mission - 1);
    m_levelList = mission;
    if (mission) m_currentLevel = xuiCast<qelLevel>(mission->levelAt(player->level - 1));
    // The saved time is used only when resuming with a mission present and the map already seen; a
    // player still due the first look at the map starts at 0.
    const float clockStart = resume && !player->isFirstTimeMap && mission ? player->levelTime : 0.0f;
    if (m_map && m_currentLevel) selectLevelOnMap();
    if (!m_pda) return;
    if (m_scoreKeeper) {
        m_scoreKeeper->setScore(player->levelScore, false);
        m_scoreKeeper->setSearchBonusLimit(m_currentLevel ? m_currentLevel->objects : qelLevel::kDefaultObjects);
        m_scoreKeeper->setSearchCount(0);
    }
    if (qelClockInterface *clock = m_pda->clock()) clock->setElapsed(clockStart);
    m_pda->setItemShown(qelPdaInterface::kSceneItemsLabel, false);
    m_pda->setItemShown(qelPdaInterface::kTotalItemsLabel, false);
    m_pda->refreshLabel(qelPdaInterface::kAllLabels);
}

// Callers make sure of the map, the current level and the profile, as nothing is checked here.
// Everything is disabled first so that the selection, which comes last, is not undone.
void qelQuenthira::selectLevelOnMap() {
    const bool unlimited = profile()->unlimited;
    m_map->disableAllModeSceneButtons();
    m_map->disableAllSceneButtons(m_missions, unlimited);
    m_map->selectLocation(m_currentLevel->location, unlimited);
}

void qelQuenthira::finishScene() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!m_missions || !m_currentLevel || !player) return;
    if (m_pda) m_pda->lowerPanel(kSceneBarLowering, 0);
    player->isMiniGame = false;
    if (!m_scoreKeeper) return;
    // Comes before the score is read, so the stored level or run score is the one left after the
    // reset.
    m_scoreKeeper->resetRunningBonuses(true);
    // The loaded document's mode decides, not the profile's unlimited flag; a document of another
    // mode changes no screen.
    if (m_missions->mode == qelMissions::kModeSeekFind) {
        player->levelScore = m_scoreKeeper->score();
        if (m_currentLevel->isFinalLevel) {
            // Set back to true for a final level, so a player who leaves now can be returned to
            // the mini-game. The level number stays, since the scene game that follows still needs
            // this level.
            player->isMiniGame = true;
            startLevelMiniGame();
            return;
        }
        player->level += 1;
        qelLevel *next = m_levelList ? xuiCast<qelLevel>(m_levelList->levelAt(player->level - 1)) : nullptr;
        // A mission whose last level is not its final one ends here, the screen unchanged.
        if (!next) return;
        m_currentLevel = next;
        if (m_map) selectLevelOnMap();
        setScreen(kScreenMap, true);
    } else if (m_missions->mode == qelMissions::kModeUnlimited) {
        player->unlimitedScores[0] = m_scoreKeeper->score();
        const int32_t mode = player->unlimitedMode == 0 ? 0 : 1;
        player->bestUnlimitedScores[mode] = std::max(player->bestUnlimitedScores[mode], player->unlimitedScores[mode]);
        setScreen(kScreenMap, true);
    }
}

void qelQuenthira::proceedAfterLevel() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player) return;
    qelClockInterface *clock = m_pda ? m_pda->clock() : nullptr;
    if (clock) {
        // The level's mini-game or scene game carries on from the level time at which the
        // level's games began. Anywhere else the clock keeps the level's own saved time: the
        // games' start time of an earlier level would run down a level not yet played.
        if (player->isMiniGame || player->isStdOrPogGame) clock->setElapsed(player->miniGameStartTime);
        if (m_currentLevel) clock->setLimit(float(m_currentLevel->time));
    }
    // No objects left, with the map already seen, is taken as a solved scene: finishScene makes
    // the next move and the flags below are not consulted.
    if (m_currentLevel && !player->isFirstTimeMap && player->objects == 0) {
        finishScene();
        player->perfectSearch = 0;
        return;
    }
    if (!player->isMiniGame) {
        if (player->isStdOrPogGame)
            startLevelSceneGame();
        else
            setScreen(kScreenMap, true);
        return;
    }
    if (m_scoreKeeper) m_scoreKeeper->setSearchCount(player->perfectSearch);
    startLevelMiniGame();
    // Set a second time so that the level's own limit holds after the mini-game has started.
    if (clock && m_currentLevel) clock->setLimit(float(m_currentLevel->time));
}

void qelQuenthira::startLevelSceneGame() {
    if (!profile() || !m_currentLevel) return;
    // Recorded before loading, so proceedAfterLevel can bring the player back to this game;
    // completeMission clears it.
    profile()->isStdOrPogGame = true;
    if (!m_currentLevel->spotDifference.empty()) {
        loadSpotDifference(m_currentLevel->spotDifference);
        showLoadedLevel(kModeSpotDifference, m_currentLevel->spotDifference);
    } else {
        loadPlaceGame(m_currentLevel->placeGame);
        showLoadedLevel(kModePlaceGame, m_currentLevel->placeGame);
    }
}
