/*
 * Drives the display layer on top of a real SDL, by default with its offscreen video driver. The
 * fixture starts SDL and registers callbacks that fill the window records from a CallbackLog, so a
 * test changes the log before it opens a display. Drawings go to the render target and reach the
 * window at a flip, where SDL reads them back. Input is pushed or scripted and comes out as
 * zebEvents, and the mouse and key states follow the events read. The script and the frame log are
 * named by environment variables, set before the display is opened.
 */
#include "FrameLogLine.h"
#include "TempDir.h"
#include "zebPlatform.h"
#include "zebRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Shared between a test and the two callbacks: calls keeps their order, and the other fields are
// what openDisplay answers.
struct CallbackLog {
    std::vector<std::string> calls;
    std::string title = "Quenthira";
    int32_t width = 1024, height = 768;
};

void windowClass(void *user, zebWindowClass *record) {
    static_cast<CallbackLog *>(user)->calls.push_back("class");
    record->icon = 102;
}

void openDisplay(void *user, zebDisplaySettings *record) {
    auto *log = static_cast<CallbackLog *>(user);
    log->calls.push_back("open");
    record->width = log->width;
    record->height = log->height;
    record->bitsPerPixel = 32;
    record->flags = 2;
    std::memset(record->title, 0, sizeof record->title);
    // Copies no more than the field holds. A title as long as the field or longer leaves no
    // terminating zero, so the reader must not count on one.
    std::memcpy(record->title, log->title.data(), std::min(log->title.size(), sizeof record->title));
}

// Gives null once the display is closed, as the handle behind it is then gone.
SDL_Window *windowOf(zebDisplay *display) { return static_cast<SDL_Window *>(zebSDLWINGetDisplayHWND(display)); }

class ZebDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver that is already set, so the tests can also be run on
        // another one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Values from the outer environment would add events or write a log in tests that expect
        // neither.
        unsetenv("ZEB_INPUT_SCRIPT");
        unsetenv("ZEB_FRAME_LOG");
        // Unlike SDL's own SDL_Init, this answers nonzero on success.
        ASSERT_NE(SDLInitialize(""), 0);
        zebSDLWINSetWindowClassCallback(windowClass, &log);
        zebSDLWINSetOpenDisplayCallback(openDisplay, &log);
    }
    void TearDown() override {
        SDLTerminate();
        // The registered pointers lead to log, which is destroyed with the fixture, so they must
        // not stay behind.
        zebSDLWINSetWindowClassCallback(nullptr, nullptr);
        zebSDLWINSetOpenDisplayCallback(nullptr, nullptr);
        unsetenv("ZEB_INPUT_SCRIPT");
        unsetenv("ZEB_FRAME_LOG");
    }

    zebEvent waitOne() {
        zebEvent event{};
        EXPECT_EQ(zebSDLWaitEvent(&event), 1);
        return event;
    }

    /* The next event that is not one of the window's own notices. */
    zebEvent nextScripted() {
        // An activation notice can come between the events a test waits for, so it is skipped
        // here. Other window messages are returned and would fail the test's comparison.
        for (;;) {
            zebEvent event = waitOne();
            if (event.type != zebEventWindowMessage || event.window.msg != zebMsgNcActivate) return event;
        }
    }

    CallbackLog log;
};

TEST_F(ZebDisplayTest, OpensAHiddenWindowOfTheCallbacksSizeAndTitle) {
    log.title = "Quenthira";
    // The size passed is 0 by 0; the one that counts is the callback's 1024 by 768.
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"class", "open"}));
    EXPECT_EQ(zebSDLGetActiveDisplay(), display);

    SDL_Window *window = windowOf(display);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Quenthira");
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    // The window stays hidden until zebSDLShowDisplay, so nothing appears before the program is
    // ready for it.
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);

    zebImage *screen = zebSDLGetRenderTarget();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 1024);
    EXPECT_EQ(screen->h, 768);

    zebSDLShowDisplay(display, 1);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    EXPECT_EQ(zebSDLOpenDisplay(0, 0, 32, 0), display) << "a second open answers the display already open";
}

