#include "osPaths.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : m_name(name) {
        if (const char *old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

struct FolderCase {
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

TEST(OsPaths, RuntimeFolderPrefersXdgThenTmpdirThenTmp) {
    const FolderCase cases[] = {
        {"/run/user/1000", "/var/tmp", "/run/user/1000"},
        {nullptr, "/var/tmp/", "/var/tmp"},
        {"relative", "also-relative", "/tmp"},
        {nullptr, nullptr, "/tmp"},
    };
    for (const auto &c : cases) {
        ScopedEnv xdg("XDG_RUNTIME_DIR", c.xdg), tmp("TMPDIR", c.home);
        EXPECT_EQ(osRuntimeFolder(), c.expected);
    }
}

TEST(OsPaths, ExecutablePathNamesThisTestProgram) {
    const std::string path = osExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("test_platform_OsPathsTest"), std::string::npos) << path;
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
}

} // namespace
