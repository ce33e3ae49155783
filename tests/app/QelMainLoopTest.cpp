/*
 * Feeds hand-built window events to the main loop and its event handler and checks what comes out:
 * frames drawn, events left in the queue, full-screen mode, pausing. The first test fills the
 * recording platform's queue and runs the whole loop; the others skip the loop and hand single
 * messages straight to qelHandleEvent. Where both appear, the platform is declared before the
 * shell, so it is destroyed after it.
 */
#include "qelMainLoop.h"

#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelScreens.h"
#include "xuiImage.h"
#include "zeb.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

zebEvent eventOf(int32_t type) {
    zebEvent event{};
    event.type = type;
    return event;
}

zebEvent windowMessage(int32_t msg, int32_t param) {
    zebEvent event = eventOf(zebEventWindowMessage);
    event.window.msg = msg;
    event.window.param = param;
    return event;
}

const zebEvent kTick = eventOf(zebEventUser), kQuit = eventOf(zebEventQuit), kKey = eventOf(zebEventKeyDown);

struct LoopCase {
    const char *what;
    std::vector<zebEvent> events;
    int frames;
    bool quit;
    size_t left;  // events still queued when the loop ended
};

// The result holds count + 1 events: repeated(kKey, kTick, 25) is one key press followed by 25
// ticks.
std::vector<zebEvent> repeated(zebEvent first, zebEvent then, int count) {
    std::vector<zebEvent> events{first};
    events.insert(events.end(), count, then);
    return events;
}

TEST(QelMainLoop, QueuedTicksNeverRunBackToBackFrames) {
    std::vector<zebEvent> burst;
    for (int i = 0; i < 50; ++i) burst.insert(burst.end(), {kKey, kTick});
    // In the row that leaves one event, the first tick draws the single frame, the quit drops the
    // tick behind it, the next key press is still taken and ends the loop, and the last key press
    // stays queued.
    const LoopCase cases[] = {
        {"ticks behind a tick", {kTick, kTick, kTick}, 1, false, 0},
        {"more than ten ticks behind an input event", repeated(kKey, kTick, 25), 0, false, 0},
        {"a burst of input with ticks between", burst, 0, false, 0},
        {"a tick queued behind input is dropped too", {kKey, kKey, kTick}, 0, false, 0},
        {"quit drops the ticks behind it and ends at the next event", {kTick, kQuit, kTick, kKey, kKey}, 1, true, 1},
        {"quit first", {kQuit, kKey}, 0, true, 0},
    };
    for (const auto &c : cases) {
        // Waiting on the emptied queue fails, which ends the loop; every flip is a frame.
        RecordingPlatform platform;
        platform.events.assign(c.events.begin(), c.events.end());
        qelShell app;
        qelMainLoop(app);
        EXPECT_EQ(platform.callsTo("Flip"), size_t(c.frames)) << c.what;
        EXPECT_EQ(app.quitRequested(), c.quit) << c.what;
        EXPECT_EQ(platform.events.size(), c.left) << c.what;
        for (const std::string &call : platform.calls) {
            if (call.starts_with("PollEvents")) {
                EXPECT_EQ(call, "PollEvents ptr 10 2 24") << c.what;
            }
        }
    }
}

struct MessageCase {
    const char *what;
    zebEvent event;
    bool fullscreen;
};

TEST(QelMainLoop, OnlyTheMaximiseCommandSwitchesToFullScreen) {
    // 0xF030 and 0xF032 differ only in the lowest four bits, so the command has to be compared
    // without them: 0xF032 & 0xFFF0 is 0xF030.
    const MessageCase cases[] = {
        {"maximise", windowMessage(zebMsgSysCommand, 0xF030), true},
        {"maximise with the low bits the system sets", windowMessage(zebMsgSysCommand, 0xF032), true},
        {"minimise", windowMessage(zebMsgSysCommand, 0xF020), false},
        {"close from the window menu", windowMessage(zebMsgSysCommand, 0xF060), false},
        {"maximise code under another message", windowMessage(0x111, 0xF030), false},
        {"activation", windowMessage(zebMsgNcActivate, 1), false},
        {"deactivation", windowMessage(zebMsgNcActivate, 0), false},
    };
    const TempDir folder;
    for (const auto &c : cases) {
        // A new shell for each row, so that full screen switched on in one cannot carry over into
        // the next, which may expect it off.
        qelShell app;
        app.options().optionsFilePath = osToUtf16(folder.file("options.kqo"));  // written by the switch
        qelHandleEvent(app, c.event);
        EXPECT_EQ(app.options().fullscreen, c.fullscreen) << c.what;
        EXPECT_FALSE(app.quitRequested()) << c.what;
    }
}

// Losing the window's activation pauses the running mode and getting it back resumes it; while
// a fade runs, the pause waits for the end of the fade's frame.
TEST(QelMainLoop, FocusLossPausesAndFocusReturnResumes) {
    RecordingPlatform platform;
    qelShell app;
    app.setMode(kModeMainMenu);
    qelHandleEvent(app, windowMessage(zebMsgNcActivate, 0));
    EXPECT_TRUE(app.paused());
    qelHandleEvent(app, windowMessage(zebMsgNcActivate, 1));
    EXPECT_FALSE(app.paused());

    xuiImage picture;
    xuiDocument holder;
    holder.addChild(&picture);
    app.screenFade().createLayers();
    app.takeScreenTexture();
    app.startScreenFade(0.0f, 1.0f, 100.0f, &picture, 1, true);
    qelHandleEvent(app, windowMessage(zebMsgNcActivate, 0));
    EXPECT_FALSE(app.paused()) << "held while the fade runs";
    // Stops at the first paused frame; the cap of ten frames, 330 ticks in all, turns a fade that
    // never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 10 && !app.paused(); ++frame) {
        platform.ticks += 33;
        app.tick();
    }
    EXPECT_FALSE(app.inputBlocked());
    EXPECT_TRUE(app.paused()) << "paused right after the fade ended";
    EXPECT_EQ(picture.parent(), &holder);
    // Both nodes are locals, so the picture is detached before either is destroyed.
    holder.removeChild(&picture);
}

}  // namespace
