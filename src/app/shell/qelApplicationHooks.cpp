// The game hooks: the operations the game's nodes (score keeper, level clock, scene) call
// through their owner pointer.
#include "qelApplication.h"

// The unlimited flag is the player's; players come with the profile.
bool qelApplication::inUnlimitedMode() const { return false; }

// Without a player there is no warning to show first.
bool qelApplication::showRandomClickingWarningOnce() { return true; }

// Needs a player in story mode.
void qelApplication::clockWarning(int32_t) {}

// Needs the dialog registry.
void qelApplication::showGameLost() {}

// Needs the profile and the device panel's clock.
void qelApplication::awardPerfectSearch() {}

// Need the device panel, the dialogs and the level flow.
void qelApplication::eyeSpyObjectFound(qelEyeSpySet *) {}
void qelApplication::showHowToPlayEyeSpyOnce() {}
void qelApplication::showEyeSpyHintOnce() {}
