#include "qelStartup.h"

#include "qelGlobals.h"

#include <gtest/gtest.h>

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

} // namespace