// A width of 0 and a height of -5 are replaced by 1024 by 768, and of the 300 characters in the
// title 255 reach the window.
TEST_F(ZebDisplayTest, UnusableSettingsGiveTheDefaultScreenAndABoundedTitle) {
    log.width = 0;
    log.height = -5;
    log.title = std::string(300, 'x');
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(windowOf(display), &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(std::string(SDL_GetWindowTitle(windowOf(display))), std::string(255, 'x'));
}

TEST_F(ZebDisplayTest, FlipPresentsTheScreenImage) {
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    zebImage *screen = zebSDLGetRenderTarget();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(zebSDLLockTexture(screen), 0);
    for (int32_t y = 0; y < screen->h; ++y) {
        // The pitch is the length of a row in bytes and may be more than the width times four, so
        // rows are found by bytes and not by pixels.
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(screen->pixels) + y * screen->pitch);
        for (int32_t x = 0; x < screen->w; ++x) row[x] = x < 512 ? 0xFFFF0000u : 0xFF0000FFu;
    }
    zebSDLUnlockTexture(screen);
    zebSDLFlip(display);

    SDL_Renderer *renderer = SDL_GetRenderer(windowOf(display));
    ASSERT_NE(renderer, nullptr);
    uint32_t left = 0, right = 0;
    // The columns 10 and 1000 lie well on either side of the colour change at 512.
    SDL_Rect leftPixel{10, 300, 1, 1}, rightPixel{1000, 300, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &leftPixel, SDL_PIXELFORMAT_ARGB8888, &left, 4), 0);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &rightPixel, SDL_PIXELFORMAT_ARGB8888, &right, 4), 0);
    // Only the colour is compared; the top byte is alpha.
    EXPECT_EQ(left & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(right & 0xFFFFFF, 0x0000FFu);
}

// Flips after small drawings put only the changed boxes on the window; the window then shows
// exactly the screen, translucent pixels over black, after each of a run of random fills.
TEST_F(ZebDisplayTest, FlipsOfSmallChangesShowTheWholeScreen) {
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    zebImage *screen = zebSDLGetRenderTarget();
    SDL_Renderer *renderer = SDL_GetRenderer(windowOf(display));
    // Done before any drawing, so that each flip in the loop follows small changes only.
    zebSDLFlip(display);
    uint32_t seed = 7;
    // A fixed generator, so every run draws from the same numbers. The state wraps at 32 bits and
    // its upper half is used: seed 7 becomes 3429651764, the upper half is 52332, and modulo 1000
    // the first x is 332.
    const auto next = [&seed](uint32_t range) { return (seed = seed * 1103515245u + 12345u) / 65536u % range; };
    std::vector<uint32_t> shown(size_t(screen->w) * size_t(screen->h));
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 3; ++i) {
            const float x = float(next(1000)), y = float(next(740));
            // The corner can be at 999, 739 and the size up to 89 by 59, so some quads run past
            // the right or bottom edge and some may be empty. Half of the colours on average are
            // translucent, with alpha 0x40.
            zebGeometry g =
                zebQuad(x, y, x + float(next(90)), y + float(next(60)), next(2) ? 0xff2080ffu : 0x40c02080u);
            zebSDLEnable(zebOptFill);
            zebSDLDrawGeometry(&g);
            zebSDLDisable(zebOptFill);
        }
        zebSDLFlip(display);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), screen->w * 4), 0);
        int32_t pitch = 0;
        const uint32_t *expected = zebImagePresentPixels(screen, &pitch);
        // The loop below walks both buffers with one index, which only works when the rows have no
        // padding.
        ASSERT_EQ(pitch, screen->w * 4);
        for (size_t p = 0; p < shown.size(); ++p)
            ASSERT_EQ(shown[p], expected[p]) << "round " << round << " pixel " << p;
    }
}

