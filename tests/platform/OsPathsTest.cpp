/*
 * Checks the folders taken from the environment and the path of the running program. Each table
 * row sets its variables through ScopedEnv, asks for the folder and compares. Throughout, a
 * trailing slash is dropped, and a value that is not an absolute path counts as unset.
 */
#include "osPaths.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>

namespace {

struct FolderCase {
    // Null means that the variable is not set, which must give the same answer as an empty value.
    const char *xdg;
    const char *home;
    const char *expected;
};

TEST(OsPaths, UserDataFolderFollowsXdgAndFallsBackToHome) {
    const FolderCase cases[] = {
        {"/data/home", "/home/q", "/data/home"},
        {"/data/home/", "/home/q", "/data/home"},
        {"relative/path", "/home/q", "/home/q/.local/share"},  // relative values are ignored
        {"", "/home/q", "/home/q/.local/share"},
        {nullptr, "/home/q/", "/home/q/.local/share"},
    };
    for (const auto &c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(osUserDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

// Cases: XDG_RUNTIME_DIR, TMPDIR, the runtime folder and the temporary folder.
TEST(OsPaths, RuntimeFolderIsXdgOnlyAndTempFolderIsTmpdirThenTmp) {
    struct Case {
        const char *xdg, *tmpdir, *runtime, *temp;
    };
    const Case cases[] = {
        {"/run/user/1000", "/var/tmp", "/run/user/1000", "/var/tmp"},
        {"/run/user/1000/", nullptr, "/run/user/1000", "/tmp"},
        {nullptr, "/var/tmp/", "", "/var/tmp"},
        {"relative", "also-relative", "", "/tmp"},
        {nullptr, nullptr, "", "/tmp"},
    };
    for (const auto &c : cases) {
        ScopedEnv xdg("XDG_RUNTIME_DIR", c.xdg), tmp("TMPDIR", c.tmpdir);
        EXPECT_EQ(osRuntimeFolder(), c.runtime) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(osTempFolder(), c.temp) << (c.tmpdir ? c.tmpdir : "(unset)");
    }
}

TEST(OsPaths, ExecutablePathNamesThisTestProgram) {
    const std::string path = osExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // Tied to the name of the test program: renaming it in the build means changing this too.
    EXPECT_TRUE(path.ends_with("/test_platform")) << path;
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
}

}  // namespace
