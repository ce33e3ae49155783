// The real game, headless, as a player starts it: each run is a child process of a copy of the
// program beside libzeb.so, with its frame log (one line per flip) and scripted input.
//
// StartToDistributorFrame: from the start of the process to its first flip, which shows the
// distributor's splash screen, against a bare start of the same program whose splash document is
// empty (it flips its first frame without loading any picture); both in each iteration, so the
// ratio compares runs on the same machine at the same moment.
//
// MainMenu: one run to the main menu, then 300 frames with the pointer still and 300 frames with
// it moving over the buttons every frame; the process's CPU time (every thread, the audio thread
// included) per frame against the 33 ms tick, the quiet menu's share of one core, and the peak
// resident size against the bare start's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "zpackWriter.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTickSeconds = 0.033;
constexpr int kMenuFrom = 720;  // the menu's opening is over
constexpr int kMovingFrom = 1020;
constexpr int kMovingTo = 1320;

// A copy of the game in a folder of its own: the program, libzeb.so and config.xml, and a data
// folder holding the game's archive (or, for the bare start, one with an empty splash document).
class GameCopy {
public:
    explicit GameCopy(bool bare) {
        const fs::path bin = QUENTHIRA_BIN_DIR;
        for (const char *name : {"quenthira", "libzeb.so", "config.xml"})
            fs::copy_file(bin / name, fs::path(m_dir.path()) / name);
        m_dir.makeDir("data");
        const fs::path archive = fs::path(m_dir.file("data")) / "Quenthira5.z";
        if (!bare) {
            fs::create_symlink(bin / "data" / "Quenthira5.z", archive);
            return;
        }
        zpackWriter writer;
        const std::string empty = "<xui/>";
        writer.add(u"splashscreens.xui", std::vector<uint8_t>(empty.begin(), empty.end()));
        writer.write(archive.string());
    }
    std::string program() const { return m_dir.file("quenthira"); }

private:
    TempDir m_dir;
};

const GameCopy &game() {
    static const GameCopy theGame(false);
    return theGame;
}
const GameCopy &bareGame() {
    static const GameCopy theGame(true);
    return theGame;
}

// The CPU time of every thread of a process so far, in seconds.
double processCpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const fs::directory_entry &task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long nanoseconds = 0;
        if (in >> nanoseconds) total += nanoseconds * 1e-9;
    }
    return total;
}

// One run of a game copy with its own user and runtime folders, frame log and input script.
class GameRun {
public:
    GameRun(const GameCopy &copy, const std::string &script) {
        const std::string log = m_home.file("frames.log");
        std::vector<std::string> env;
        for (char **entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name.rfind("SDL_", 0) != 0 &&
                name.rfind("XDG_", 0) != 0 && name.rfind("ZEB_", 0) != 0)
                env.push_back(text);
        }
        env.push_back("SDL_VIDEODRIVER=offscreen");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("XDG_DATA_HOME=" + m_home.makeDir("data"));
        env.push_back("XDG_RUNTIME_DIR=" + m_home.makeDir("run"));
        env.push_back("ZEB_FRAME_LOG=" + log);
        env.push_back("ZEB_INPUT_SCRIPT=" + m_home.write("input.script", script));
        std::vector<char *> envp;
        for (std::string &text : env) envp.push_back(text.data());
        envp.push_back(nullptr);
        std::string program = copy.program();
        char *argv[] = {program.data(), nullptr};
        std::fclose(std::fopen(log.c_str(), "w"));
        m_log = std::fopen(log.c_str(), "r");
        m_started = Clock::now();
        if (posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) m_pid = -1;
    }
    ~GameRun() {
        if (m_pid > 0) wait();
        if (m_log) std::fclose(m_log);
    }
    GameRun(const GameRun &) = delete;

    bool started() const { return m_pid > 0 && m_log; }
    pid_t pid() const { return m_pid; }
    // Waits until the log holds this many flips (false when the game ended first), looking every
    // poll; answers the seconds since the start.
    bool waitForFlips(int count, double &seconds, std::chrono::microseconds poll = std::chrono::milliseconds(2)) {
        char line[128];
        while (m_flips < count) {
            if (std::fgets(line, sizeof line, m_log)) {
                m_flips += std::string(line).rfind("flip ", 0) == 0;
                continue;
            }
            std::clearerr(m_log);
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(poll);
        }
        seconds = std::chrono::duration<double>(Clock::now() - m_started).count();
        return true;
    }
    // Waits for the end; answers the peak resident size in MB (0 when it ended badly).
    double wait() {
        rusage usage{};
        if (m_pid > 0 && wait4(m_pid, &m_status, 0, &usage) != m_pid) m_status = -1;
        m_pid = -1;
        return WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0 ? usage.ru_maxrss / 1024.0 : 0.0;
    }

