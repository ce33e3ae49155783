/*
 * Takes one platform event at a time and hands it to the shell, first as input, then as a quit, a
 * window change or a frame. A user event gives one frame, however many ticks have piled up behind
 * it.
 */
#include "qelMainLoop.h"

#include "osQuitSignal.h"
#include "zeb.h"

namespace {

// Clears the low four bits before the command is compared: 0xF032 becomes 0xF030.
constexpr int32_t kSysCommandMask = 0xFFF0;

void handleWindowMessage(qelShell &app, const zebWindowEvent &message) {
    if (message.msg == zebMsgNcActivate) {
        message.param != 0 ? app.resumeGame() : app.pauseGame();
    } else if (message.msg == zebMsgSysCommand && (message.param & kSysCommandMask) == zebSysCmdMaximize) {
        app.setFullscreen(true);
    }
}

// Ticks queued behind an event are dropped, so frames never run back to back after a stall.
void dropQueuedTicks() {
    zebEvent ticks[10];
    while (zebDrainTickEvents(ticks) > 0) {}
}

}  // namespace

void qelHandleEvent(qelShell &app, const zebEvent &event) {
    if (event.type != zebEventUser) {
        const xuiEvent input = xuiConvertEvent(event);
        if (input.type != xuiEventNone) app.handleInput(input);
    }
    // The current event is already in hand, so a user event still gets its frame below.
    dropQueuedTicks();
    switch (event.type) {
        case zebEventQuit:
            app.savePlayer(true);
            app.requestQuit();
            break;
        case zebEventWindowMessage:
            handleWindowMessage(app, event.window);
            break;
        case zebEventUser:
            app.tick();
            break;
        default:
            break;
    }
}

void qelMainLoop(qelShell &app) {
    for (;;) {
        zebEvent event{};
        if (!zebWaitEvent(&event)) return;
        // Tested after the wait, so the event that arrives once the flag is set goes unhandled.
        if (app.quitRequested()) return;
        // The quit event replaces the one just received, so the player is still saved before the
        // loop ends.
        if (osQuitRequested()) event = zebEvent{zebEventQuit};
        qelHandleEvent(app, event);
    }
}
