/*
 * Checks that the library's entry points can be called while it is stopped, and that starting and
 * stopping can be repeated. One helper calls them with null, made-up and stale handles, and the
 * tests run it before a start, after a stop and after a failed start. The library's state and the
 * SDL_VIDEODRIVER variable are shared by the whole process, so the tests set or restore them
 * around their work.
 */
#include "zebPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Reports a failure just by being called, so it needs no shared flag.
uint32_t neverCalled(void *, uint32_t interval) {
    ADD_FAILURE() << "a timer ran while the library was stopped";
    return interval;
}

int32_t keepAll(void *, const zebEvent *) { return 1; }

/* Everything that needs a running library answers 0 or null and does no harm. */
void expectQuietWhenStopped() {
    // These addresses belong to no object. A call that read through one would most likely crash,
    // so handles have to be recognised without being dereferenced.
    auto *stale = reinterpret_cast<zebDisplay *>(0x1000);
    auto *staleCursor = reinterpret_cast<zebCursor *>(0x2000);
    zebEvent event{};
    event.type = zebEventUser;
    zebEvent buffer[10];

    EXPECT_EQ(zebSDLOpenDisplay(0, 0, 32, 0), nullptr);
    EXPECT_EQ(zebSDLGetActiveDisplay(), nullptr);
    EXPECT_EQ(zebSDLWINGetDisplayHWND(stale), nullptr);
    // Setting an unknown display must not make it the active one, which the next line confirms.
    zebSDLSetActiveDisplay(stale);
    EXPECT_EQ(zebSDLGetActiveDisplay(), nullptr);
    zebSDLDisplayMode(stale, zebModeFullscreen);
    zebSDLUpdateRect(stale, 0, 0, 10, 10);
    zebSDLUpdateRects(stale, 1, nullptr);
    zebSDLFlip(stale);
    zebSDLShowDisplay(stale, 1);
    zebSDLCloseDisplay(stale);
    zebSDLCloseDisplay(nullptr);

    EXPECT_EQ(zebSDLWaitEvent(&event), 0);
    EXPECT_EQ(zebSDLWaitEvent(nullptr), 0);
    EXPECT_EQ(zebSDLPushEvent(&event), 0);
    EXPECT_EQ(zebSDLPushEvent(nullptr), 0);
    EXPECT_EQ(zebSDLPollEvents(buffer, 10, zebPollGet, zebEventUser), 0);
    zebSDLAddEventFilter(keepAll, nullptr);
    zebSDLRemoveEventFilter(keepAll);

    EXPECT_EQ(zebSDLSetTimer(1, neverCalled, nullptr, 2), 0);
    zebSDLRemoveTimer(1);
    // Gives a timer that had started after all the time to run and fail through neverCalled.
    zebSDLSleep(2);
    (void)zebSDLGetTicks();

    EXPECT_EQ(zebSDLCreateCursor(nullptr, nullptr, 32, 32, 0, 0), nullptr);
    // A 32 by 32 plane at one bit per pixel takes 32 * 32 / 8 = 128 bytes, so the arguments are
    // valid and the null answer comes from the stopped state.
    uint8_t planes[128] = {};
    EXPECT_EQ(zebSDLCreateCursor(planes, planes, 32, 32, 0, 0), nullptr);
    zebSDLSetCursor(staleCursor);
    zebSDLFreeCursor(staleCursor);
    zebSDLFreeCursor(nullptr);
    EXPECT_EQ(zebSDLGetCursor(), nullptr);
    // The previous value is put back below, so the helper leaves cursor visibility as it found it
    // for its next run.
    int32_t before = zebSDLShowCursor(0);
    EXPECT_EQ(zebSDLIsCursorVisible(), 0);
    zebSDLShowCursor(before);

    int32_t x = -1, y = -1, count = 0;
    (void)zebSDLGetMouseState(&x, &y);
    (void)zebSDLGetMouseState(nullptr, nullptr);
    zebSDLMoveMouse(5, 6);
    // The key table is available even when stopped, with its full count of 323 entries.
    EXPECT_NE(zebSDLGetKeyState(&count), nullptr);
    EXPECT_EQ(count, 323);
    (void)zebSDLGetModState();
    SDLTerminate();
}

TEST(ZebLifecycle, EntryPointsAreHarmlessBeforeTheFirstStart) {
    // Forces the stopped state, whatever ran earlier in the process.
    SDLTerminate();
    expectQuietWhenStopped();
}

TEST(ZebLifecycle, StartingTwiceAndStoppingTwiceAreHarmless) {
    // The last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_NE(SDLInitialize(""), 0);
    ASSERT_NE(SDLInitialize(nullptr), 0);
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    // The display is left open on purpose, so that stopping has to deal with it and the handle
    // goes stale.
    SDLTerminate();
    SDLTerminate();
    expectQuietWhenStopped();
    zebSDLFlip(display);  // the old handle is no longer a display
    EXPECT_EQ(zebSDLWINGetDisplayHWND(display), nullptr);

    ASSERT_NE(SDLInitialize(""), 0) << "the library starts again after a stop";
    EXPECT_NE(zebSDLOpenDisplay(0, 0, 32, 0), nullptr);
    SDLTerminate();
}

TEST(ZebLifecycle, AFailedStartAnswersZero) {
    const char *before = std::getenv("SDL_VIDEODRIVER");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SDLInitialize(""), 0);
    expectQuietWhenStopped();
    // An unset variable is removed again, not set to an empty string, so later starts see the
    // environment as it was.
    if (before)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
