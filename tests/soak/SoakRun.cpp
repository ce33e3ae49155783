#include "SoakRun.h"

#include <csignal>
#include <fstream>
#include <string_view>
#include <thread>

#include "GameRun.h"
#include "SoakInput.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool reported(const std::string &err, std::string_view what) { return err.find(what) != std::string::npos; }

}  // namespace

std::string SoakRunResult::fault() const {
    if (hung)
        return "no new frame for " + std::to_string(SoakRun::kHangSeconds) + " s after frame " + std::to_string(frames);
    for (std::string_view report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (reported(process.err, report)) return std::string(report);
    if (process.timedOut) return "no end after the quit request";
    if (process.signal) return "ended by signal " + std::to_string(process.signal);
    if (process.exitCode != 0) return "exit code " + std::to_string(process.exitCode);
    return {};
}

double residentMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

SoakRun::SoakRun(const SoakStart &start, uint32_t seed, int frames) : m_start(start), m_seed(seed), m_frames(frames) {}

std::string SoakRun::script() const {
    RouteScript route;
    m_start.enter(route);
    SoakInput(m_seed, SoakInput::dataButtons()).write(route, m_frames);
    return route.after(1).quit().text();
}

SoakRunResult SoakRun::run(std::chrono::seconds limit) const {
    TempDir home;
    m_start.prepare(home);
    GameRun game(home, "soak");
    game.process().setEnv("XUI_RANDOM_SEED", std::to_string(m_seed));
    game.script(home, script()).start();

    SoakRunResult result;
    const Clock::time_point start = Clock::now(), end = start + limit;
    Clock::time_point lastFrame = start;
    while (game.process().running() && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kSampleMilliseconds));
        if (const double megabytes = residentMegabytes(game.process().pid()); megabytes > 0)
            result.memory.push_back({secondsSince(start), megabytes});
        if (const size_t frames = game.frames(); frames > result.frames) {
            result.frames = frames;
            lastFrame = Clock::now();
        } else if (Clock::now() - lastFrame > std::chrono::seconds(kHangSeconds)) {
            result.hung = true;
            break;
        }
    }
    if (!result.hung && game.process().running()) game.process().sendSignal(SIGTERM);
    result.process = game.process().wait(std::chrono::seconds(result.hung ? 0 : 120));
    result.frames = game.frames();
    return result;
}
