/*
 * Runs qelInitDisplay against a recording platform and checks the order of the calls it makes, the
 * window settings its callbacks supply, and the exception text when the driver or the display
 * fails. Each test builds a DisplayPlatform first, since its constructor sets how the driver
 * answers and points the options file into a temporary folder before startup can write it. The
 * tests share the global theApplication, so the destructor puts back the state they change.
 */
#include "qelStartup.h"

#include "Exception.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelGlobals.h"
#include "zeb.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The recording platform with the application's display state put back afterwards; the options
// file, which the window-mode set writes, goes to a folder of the test's own.
struct DisplayPlatform : RecordingPlatform {
    // An initialize of 1 lets startup go on and 0 makes it throw; opens decides whether the
    // display can then be opened.
    DisplayPlatform(int32_t initialize, bool opens) {
        initializeResult = initialize;
        displayOpens = opens;
        ticks = 1;
        theApplication.options().optionsFilePath = osToUtf16(options());
    }
    // This body runs before the folder and the base class are destroyed, so the application gives
    // up its documents and display while the platform behind them still exists.
    ~DisplayPlatform() {
        // The qualified name skips virtual dispatch: qelShell's own version runs even where the
        // application's class overrides it.
        theApplication.qelShell::unloadDocuments();
        theApplication.setDisplay(nullptr);
        theApplication.options().fullscreen = false;
        theApplication.options().optionsFilePath.clear();
    }
    std::string options() const { return folder.file("options.kqo"); }

    TempDir folder;
};

TEST(QelInitDisplay, StartsTheDriverThenOpensAndShowsTheDisplayInOrder) {
    for (const bool fullscreen : {false, true}) {
        DisplayPlatform platform(1, true);
        theApplication.options().fullscreen = fullscreen;
        EXPECT_TRUE(qelInitDisplay());
        const std::vector<std::string> startup = {
            "WINSetWindowClassCallback ptr null",
            "GetTicks",
            "Initialize ''",
            "Enable 132",
            "ShowCursor 1",
            "WINSetOpenDisplayCallback ptr ptr",
            "OpenDisplay 0 0 32 0",
            "GetRenderTarget",
            "SetRenderTarget null",
            "ShowDisplay display 1",
            "SetRenderTarget null",
        };
        // Stops the test on a short record, because the next line would otherwise copy past the
        // end of calls.
        ASSERT_GE(platform.calls.size(), startup.size());
        EXPECT_EQ(std::vector<std::string>(platform.calls.begin(), platform.calls.begin() + startup.size()), startup);
        // The saved window mode is applied last, and the options file written with it.
        const std::string mode = fullscreen ? "DisplayMode display 1" : "DisplayMode display 2";
        EXPECT_NE(
            readWholeFile(platform.options())
                .find(std::string("<label id=\"fullscreen\" caption=\"") + (fullscreen ? "true" : "false") + "\"/>"),
            std::string::npos);
        // The search begins after the startup calls, so a window mode set before ShowDisplay would
        // not count.
        EXPECT_NE(std::find(platform.calls.begin() + startup.size(), platform.calls.end(), mode), platform.calls.end())
            << mode;

        EXPECT_EQ(theApplication.display(), platform.display());
        ASSERT_NE(theApplication.screenTexture(), nullptr);
        EXPECT_EQ(theApplication.screenTexture()->image(), &platform.screen);
        EXPECT_EQ(platform.screen.refcount, 1);  // the screen texture's reference
    }
}

TEST(QelInitDisplay, CallbacksDescribeTheWindow) {
    DisplayPlatform platform(1, true);
    qelInitDisplay();
    EXPECT_EQ(platform.openDisplayUser, &theApplication);
    EXPECT_EQ(platform.windowClass.icon, 102);
    EXPECT_EQ(platform.windowClass.style, 0);
    const zebDisplaySettings &s = platform.displaySettings;
    // The size comes from the callback: the OpenDisplay call itself is recorded with 0 0 for it.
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
    // The last call shows how far startup got: with initialize 0 nothing follows Initialize, and
    // with a display that does not open nothing follows OpenDisplay.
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
        ASSERT_FALSE(platform.calls.empty());
        EXPECT_EQ(platform.calls.back(), c.lastCall) << c.what;
        EXPECT_EQ(theApplication.display(), nullptr) << c.what;
    }
}

}  // namespace
