#include "qelStartup.h"

#include "TempDir.h"
#include "qelGlobals.h"
#include "zeb.h"
#include "zebvfs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A second instance shuts down without having started anything, and the exit list may run the
// routine after an earlier call: neither may fail.
TEST(QelShutdown, ToleratesEveryStepThatNeverRan) {
    EXPECT_EQ(theTickTimer, 0);
    qelShutdown();
    qelShutdown();
    EXPECT_EQ(theApplication.screenTexture(), nullptr);
    EXPECT_EQ(theInstanceLock.state(), osInstanceLock::State::Unlocked);
}

// A platform that writes down the calls the shutdown makes.
struct ShutdownPlatform {
    static inline std::vector<std::string> calls;
    static inline zebImage screen{};

    ShutdownPlatform() {
        calls.clear();
        screen = zebImage{};
        table.zebSDLRemoveTimer = [](int32_t id) { calls.push_back("RemoveTimer " + std::to_string(id)); };
        table.zebSDLGetRenderTarget = [] { return &screen; };
        table.zebSDLFreeTexture = [](zebImage *image) {
            calls.push_back(std::string("FreeTexture ") + (image == &screen ? "screen" : "other"));
        };
        table.zebSDLShowCursor = [](int32_t show) {
            calls.push_back("ShowCursor " + std::to_string(show));
            return 1;
        };
        table.SDLTerminate = [] { calls.push_back("Terminate"); };
        theZebFunctionTable = &table;
    }
    ~ShutdownPlatform() { theZebFunctionTable = nullptr; }

    zebFunctionTable table;
};

// Timer first, then the documents (the screen texture with them), the cursor, the mounts, the
// platform library and last the instance lock.
TEST(QelShutdown, UndoesTheStartUpInOrder) {
    TempDir dir;
    ASSERT_EQ(theInstanceLock.acquire("Quenthira", dir.path()), osInstanceLock::State::Acquired);
    ShutdownPlatform platform;
    theTickTimer = 42;
    theApplication.takeScreenTexture();
    for (const char16_t *name : {u"res", u"std", u"archive"}) zebvfsAddMount(zebvfsCreateDirectoryMount(name));
    zebvfsSetDefaultMount(u"archive");

    qelShutdown();

    EXPECT_EQ(ShutdownPlatform::calls,
              (std::vector<std::string>{"RemoveTimer 42", "FreeTexture screen", "ShowCursor 0", "Terminate"}));
    EXPECT_EQ(theTickTimer, 0);
    EXPECT_EQ(theApplication.screenTexture(), nullptr);
    for (const char16_t *name : {u"res", u"std", u"archive"}) EXPECT_EQ(zebvfsFindMount(name), nullptr);
    EXPECT_EQ(zebvfsOpen(u"std:anything", u"rb"), nullptr); // no default mount is left either
    EXPECT_EQ(theZebFunctionTable, nullptr);
    EXPECT_EQ(theInstanceLock.state(), osInstanceLock::State::Unlocked);
    osInstanceLock next;
    EXPECT_EQ(next.acquire("Quenthira", dir.path()), osInstanceLock::State::Acquired);
}

} // namespace
