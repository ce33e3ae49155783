// The event loop: it waits for platform events and turns them into input, frames and window
// notifications for the application.
#pragma once
#include "qelShell.h"
#include "zebPlatform.h"

// Runs until the platform's wait fails or the application's quit flag is set. A quit signal
// (SIGINT, SIGTERM) is taken as a quit event. The frame tick is the platform's user event.
void qelMainLoop(qelShell &app);
// One event: input goes to the application, the queued ticks are dropped, then the event's own
// work runs (quit, window message, frame).
void qelHandleEvent(qelShell &app, const zebEvent &event);
