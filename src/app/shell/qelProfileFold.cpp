/*
 * Moves the running level's results into the profile, either before a save (apply) or when the map
 * follows the scene (enterMap). Both paths take their finds from newFinds and share one counter,
 * so the later of the two adds just what was found in between. Parts the level does not hold are
 * skipped, and the profile keeps its earlier values for them.
 */
#include "qelProfileFold.h"

#include <algorithm>

#include "qelMiniGameStartRow.h"
#include "qelPlayerProfile.h"

namespace {

// Sets completed in a level's scene.
constexpr int32_t kSetsPerLevel = 10;

// Gives 0 or 1 whatever the field holds: each mode other than 0 shares slot 1.
int32_t modeIndex(const qelPlayerProfile &profile) { return profile.unlimitedMode == 0 ? 0 : 1; }

}  // namespace

bool qelProfileFold::isMiniGameMode(int32_t mode) { return qelMiniGameStartRowOf(mode) != nullptr; }

void qelProfileFold::apply(qelPlayerProfile &profile, const qelRunningLevel &level, bool storeLevel,
                           int32_t &foldedFinds) {
    // creatingPlayer holds back the scene and the spot-the-difference state; the score and time
    // store and the final puzzle flag below do not look at it.
    if (!level.creatingPlayer) {
        if (level.scene && level.playMode == kModeEyeSpy) foldScene(profile, level, foldedFinds);
        if (level.spotDiff && level.playMode == kModeSpotDifference) {
            profile.storeSpotDiffState(level.spotDiff->sceneId, level.spotDiff->objects, profile.unlimited);
            profile.setSceneState(level.spotDiff->sceneId, level.spotDiff->state, profile.unlimited);
        }
    }
    if (storeLevel && level.playMode != kModeMainMenu && level.devicePanel) storeLevelScoreAndTime(profile, level);
    if (level.quitPressed && profile.isFinalPuzzle) profile.isFinalJigSaw = true;
}

// The counter never falls here: with 3 folded and 5 found it returns 2 and keeps 5, and a later
// call with 4 found returns 0 and still keeps 5. The difference must be taken before the counter
// is raised, or it would come out as 0 each time.
int32_t qelProfileFold::newFinds(const qelRunningLevel::Scene &scene, int32_t &foldedFinds) {
    const int32_t found = std::max(scene.foundEntries, 0);
    const int32_t n = std::max(found - foldedFinds, 0);
    foldedFinds = std::max(found, foldedFinds);
    return n;
}

void qelProfileFold::enterMap(qelPlayerProfile &profile, const qelRunningLevel &level, int32_t &foldedFinds) {
    if (!level.scene) return;
    const qelRunningLevel::Scene &scene = *level.scene;
    const int32_t n = newFinds(scene, foldedFinds);
    if (profile.unlimited) {
        profile.pickedObjectsUnlimited -= n;
    } else {
        profile.pickedObjectsLevels += n;
        if (level.scoreKeeper) profile.perfectSearch = level.scoreKeeper->searchCount;
    }
    profile.setSceneObjects(scene.name, scene.listEntries, profile.unlimited);
}

// Needs level.scene to hold a value; apply tests that before the call.
void qelProfileFold::foldScene(qelPlayerProfile &profile, const qelRunningLevel &level, int32_t &foldedFinds) {
    const qelRunningLevel::Scene &scene = *level.scene;
    const int32_t n = newFinds(scene, foldedFinds);
    if (profile.unlimited) {
        profile.pickedObjectsUnlimited -= n;
    } else {
        profile.objects -= n;
        profile.pickedObjectsLevels += n;
        if (level.scoreKeeper) profile.perfectSearch = level.scoreKeeper->searchCount;
        // With 2 objects left and 8 sets picked, 2 new finds give 0 and 10, and the mini-game is
        // due. The test does not depend on n, so a repeated save of the same visit sets these
        // fields again.
        if (profile.objects == 0 && profile.pickedObjectsLevels == kSetsPerLevel) {
            if (level.scoreKeeper) profile.levelScore = level.scoreKeeper->total;
            profile.miniGameScore = 0;
            profile.isMiniGame = true;
        }
    }
    profile.setSceneObjects(scene.name, scene.listEntries, profile.unlimited);
}

void qelProfileFold::storeLevelScoreAndTime(qelPlayerProfile &profile, const qelRunningLevel &level) {
    const bool miniGame = isMiniGameMode(level.playMode);
    if (level.scoreKeeper) {
        if (profile.unlimited)
            profile.unlimitedScores[modeIndex(profile)] = level.scoreKeeper->total;
        else if (!miniGame)
            profile.levelScore = level.scoreKeeper->total;
    }
    // For a mini-game outside an unlimited run the clock only decides whether a time is stored;
    // the value comes from miniGameStartTime.
    if (level.clockElapsed) {
        if (profile.unlimited)
            profile.unlimitedTimes[modeIndex(profile)] = *level.clockElapsed;
        else
            profile.levelTime = miniGame ? profile.miniGameStartTime : *level.clockElapsed;
    }
}
