#include "qelStartup.h"

#include "RecordingPlatform.h"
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

// Timer first, then the documents (the screen texture with them), the cursor, the mounts, the
// platform library and last the instance lock.
TEST(QelShutdown, UndoesTheStartUpInOrder) {
    TempDir dir;
    ASSERT_EQ(theInstanceLock.acquireIn("Quenthira", dir.path()), osInstanceLock::State::Acquired);
    RecordingPlatform platform;
    theTickTimer = 42;
    theApplication.takeScreenTexture();
    for (const char16_t *name : {u"res", u"std", u"archive"}) zebvfsAddMount(zebvfsCreateDirectoryMount(name));
    zebvfsSetDefaultMount(u"archive");
    platform.calls.clear();

    qelShutdown();

    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"RemoveTimer 42", "FreeTexture screen", "ShowCursor 0", "Terminate"}));
    EXPECT_EQ(theTickTimer, 0);
    EXPECT_EQ(theApplication.screenTexture(), nullptr);
    for (const char16_t *name : {u"res", u"std", u"archive"}) EXPECT_EQ(zebvfsFindMount(name), nullptr);
    EXPECT_EQ(zebvfsOpen(u"std:anything", u"rb"), nullptr);  // no default mount is left either
    EXPECT_EQ(theZebFunctionTable, nullptr);
    EXPECT_EQ(theInstanceLock.state(), osInstanceLock::State::Unlocked);
    osInstanceLock next;
    EXPECT_EQ(next.acquireIn("Quenthira", dir.path()), osInstanceLock::State::Acquired);
}

}  // namespace