private:
    TempDir m_home;
    std::FILE *m_log = nullptr;
    pid_t m_pid = -1;
    int m_status = 0;
    int m_flips = 0;
    Clock::time_point m_started;
};

// Seconds from the start to the first flip; the game quits right after it. 0 when it failed.
double startToFirstFlip(const GameCopy &copy, double *peakMegabytes = nullptr) {
    GameRun run(copy, "frame 1\nquit\n");
    double seconds = 0;
    if (!run.started() || !run.waitForFlips(1, seconds, std::chrono::microseconds(200))) return 0;
    const double peak = run.wait();
    if (peakMegabytes) *peakMegabytes = peak;
    return peak > 0 ? seconds : 0;
}

void StartToDistributorFrame(benchmark::State &state) {
    double start = 0, bare = 0;
    for (auto _ : state) {
        const double bareSeconds = startToFirstFlip(bareGame());
        const double startSeconds = startToFirstFlip(game());
        if (bareSeconds <= 0 || startSeconds <= 0) {
            state.SkipWithError("the game did not flip its first frame and quit with code 0");
            return;
        }
        state.SetIterationTime(startSeconds);
        start += startSeconds;
        bare += bareSeconds;
    }
    state.counters["start_s"] = start / double(state.iterations());
    state.counters["bare_start_s"] = bare / double(state.iterations());
    state.counters["ratio_to_bare"] = start / bare;
}
BENCHMARK(StartToDistributorFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Still over the menu, then a pointer sweeping down and up across the column of buttons, a new
// place every frame.
std::string menuScript() {
    std::string script = "frame " + std::to_string(kMenuFrom - 10) + "\nmove 900 700\n";
    for (int frame = kMovingFrom; frame < kMovingTo; ++frame) {
        const int step = (frame - kMovingFrom) * 12 % 960;
        const int y = 200 + (step < 480 ? step : 960 - step);
        script += "frame " + std::to_string(frame) + "\nmove " + std::to_string(420 + frame % 40) + " " +
                  std::to_string(y) + "\n";
    }
    return script + "frame " + std::to_string(kMovingTo + 5) + "\nquit\n";
}

void MainMenu(benchmark::State &state) {
    const std::string script = menuScript();
    for (auto _ : state) {
        double barePeak = 0;
        if (startToFirstFlip(bareGame(), &barePeak) <= 0) {
            state.SkipWithError("the bare start failed");
            return;
        }
        GameRun run(game(), script);
        double t0 = 0, t1 = 0, t2 = 0;
        if (!run.started() || !run.waitForFlips(kMenuFrom, t0)) {
            state.SkipWithError("the game ended before the menu");
            return;
        }
        const double cpu0 = processCpuSeconds(run.pid());
        run.waitForFlips(kMovingFrom, t1);
        const double cpu1 = processCpuSeconds(run.pid());
        run.waitForFlips(kMovingTo, t2);
        const double cpu2 = processCpuSeconds(run.pid());
        const double peak = run.wait();
        if (t2 <= 0 || peak <= 0) {
            state.SkipWithError("the game did not reach the last frame and quit with code 0");
            return;
        }
        const double quietFrame = (cpu1 - cpu0) / (kMovingFrom - kMenuFrom);
        const double movingFrame = (cpu2 - cpu1) / (kMovingTo - kMovingFrom);
        state.SetIterationTime(t2 - t1);
        state.counters["quiet_share_of_core"] = (cpu1 - cpu0) / (t1 - t0);
        state.counters["moving_frame_ms"] = movingFrame * 1000;
        state.counters["moving_ratio_to_tick"] = movingFrame / kTickSeconds;
        state.counters["moving_ratio_to_quiet"] = movingFrame / quietFrame;
        state.counters["peak_rss_mb"] = peak;
        state.counters["peak_ratio_to_bare"] = peak / barePeak;
    }
}
BENCHMARK(MainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
