// The real game, headless: start-up, frames, the single-instance guard and every way it ends.
#include "TempDir.h"
#include "TestProcess.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

using namespace std::chrono_literals;

const std::string kGame = std::string(QUENTHIRA_BIN_DIR) + "/quenthira";

size_t countLines(const std::string &path) {
    std::istringstream in(readWholeFile(path));
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.rfind("flip ", 0) == 0;
    return lines;
}

// One game run with its own user folder, runtime folder (and so its own instance lock) and logs.
class GameRun {
public:
    explicit GameRun(const TempDir &home, const std::string &name, const std::string &program = kGame)
        : m_frameLog(home.file(name + "-frames.log")), m_process(program) {
        m_process.setEnv("SDL_VIDEODRIVER", "offscreen")
            .setEnv("SDL_AUDIODRIVER", "dummy")
            .setEnv("XDG_DATA_HOME", home.makeDir("data"))
            .setEnv("XDG_RUNTIME_DIR", home.makeDir("run"))
            .setEnv("ZEB_FRAME_LOG", m_frameLog)
            .unsetEnv("ZEB_INPUT_SCRIPT")
            .unsetEnv("DISPLAY")
            .unsetEnv("WAYLAND_DISPLAY");
    }

    GameRun &script(const TempDir &home, const std::string &text) {
        m_process.setEnv("ZEB_INPUT_SCRIPT", home.write(std::to_string(++m_scripts) + ".script", text));
        return *this;
    }
    void start() { m_process.start(); }
    size_t frames() const { return countLines(m_frameLog); }
    bool waitForFrames(size_t count) {
        return waitUntil([&] { return frames() >= count || !m_process.running(); }, 20s) && frames() >= count;
    }
    TestProcess &process() { return m_process; }
    bool logExists() const { return std::filesystem::exists(m_frameLog); }

private:
    std::string m_frameLog;
    TestProcess m_process;
    int m_scripts = 0;
};

struct ScriptCase {
    const char *what;
    const char *script;
    size_t minFrames, maxFrames;
};

// The window closing after flip N ends the game at the next event: at most one frame more, for a
// tick that was queued before the close.
TEST(GameProcess, RunsFramesAndEndsWithCodeZeroWhenTheWindowCloses) {
    const ScriptCase cases[] = {
        {"close", "frame 5\nquit\n", 5, 6},
        {"window messages, then close", "frame 2\nmaximize\nfocus 0\nfocus 1\nframe 6\nquit\n", 6, 7},
    };
    for (const auto &c : cases) {
        TempDir home;
        GameRun game(home, "game");
        game.script(home, c.script).start();
        const TestProcessResult result = game.process().wait();
        EXPECT_TRUE(result.exitedWith(0)) << c.what << ": code " << result.exitCode << " signal " << result.signal
                                          << "\n" << result.err;
        EXPECT_GE(game.frames(), c.minFrames) << c.what;
        EXPECT_LE(game.frames(), c.maxFrames) << c.what;
        EXPECT_EQ(result.err, "") << c.what;
    }
}

TEST(GameProcess, QuitSignalsEndTheGameWithCodeZero) {
    for (int signal : {SIGINT, SIGTERM}) {
        TempDir home;
        GameRun game(home, "game");
        game.start();
        ASSERT_TRUE(game.waitForFrames(3)) << game.process().errSoFar();
        game.process().sendSignal(signal);
        const TestProcessResult result = game.process().wait(10s);
        EXPECT_TRUE(result.exitedWith(0)) << "signal " << signal << ": code " << result.exitCode << " signal "
                                          << result.signal << "\n" << result.err;
    }
}

TEST(GameProcess, SecondCopyEndsAtOnceAndTheFirstKeepsRunning) {
    TempDir home;
    GameRun first(home, "first");
    first.start();
    ASSERT_TRUE(first.waitForFrames(3)) << first.process().errSoFar();

    GameRun second(home, "second");
    second.start();
    const TestProcessResult result = second.process().wait(5s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << " signal " << result.signal;
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(second.logExists()) << "the second copy opened a display";

    const size_t seen = first.frames();
    EXPECT_TRUE(first.waitForFrames(seen + 3)) << "the first copy stopped";
    first.process().sendSignal(SIGTERM);
    EXPECT_TRUE(first.process().wait(10s).exitedWith(0));
}

TEST(GameProcess, ACopyKilledHardLeavesNoLockBehind) {
    TempDir home;
    GameRun killed(home, "killed");
    killed.start();
    ASSERT_TRUE(killed.waitForFrames(3)) << killed.process().errSoFar();
    killed.process().sendSignal(SIGKILL);
    EXPECT_EQ(killed.process().wait(5s).signal, SIGKILL);

    GameRun next(home, "next");
    next.script(home, "frame 3\nquit\n").start();
    EXPECT_TRUE(next.process().wait().exitedWith(0));
    EXPECT_GE(next.frames(), 3u);
}

TEST(GameProcess, WithoutThePlatformLibraryItReportsTheFailedLoad) {
    TempDir home;
    const std::string lonely = home.makeDir("lonely") + "/quenthira";
    std::filesystem::copy_file(kGame, lonely);
    std::filesystem::permissions(lonely, std::filesystem::perms::owner_all);
    GameRun game(home, "game", lonely);
    game.start();
    const TestProcessResult result = game.process().wait();
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << " signal " << result.signal;
    EXPECT_TRUE(std::regex_search(result.err, std::regex("Exception : 'unable to load library' in zeb line [0-9]+\n$")))
        << result.err;
    EXPECT_FALSE(game.logExists());
}

} // namespace
