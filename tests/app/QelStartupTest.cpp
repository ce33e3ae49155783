#include "qelStartup.h"

#include "Exception.h"
#include "qelGlobals.h"
#include "zeb.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A platform that writes down, in order, the calls the display start-up makes. Opening the
// display runs the two callbacks the start-up registered, as the library does.
struct DisplayPlatform {
    static inline std::vector<std::string> calls;
    static inline int32_t initializeResult = 1;
    static inline bool displayOpens = true;
    static inline zebWindowClassFn windowClass = nullptr;
    static inline zebOpenDisplayFn openDisplay = nullptr;
    static inline void *openDisplayUser = nullptr;
    static inline zebWindowClass classRecord{};
    static inline zebDisplaySettings settings{};
    static inline zebImage screen{};
    static inline int displayToken = 0;

    static zebDisplay *display() { return reinterpret_cast<zebDisplay *>(&displayToken); }
    static void record(std::string call) { calls.push_back(std::move(call)); }

    DisplayPlatform(int32_t initialize, bool opens) {
        calls.clear();
        initializeResult = initialize;
        displayOpens = opens;
        windowClass = nullptr;
        openDisplay = nullptr;
        openDisplayUser = nullptr;
        screen = zebImage{};
        table.zebSDLGetTicks = [] { record("GetTicks"); return 1u; };
        table.SDLInitialize = [](const char *options) {
            record(std::string("Initialize '") + options + "'");
            return initializeResult;
        };
        table.zebSDLEnable = [](uint32_t options) { record("Enable " + std::to_string(options)); };
        table.zebSDLShowCursor = [](int32_t show) { record("ShowCursor " + std::to_string(show)); return 0; };
        table.zebSDLWINSetWindowClassCallback = [](zebWindowClassFn callback, void *user) {
            record(std::string("WindowClassCallback") + (user ? " user" : ""));
            windowClass = callback;
        };
        table.zebSDLWINSetOpenDisplayCallback = [](zebOpenDisplayFn callback, void *user) {
            record("OpenDisplayCallback");
            openDisplay = callback;
            openDisplayUser = user;
        };
        table.zebSDLOpenDisplay = [](int32_t x, int32_t y, int32_t bits, int32_t flags) -> zebDisplay * {
            record("OpenDisplay " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(bits) + " " +
                   std::to_string(flags));
            std::memset(&classRecord, 0x55, sizeof classRecord);
            std::memset(&settings, 0x55, sizeof settings);
            if (windowClass) windowClass(nullptr, &classRecord);
            if (openDisplay) openDisplay(openDisplayUser, &settings);
            return displayOpens ? display() : nullptr;
        };
        table.zebSDLGetRenderTarget = [] { record("GetRenderTarget"); return &screen; };
        table.zebSDLSetRenderTarget = [](zebImage *image) -> zebImage * {
            record(std::string("SetRenderTarget ") + (image ? "image" : "screen"));
            return nullptr;
        };
        table.zebSDLShowDisplay = [](zebDisplay *shown, int32_t show) {
            record(std::string("ShowDisplay ") + (shown == display() ? "display " : "other ") + std::to_string(show));
        };
        table.zebSDLDisplayMode = [](zebDisplay *, int32_t mode) { record("DisplayMode " + std::to_string(mode)); };
        theZebFunctionTable = &table;
    }
    ~DisplayPlatform() {
        theApplication.qelApplication::unloadDocuments();
        theApplication.setDisplay(nullptr);
        theApplication.options().fullscreen = false;
        theZebFunctionTable = nullptr;
    }

    zebFunctionTable table;
};

TEST(QelInitDisplay, StartsTheDriverThenOpensAndShowsTheDisplayInOrder) {
    for (const bool fullscreen : {false, true}) {
        DisplayPlatform platform(1, true);
        theApplication.options().fullscreen = fullscreen;
        EXPECT_TRUE(qelInitDisplay());
        const std::vector<std::string> startup = {
            "WindowClassCallback", "GetTicks", "Initialize ''", "Enable 132", "ShowCursor 1", "OpenDisplayCallback",
            "OpenDisplay 0 0 32 0", "GetRenderTarget", "SetRenderTarget screen", "ShowDisplay display 1",
            "SetRenderTarget screen",
        };
        ASSERT_GE(DisplayPlatform::calls.size(), startup.size());
        EXPECT_EQ(std::vector<std::string>(DisplayPlatform::calls.begin(), DisplayPlatform::calls.begin() + startup.size()),
                  startup);
        // The saved window mode is applied last.
        const std::string mode = fullscreen ? "DisplayMode 1" : "DisplayMode 2";
        EXPECT_NE(std::find(DisplayPlatform::calls.begin() + startup.size(), DisplayPlatform::calls.end(), mode),
                  DisplayPlatform::calls.end()) << mode;

        EXPECT_EQ(theApplication.display(), DisplayPlatform::display());
        ASSERT_NE(theApplication.screenTexture(), nullptr);
        EXPECT_EQ(theApplication.screenTexture()->image(), &DisplayPlatform::screen);
        EXPECT_EQ(DisplayPlatform::screen.refcount, 1); // the screen texture's reference
    }
}

TEST(QelInitDisplay, CallbacksDescribeTheWindow) {
    DisplayPlatform platform(1, true);
    qelInitDisplay();
    EXPECT_EQ(DisplayPlatform::openDisplayUser, &theApplication);
    EXPECT_EQ(DisplayPlatform::classRecord.icon, 102);
    EXPECT_EQ(DisplayPlatform::classRecord.style, 0);
    const zebDisplaySettings &s = DisplayPlatform::settings;
    EXPECT_EQ(s.width, 1024);
    EXPECT_EQ(s.height, 768);
    EXPECT_EQ(s.bitsPerPixel, 32);
    EXPECT_EQ(s.flags, 2);
    EXPECT_EQ(std::vector<int32_t>(std::begin(s.reserved), std::end(s.reserved)), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_STREQ(s.title, "Quenthira");
    EXPECT_EQ(s.reserved2, 0);
}

TEST(QelInitDisplay, FailuresThrowTheirTexts) {
    struct Case {
        const char *what;
        int32_t initialize;
        bool opens;
        std::u16string text;
        std::string lastCall;
    };
    const Case cases[] = {
        {"driver", 0, true, u"Exception : 'unable to initialize display driver' in main line 206", "Initialize ''"},
        {"display", 1, false, u"Exception : 'unable to initialize display' in qelApplication line 505",
         "OpenDisplay 0 0 32 0"},
    };
    for (const Case &c : cases) {
        DisplayPlatform platform(c.initialize, c.opens);
        try {
            qelInitDisplay();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const Exception &e) {
            EXPECT_EQ(e.toString(), c.text) << c.what;
        }
        ASSERT_FALSE(DisplayPlatform::calls.empty());
        EXPECT_EQ(DisplayPlatform::calls.back(), c.lastCall) << c.what;
        EXPECT_EQ(theApplication.display(), nullptr) << c.what;
    }
}

} // namespace
