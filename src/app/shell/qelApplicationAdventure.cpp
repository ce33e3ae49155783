// Where the adventure goes on after a player is chosen and after a mission summary: the current
// mission's first level on the map, or once every mission is done a final stage.
#include "qelLevel.h"
#include "qelMapInterface.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiFrame.h"

namespace {

constexpr float kAdventureFade = 500.0f;

}  // namespace

// Leaves the profile in one of two states: a current mission at its first level with the map
// prepared for it, or, when there is no such mission, the final jigsaw as the next stage.
// enterAdventure reads the flags set here.
void qelShell::selectCurrentMission() {
    m_mapAfterSummary = false;
    if (!m_profile) return;
    m_profile->perfectSearch = 0;
    m_profile->isLevelSummary = false;
    m_profile->isMissionSummary = false;
    if (!m_missions) return;
    // Missions are numbered from 1 and the list from 0, so mission 1 asks for index 0. A null
    // answer means the number has run past the list and the story moves to its final stage.
    if (qelMission *mission = m_missions->missionAt(m_profile->mission - 1)) {
        m_levelList = mission;
        m_profile->clearSpotDiffStates();
        m_profile->level = 1;
        if (m_pda) m_pda->refreshLabel(qelPdaInterface::kLevelLabel);
        if (auto *first = xuiCast<qelLevel>(mission->levelAt(0))) {
            m_currentLevel = first;
            if (m_map) {
                const bool unlimited = m_profile->unlimited;
                // Both groups are switched off before the mission's own buttons are switched on,
                // so buttons of an earlier mission or mode do not stay usable beside the new ones.
                m_map->disableSceneButtonsIn(u"unlimited");
                m_map->disableSceneButtonsIn(u"seekandfind");
                m_map->enableMissionSceneButtons(mission, false, unlimited);
                m_map->selectLocation(first->location, unlimited);
            }
        }
        // The mission and its first level are already current here; the flag only makes
        // enterAdventure open the midway puzzle instead of the map.
        if (mission->isMidwayFinal) m_profile->isMidwayFinalPuzzle = true;
        return;
    }
    m_profile->clearSpotDiffStates();
    m_profile->isFinalJigSaw = true;
    m_profile->isFinalPuzzle = false;
    m_profile->isMidwayFinalPuzzle = false;
}

void qelShell::enterAdventure() {
    // The profile is itself a node and may hang under the mission summary. It is detached only
    // when the summary is its parent, so any other place in the tree is respected.
    if (m_profile && m_missionSummary && m_profile->parent() == m_missionSummary) qelDetachNode(m_profile);
    if (xuiFrame *backdrop = m_dialogFade.backdrop()) backdrop->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    // Has to come before the flags are tested below, since it clears or raises them for the
    // current mission.
    selectCurrentMission();
    int32_t mode = kModeMap, screen = kScreenMap;
    // The jigsaw flag wins over the final puzzle, and that over the midway puzzle. Each case loads
    // its document before the mode and the screen change, so the node faded in at the end is
    // looked up after loading.
    if (m_profile && (m_profile->isFinalJigSaw || m_profile->isFinalPuzzle || m_profile->isMidwayFinalPuzzle)) {
        submitScore();
        if (m_profile->isFinalJigSaw) {
            loadLevelDocument(kModeFinalJigSaw, u"jigsaw.fjs");
            mode = kModeFinalJigSaw;
            screen = kScreenFinalJigSaw;
        } else if (m_profile->isFinalPuzzle) {
            loadFinalPuzzleDocument(u"finalpuzzle.kql");
            mode = kModeFinalPuzzle;
            screen = kScreenFinalPuzzle;
        } else {
            loadMidwayFinalDocument(u"midwayfinale.kql");
            mode = kModeMidwayFinalPuzzle;
            screen = kScreenMidwayFinalPuzzle;
        }
    }
    setMode(mode);
    updatePass();
    // The old screen is saved before the new one overwrites it; swapping these lines would lose
    // it.
    m_previousScreen = m_currentScreen;
    m_currentScreen = screen;
    if (xuiNode *node = screenNode(screen))
        startScreenFade(0.0f, 1.0f, kAdventureFade, node, qelFadeEvent::kFadeIn, false);
}

// Hands in the score first, then makes the final puzzle the only stage of the three flags touched
// here, so that the jigsaw and mini-game flags no longer claim the current place in the story.
void qelShell::startFinalPuzzle() {
    submitScore();
    if (m_profile) {
        m_profile->isMiniGame = false;
        m_profile->isFinalJigSaw = false;
        m_profile->isFinalPuzzle = true;
    }
    loadFinalPuzzleDocument(u"finalpuzzle.kql");
    setScreen(kScreenFinalPuzzle, true);
}
