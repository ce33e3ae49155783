// Start-up and shutdown of the game: the single-instance guard, the platform library, paths and
// mounts, display, audio, the application's start and the tick timer, and the shutdown routine
// that runs on every exit.
#pragma once
#include "zebPlatform.h"

// The exit status of a start that failed or a game that an exception ended.
constexpr int kFailedRun = 1;
// The real main: answers 0 when the game ends normally (the window closed, Quit, a quit signal)
// or another copy already runs, kFailedRun when a start-up step fails. An Exception that escapes
// the start-up or the loop is shown in the "Exception" message box and answers kFailedRun.
int qelRun();
// The executable and data folders, the current directory, the "std" and "archive" mounts and
// the version texts. False when the executable's path cannot be read.
bool qelInitPaths();
// Opens the 1024 x 768 display and its screen texture; throws when the display cannot start.
bool qelInitDisplay();
// Starts sound on the default device, else on the no-sound device, with the options' volumes.
bool qelInitAudio();
// Undoes the start-up, tolerating every step that never ran (a second instance runs it too).
void qelShutdown() noexcept;

void qelWindowClassCallback(void *user, zebWindowClass *record);
void qelOpenDisplayCallback(void *user, zebDisplaySettings *record);
