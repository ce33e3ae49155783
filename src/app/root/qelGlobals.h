// The process-wide objects of the game.
#pragma once
#include <cstdint>
#include <string>

#include "osInstanceLock.h"
#include "qelQuenthira.h"

// The one application object, built before main runs and destroyed after qelShutdown.
extern qelQuenthira theApplication;
// The product title: the single-instance lock's name and the user's folder's last level.
extern const char16_t *const theProductTitle;
// The platform timer that pushes ticks; 0 while none runs.
extern int32_t theTickTimer;
// The single-instance guard.
extern osInstanceLock theInstanceLock;