TEST_F(ZebDisplayTest, FullScreenAndBackKeepTheScreenAndGamePixels) {
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    zebSDLShowDisplay(display, 1);
    zebImage *screen = zebSDLGetRenderTarget();

    zebSDLDisplayMode(display, zebModeFullscreen);
    EXPECT_EQ(SDL_GetWindowFlags(windowOf(display)) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The same pointer must come back, since callers may keep the render target across a change of
    // mode.
    EXPECT_EQ(zebSDLGetRenderTarget(), screen);
    zebSDLFlip(display);
    // The position is given in game pixels and must read back the same, whatever the size of the
    // desktop.
    zebSDLMoveMouse(512, 384);
    int32_t x = -1, y = -1;
    zebSDLGetMouseState(&x, &y);
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);

    zebSDLDisplayMode(display, zebModeWindow);
    EXPECT_EQ(SDL_GetWindowFlags(windowOf(display)) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    int w = 0, h = 0;
    SDL_GetWindowSize(windowOf(display), &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    // After this call too the display must flip and keep its render target.
    zebSDLDisplayMode(display, 7);
    zebSDLFlip(display);
    EXPECT_EQ(zebSDLGetRenderTarget(), screen);
}

TEST_F(ZebDisplayTest, PositionsStayInGamePixelsWhenTheWindowIsScaled) {
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    SDL_Window *window = windowOf(display);
    // A window of another shape than the screen (as full screen on a wide
    // desktop) shows the picture with bars; points on a bar stay on the edge.
    const struct {
        int windowW, windowH;
        int32_t x, y;
        uint16_t expectX, expectY;
    } cases[] = {
        {2048, 1536, 1000, 600, 500, 300},
        {2048, 1000, 1024, 500, 512, 384},
        {2048, 1000, 100, 999, 0, 767},
        {2048, 1000, 2000, 0, 1023, 0},
    };
    for (const auto &c : cases) {
        SDL_SetWindowSize(window, c.windowW, c.windowH);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        ASSERT_EQ(w, c.windowW);
        ASSERT_EQ(h, c.windowH);

        // Pushed straight into SDL in window coordinates, as a real mouse would report it, so the
        // conversion has to happen on the way out.
        SDL_Event motion{};
        motion.motion.type = SDL_MOUSEMOTION;
        motion.motion.windowID = SDL_GetWindowID(window);
        motion.motion.x = c.x;
        motion.motion.y = c.y;
        ASSERT_EQ(SDL_PushEvent(&motion), 1);
        zebEvent event{};
        // Resizing the window can put events of its own ahead of the motion, so those are read and
        // dropped.
        do ASSERT_EQ(zebSDLWaitEvent(&event), 1);
        while (event.type != zebEventMouseMotion);
        EXPECT_EQ(event.motion.x, c.expectX) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
        EXPECT_EQ(event.motion.y, c.expectY) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
        int32_t x = 0, y = 0;
        zebSDLGetMouseState(&x, &y);
        EXPECT_EQ(x, c.expectX);
        EXPECT_EQ(y, c.expectY);
    }
}

TEST_F(ZebDisplayTest, MovingTheMouseKeepsItOnTheScreen) {
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    const struct {
        int32_t x, y, expectX, expectY;
    } cases[] = {{0, 0, 0, 0}, {1023, 767, 1023, 767}, {5000, -3, 1023, 0}};
    for (const auto &c : cases) {
        zebSDLMoveMouse(c.x, c.y);
        int32_t x = -1, y = -1;
        zebSDLGetMouseState(&x, &y);
        EXPECT_EQ(x, c.expectX);
        EXPECT_EQ(y, c.expectY);
    }
    // Both pointers may be null when only the buttons are wanted; none is down here.
    EXPECT_EQ(zebSDLGetMouseState(nullptr, nullptr), 0u);
}

TEST_F(ZebDisplayTest, ClosingForgetsTheDisplay) {
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    zebSDLCloseDisplay(display);
    EXPECT_EQ(zebSDLGetActiveDisplay(), nullptr);
    // The old handle may still be passed after the close: it answers null, and the flip and the
    // second close below have no effect. A new display can then be opened without starting SDL
    // again.
    EXPECT_EQ(zebSDLWINGetDisplayHWND(display), nullptr);
    zebSDLFlip(display);
    zebSDLCloseDisplay(display);
    EXPECT_NE(zebSDLOpenDisplay(0, 0, 32, 0), nullptr);
}

/* Cursor planes: a black frame around a white inside, transparent corner. */
void cursorPlanes(uint8_t (&data)[128], uint8_t (&mask)[128]) {
    for (int row = 0; row < 32; ++row)
        for (int byte = 0; byte < 4; ++byte) {
            bool frame = row == 0 || row == 31;
            // The first and last rows are all black. In the others 0x80 sets column 0 and 0x01
            // column 31, which draws the sides of the frame.
            data[row * 4 + byte] = frame ? 0xFF : (byte == 0 ? 0x80 : byte == 3 ? 0x01 : 0);
            mask[row * 4 + byte] = 0xFF;
        }
    // Clears the mask bit of the top left pixel only.
    mask[0] = 0x7F;
}

TEST_F(ZebDisplayTest, CursorsAreMadeChosenAndFreed) {
    ASSERT_NE(zebSDLOpenDisplay(0, 0, 32, 0), nullptr);
    uint8_t data[128], mask[128];
    cursorPlanes(data, mask);
    zebCursor *arrow = zebSDLCreateCursor(data, mask, 32, 32, 0, 0);
    zebCursor *hand = zebSDLCreateCursor(data, mask, 32, 32, 6, 0);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(hand, nullptr);
    // Creating a cursor does not choose it.
    EXPECT_EQ(zebSDLGetCursor(), nullptr);
    zebSDLSetCursor(hand);
    EXPECT_EQ(zebSDLGetCursor(), hand);
    zebSDLFreeCursor(hand);
    // Freeing the chosen cursor also leaves none chosen, so the freed handle is not given out
    // again.
    EXPECT_EQ(zebSDLGetCursor(), nullptr);
    zebSDLSetCursor(hand);  // freed: ignored
    EXPECT_EQ(zebSDLGetCursor(), nullptr);

    // Each row breaks one rule: a missing plane, a width that is not a multiple of 8, an empty or
    // negative size, or a hot spot outside the image. Column 32 is the first one outside, as the
    // columns end at 31.
    const struct {
        const uint8_t *data, *mask;
        int32_t w, h, hotX, hotY;
    } refused[] = {{nullptr, mask, 32, 32, 0, 0}, {data, nullptr, 32, 32, 0, 0}, {data, mask, 30, 32, 0, 0},
                   {data, mask, 0, 32, 0, 0},     {data, mask, 32, -1, 0, 0},    {data, mask, 32, 32, 32, 0},
                   {data, mask, 32, 32, 0, -1}};
    for (const auto &c : refused) EXPECT_EQ(zebSDLCreateCursor(c.data, c.mask, c.w, c.h, c.hotX, c.hotY), nullptr);

    zebSDLSetCursor(arrow);
    // TearDown terminates a second time, so that has to be harmless as well.
    SDLTerminate();
    EXPECT_EQ(zebSDLGetCursor(), nullptr);
    zebSDLSetCursor(arrow);
    zebSDLFreeCursor(arrow);  // a handle outlives the SDL cursor behind it
}

TEST_F(ZebDisplayTest, CursorVisibilityAnswersThePreviousState) {
    EXPECT_EQ(zebSDLShowCursor(1), 1);
    EXPECT_EQ(zebSDLShowCursor(0), 1);
    EXPECT_EQ(zebSDLIsCursorVisible(), 0);
    // -1 only asks: it answers the current state and leaves it as it is.
    EXPECT_EQ(zebSDLShowCursor(-1), 0);
    EXPECT_EQ(zebSDLIsCursorVisible(), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(zebSDLShowCursor(1), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(ZebDisplayTest, ScriptedInputThatFindsTheQueueFullGoesInOnALaterFlipInOrder) {
    TempDir dir;
    setenv("ZEB_INPUT_SCRIPT", dir.write("input.txt", "frame 1\nkey 97\nquit\n").c_str(), 1);
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    SDL_Event filler{};
    filler.type = SDL_USEREVENT;
    // SDL_PushEvent answers 1 until the queue is full, so this loop leaves no room for the
    // script's events.
    int filled = 0;
    while (SDL_PushEvent(&filler) == 1) ++filled;
    ASSERT_GT(filled, 0);

    zebSDLFlip(display);
    // Throws the filler away, which makes room for the second flip to deliver what was refused.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    zebSDLFlip(display);
    zebEvent marker{};
    // Pushed after the flips, so it marks the end: all that is read before it came from the
    // script.
    marker.user = {zebEventUser, 1, 0, 0};
    ASSERT_EQ(zebSDLPushEvent(&marker), 1);
    std::vector<int32_t> types;
    for (zebEvent event = nextScripted(); event.type != zebEventUser; event = nextScripted())
        types.push_back(event.type);
    EXPECT_EQ(types, (std::vector<int32_t>{zebEventKeyDown, zebEventKeyUp, zebEventQuit}))
        << "what the full queue refused on flip 1 comes on flip 2, before what is pushed after it";
}

TEST_F(ZebDisplayTest, ScriptedInputArrivesAfterItsFramesAndMovesTheMouseState) {
    TempDir dir;
    std::string capture = dir.file("shot.png");
    std::string logPath = dir.file("frames.log");
    // Lines before the first frame line are due at once, and those after frame 1 or frame 2 wait
    // for that flip. The line that is no command is passed over, and the ones after it still work.
    setenv("ZEB_INPUT_SCRIPT",
           dir.write("input.txt",
                     "# test\nmove 100 200\nframe 1\nclick 300 400\ntext Ab\nnonsense here\nframe 2\n"
                     "capture " +
                         capture + "\nwheel down\nquit\n")
               .c_str(),
           1);
    setenv("ZEB_FRAME_LOG", logPath.c_str(), 1);
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);

    // Arrives before any flip, because the move stands above the first frame line.
    zebEvent event = nextScripted();
    EXPECT_EQ(event.type, zebEventMouseMotion);
    int32_t x = 0, y = 0;
    zebSDLGetMouseState(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);

    zebEvent tickEvent{};
    // If an event of frame 1 had been queued too early, it would be read ahead of this one.
    tickEvent.user = {zebEventUser, 1, 0, 0};
    zebSDLPushEvent(&tickEvent);
    EXPECT_EQ(nextScripted().type, zebEventUser) << "nothing of frame 1 comes before flip 1";

    zebSDLFlip(display);
    // A click first moves the mouse to its place, then presses and releases.
    EXPECT_EQ(nextScripted().type, zebEventMouseMotion);
    event = nextScripted();
    EXPECT_EQ(event.type, zebEventMouseButtonDown);
    EXPECT_EQ(event.button.x, 300);
    EXPECT_EQ(event.button.y, 400);
    // The state belongs to the event last read: the button counts as down here, although its
    // release is already on the way.
    EXPECT_EQ(zebSDLGetMouseState(&x, &y), 1u);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 400);
    EXPECT_EQ(nextScripted().type, zebEventMouseButtonUp);
    EXPECT_EQ(zebSDLGetMouseState(nullptr, nullptr), 0u);

    event = nextScripted();
    EXPECT_EQ(event.type, zebEventKeyDown);
    // The capital A comes as the key a with left shift held, and only ch carries the capital. The
    // b after it needs no shift.
    EXPECT_EQ(event.key.sym, 'a');
    EXPECT_EQ(event.key.ch, 'A');
    EXPECT_EQ(event.key.mod, zebModLShift);
    int32_t keyCount = 0;
    // The key table is indexed by the key's sym and, like the mouse state, changes as events are
    // read.
    EXPECT_EQ(zebSDLGetKeyState(&keyCount)['a'], 1);
    EXPECT_EQ(keyCount, 323);
    EXPECT_EQ(zebSDLGetModState(), zebModLShift);
    EXPECT_EQ(nextScripted().type, zebEventKeyUp);
    EXPECT_EQ(zebSDLGetKeyState(nullptr)['a'], 0);
    EXPECT_EQ(nextScripted().key.ch, 'b');
    EXPECT_EQ(nextScripted().type, zebEventKeyUp);

    zebSDLFlip(display);
    event = nextScripted();
    EXPECT_EQ(event.type, zebEventMouseButtonDown);
    // The wheel has no event type of its own: one step down is a press and a release of button 5,
    // at the mouse's last position.
    EXPECT_EQ(event.button.button, 5);
    EXPECT_EQ(event.button.x, 300);
    EXPECT_EQ(nextScripted().type, zebEventMouseButtonUp);
    EXPECT_EQ(nextScripted().type, zebEventQuit);

    std::string png = readWholeFile(capture);
    ASSERT_GE(png.size(), 8u) << "the capture was not written";
    // A PNG file opens with eight signature bytes, of which the second to fourth are these
    // letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The display is still open here, so each flip has to bring its line out to the file. Flips
    // count from 1.
    EXPECT_EQ(readWholeFile(logPath).substr(0, 13), "flip 1 ticks ");
    EXPECT_NE(readWholeFile(logPath).find("\nflip 2 ticks "), std::string::npos);
}

std::uint64_t clockMicroseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::uint64_t(now.tv_sec) * 1000000 + std::uint64_t(now.tv_nsec) / 1000;
}

// The flipping thread's CPU time, in microseconds.
std::uint64_t threadMicroseconds() { return clockMicroseconds(CLOCK_THREAD_CPUTIME_ID); }

// Each flip's line holds the CPU time since the previous line (so the work between two flips is
// in the second), the real time over the same span (the work and a sleep that takes no CPU), no
// audio catch-up in a program that offers no counter, and the resident sizes.
TEST_F(ZebDisplayTest, TheFrameLogMeasuresTheWorkBetweenFlips) {
    TempDir dir;
    const std::string logPath = dir.file("frames.log");
    setenv("ZEB_FRAME_LOG", logPath.c_str(), 1);
    zebDisplay *display = zebSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    zebSDLFlip(display);
    // Both clocks start after the first flip and stop before the second, so the span measured here
    // lies inside the one the log measures and cannot be longer.
    const std::uint64_t begin = threadMicroseconds(), wallBegin = clockMicroseconds(CLOCK_MONOTONIC);
    // Volatile keeps the compiler from removing the additions. The loop uses up at least 3000
    // microseconds of CPU time.
    volatile std::uint64_t spin = 0;
    while (threadMicroseconds() - begin < 3000) spin = spin + 1;
    const std::uint64_t worked = threadMicroseconds() - begin;
    const timespec nap{0, 20'000'000};
    nanosleep(&nap, nullptr);
    const std::uint64_t passed = clockMicroseconds(CLOCK_MONOTONIC) - wallBegin;
    zebSDLFlip(display);

    const std::vector<FrameLogLine> lines = FrameLogLine::readFile(logPath);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].flip, 1u);
    EXPECT_EQ(lines[1].flip, 2u);
    // The added 1 allows for values cut down to whole microseconds.
    EXPECT_GE(lines[1].cpuMicroseconds + 1, worked) << "the work between the flips";
    EXPECT_GE(lines[1].wallMicroseconds + 1, passed) << "the work and the sleep between the flips";
    // The 20 ms sleep counts in the real time only, which sets the two measures apart.
    EXPECT_LT(lines[1].cpuMicroseconds, lines[1].wallMicroseconds) << "the sleep took no CPU";
    for (const FrameLogLine &line : lines) {
        EXPECT_EQ(line.audioMicroseconds, 0u);
        EXPECT_GT(line.residentKilobytes, 0u);
        // The peak is the largest size so far, so the present size cannot be above it.
        EXPECT_LE(line.residentKilobytes, line.peakKilobytes);
    }
}

