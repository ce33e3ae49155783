/*
 * Sets up a run of the game through environment variables and composes the lines of its input
 * script. The constructor sets the variables that each run needs and clears an inherited script,
 * and script() then names the run's own. Progress is read back from the frame log, whose flip
 * lines are counted afresh on each call.
 */
#include "GameRun.h"

#include <unistd.h>
#include <filesystem>
#include <sstream>

const std::string kGame = std::string(QUENTHIRA_BIN_DIR) + "/quenthira";

namespace {

std::string launcher(const std::string &program, Permissions permissions) {
    return permissions == Permissions::kHonoured && geteuid() == 0 ? "/usr/bin/setpriv" : program;
}
// Root regains capabilities when it executes a program only within the bounding set, so taking
// these two out makes file permissions bind the game. The list is empty when the program starts
// directly.
std::vector<std::string> launcherArgs(const std::string &program, Permissions permissions) {
    if (launcher(program, permissions) == program) return {};
    return {"--bounding-set=-dac_override,-dac_read_search", "--", program};
}

}  // namespace

size_t countLines(const std::string &path) {
    std::istringstream in(readWholeFile(path));
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) lines += line.rfind("flip ", 0) == 0;
    return lines;
}

std::string scriptFrame(int n, const std::string &capture) {
    return "frame " + std::to_string(n) + "\n" + (capture.empty() ? "" : "capture " + capture + "\n");
}

std::string scriptClick(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    // From the left, or from the right at the screen's left edge (no negative place).
    const int from = x >= 2 ? x - 2 : x + 2;
    return "move " + std::to_string(from) + " " + std::to_string(y) + "\nmove " + at + "click " + at;
}

GameRun::GameRun(const TempDir &home, const std::string &name, const std::string &program, Permissions permissions)
    : m_frameLog(home.file(name + "-frames.log")),
      m_process(launcher(program, permissions), launcherArgs(program, permissions)) {
    m_process.setEnv("SDL_VIDEODRIVER", "offscreen")
        .setEnv("SDL_AUDIODRIVER", "dummy")
        .setEnv("XDG_DATA_HOME", home.makeDir("data"))
        .setEnv("XDG_RUNTIME_DIR", home.makeDir("run"))
        .setEnv("ZEB_FRAME_LOG", m_frameLog)
        .setEnv("ZEB_VIRTUAL_CLOCK", "1")
        .unsetEnv("ZEB_INPUT_SCRIPT")
        .unsetEnv("DISPLAY")
        .unsetEnv("WAYLAND_DISPLAY");
}

GameRun &GameRun::script(const TempDir &home, const std::string &text) {
    // The count goes up first, so the calls write 1.script, 2.script and so on, and the variable
    // names the latest.
    m_process.setEnv("ZEB_INPUT_SCRIPT", home.write(std::to_string(++m_scripts) + ".script", text));
    return *this;
}

bool GameRun::waitForFrames(size_t count, std::chrono::milliseconds timeout) {
    // The wait also ends when the game exits, so the count is read again to tell enough frames
    // from an early end.
    return waitUntil([&] { return frames() >= count || !m_process.running(); }, timeout) && frames() >= count;
}
