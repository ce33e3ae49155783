// Folds the running level into the profile just before the player is saved: the finds of the
// scene, its open list entries, the spot-the-difference state, and, when asked, the level's
// score and time.
//
// A save may come twice while the same scene runs (beginning the level, then leaving it), and the
// map may follow a save of the same visit: the finds already counted by an earlier save or map
// entry of this scene visit are kept in `foldedFinds`, so that every find lowers "objects" and
// raises "pickedobjectslevels" exactly once. The application sets it back to 0 whenever a scene
// is entered. The sets counted here are those found whose list entry has not retired yet: a set
// that retires is counted by the scene itself as it happens (eyeSpySetFound).
#pragma once
#include <cstdint>

#include "qelRunningLevel.h"

class qelPlayerProfile;

class qelProfileFold {
public:
    static void apply(qelPlayerProfile &profile, const qelRunningLevel &level, bool storeLevel, int32_t &foldedFinds);
    // The scene's results when the map follows it: the finds not yet counted (toward the level,
    // or off an unlimited run's sets), the search count and the open entries. The finds share
    // `foldedFinds` with the saves of the same visit.
    static void enterMap(qelPlayerProfile &profile, const qelRunningLevel &level, int32_t &foldedFinds);

    // Whether the play mode is a mini-game's that has the common start (every mini-game's but the
    // final stages'): its level time stands still at the mini-game start.
    static bool isMiniGameMode(int32_t mode);

private:
    static void foldScene(qelPlayerProfile &profile, const qelRunningLevel &level, int32_t &foldedFinds);
    // The finds of the scene not yet counted in this visit; they count from now on.
    static int32_t newFinds(const qelRunningLevel::Scene &scene, int32_t &foldedFinds);
    static void storeLevelScoreAndTime(qelPlayerProfile &profile, const qelRunningLevel &level);
};