TEST(FrameLogLine, ReadsTheFlipTicksAndTheMeasuresALineHolds) {
    struct Case {
        const char *line;
        bool flip;
        FrameLogLine expected;
    };
    // Flip and ticks are required, and the measures after them may be missing or in another order;
    // a missing one is 0. Reading stops at the first value that is no number: in "cpu many audio
    // 4" the audio stays 0 as well, but the line still counts.
    const Case cases[] = {
        {"flip 7 ticks 231 cpu 1500 wall 4100 audio 200 rss 51200 peak 60000",
         true,
         {7, 231, 1500, 4100, 200, 51200, 60000}},
        {"flip 1 ticks 33", true, {1, 33, 0, 0, 0, 0, 0}},
        {"flip 3 ticks 99 peak 10 wall 8 cpu 5", true, {3, 99, 5, 8, 0, 0, 10}},
        {"flip 2 ticks 66 cpu many audio 4", true, {2, 66, 0, 0, 0, 0, 0}},
        {"flop 2 ticks 66", false, {}},
        {"flip two ticks 66", false, {}},
        {"flip 2", false, {}},
        {"", false, {}},
    };
    for (const Case &c : cases) {
        const std::optional<FrameLogLine> line = FrameLogLine::parse(c.line);
        ASSERT_EQ(line.has_value(), c.flip) << c.line;
        // A line that is rightly refused has no fields to compare.
        if (!line) continue;
        EXPECT_EQ(line->flip, c.expected.flip) << c.line;
        EXPECT_EQ(line->ticks, c.expected.ticks) << c.line;
        EXPECT_EQ(line->cpuMicroseconds, c.expected.cpuMicroseconds) << c.line;
        EXPECT_EQ(line->wallMicroseconds, c.expected.wallMicroseconds) << c.line;
        EXPECT_EQ(line->audioMicroseconds, c.expected.audioMicroseconds) << c.line;
        EXPECT_EQ(line->residentKilobytes, c.expected.residentKilobytes) << c.line;
        EXPECT_EQ(line->peakKilobytes, c.expected.peakKilobytes) << c.line;
    }
}

}  // namespace
