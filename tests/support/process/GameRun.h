// The real game run headless for end-to-end tests: its own user folder, runtime folder (and so its
// own instance lock) and frame log, scripted input, and waiting for frames. The game runs on the
// platform library's virtual clock: each frame moves its time by one 33 ms tick and frames come as
// fast as the game draws them, so frame N of a script is the same moment of the game on every run.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestProcess.h"

// The game built beside the tests.
extern const std::string kGame;

// Root ignores file permissions: runs that depend on them drop that privilege (setpriv).
enum class Permissions { kAsUser, kHonoured };

// The number of frames the frame log says were shown.
size_t countLines(const std::string &path);

// Script lines: wait for frame n (and capture it into the file when one is named); a click that
// brings the pointer to the place in two steps, as a hand moves it (the first step may only take
// the hover off the button the pointer leaves).
std::string scriptFrame(int n, const std::string &capture = {});
std::string scriptClick(int x, int y);

class GameRun {
public:
    explicit GameRun(const TempDir &home, const std::string &name, const std::string &program = kGame,
                     Permissions permissions = Permissions::kAsUser);

    GameRun &script(const TempDir &home, const std::string &text);
    void start() { m_process.start(); }
    size_t frames() const { return countLines(m_frameLog); }
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    TestProcess &process() { return m_process; }
    bool logExists() const { return std::filesystem::exists(m_frameLog); }
    const std::string &frameLog() const { return m_frameLog; }

private:
    std::string m_frameLog;
    TestProcess m_process;
    int m_scripts = 0;
};
