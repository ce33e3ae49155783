/*
 * Plays one scripted game process and judges how it went. The script is built from the start and
 * the seed, then the process is polled for memory and new frames until it ends, hangs, outlives
 * its close or runs out of time. Only after it has ended are the captures read and the final frame
 * count taken. The result's fault() then names the first matching cause, and softLock() reports
 * separately on the pictures.
 */
#include "SoakRun.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "GameRun.h"
#include "SoakInput.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool reported(const std::string &err, std::string_view what) { return err.find(what) != std::string::npos; }

// A capture copied out of the run's folder, which goes with the run: its new path, or empty when
// there was none.
std::string keptScreen(const std::string &capture, uint32_t seed) {
    if (!std::filesystem::exists(capture)) return {};
    // Named by the seed alone, so another run of the same seed replaces the picture.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quenthira-soak-seed" + std::to_string(seed) + ".png");
    std::error_code error;
    std::filesystem::copy_file(capture, kept, std::filesystem::copy_options::overwrite_existing, error);
    return error ? std::string() : kept.string();
}

}  // namespace

std::string SoakRunResult::fault() const {
    // The order of these checks decides what is reported. A hang comes first because the game is
    // then killed, and the traces of that would hide the cause; a sanitizer's report says more
    // than the exit code that follows it.
    if (hung)
        return "no new frame for " + std::to_string(SoakRun::kHangSeconds) + " s after frame " + std::to_string(frames);
    for (std::string_view report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (reported(process.err, report)) return std::string(report);
    if (overran)
        return "still running " + std::to_string(frames - size_t(closeFrame)) +
               " frames after its script's last line at frame " + std::to_string(closeFrame) + ", on the screen " +
               (overrunScreen.empty() ? "(not captured)" : overrunScreen);
    if (process.timedOut) return "no end after the quit request";
    if (process.signal) return "ended by signal " + std::to_string(process.signal);
    if (process.exitCode != 0) return "exit code " + std::to_string(process.exitCode);
    return {};
}

std::string SoakRunResult::softLock() const {
    if (!stillness.possiblySoftLocked()) return {};
    const ScreenStillness::Stretch &still = stillness.longest();
    return "possible soft lock: no pixel changed from frame " + std::to_string(still.firstFrame) + " to frame " +
           std::to_string(still.lastFrame) + " while input arrived";
}

double residentMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // The value is in kB, and stod skips the blanks before it and stops at the unit: 204800 kB
    // gives 200. A process that has gone has no such line, which leads to the 0 below.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

SoakRun::SoakRun(const SoakStart &start, uint32_t seed, int frames) : m_start(start), m_seed(seed), m_frames(frames) {}

RouteScript SoakRun::route(const std::string &folder) const {
    RouteScript route;
    m_start.enter(route);
    SoakInput(m_seed, SoakInput::dataButtons()).write(route, m_frames, kCaptureFrames, [&](RouteScript &at, int frame) {
        at.capture(folder + "/screen-" + std::to_string(frame) + ".png");
    });
    return route.after(1).quit();
}

std::string SoakRun::script(const std::string &folder) const {
    // The extra capture is added here and not in route(), so that closeFrame() still ends at the
    // quit.
    RouteScript closed = route(folder);
    return closed.after(kOverrunFrames).capture(folder + "/overrun.png").text();
}

// The folder only goes into the captures' names, so any will do. The route is generated afresh
// from the seed and ends at the same frame as the one played.
int SoakRun::closeFrame() const { return route(".").frame(); }

SoakRunResult SoakRun::run(std::chrono::seconds limit) const {
    TempDir home;
    m_start.prepare(home);
    const std::string screens = home.makeDir("screens");
    GameRun game(home, "soak");
    game.process().setEnv("XUI_RANDOM_SEED", std::to_string(m_seed));
    game.script(home, script(screens)).start();

    SoakRunResult result;
    result.closeFrame = closeFrame();
    const Clock::time_point start = Clock::now(), end = start + limit;
    Clock::time_point lastFrame = start;
    while (game.process().running() && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kSampleMilliseconds));
        // A failed reading is left out, as a 0 among the samples would bend the fitted line.
        if (const double megabytes = residentMegabytes(game.process().pid()); megabytes > 0)
            result.memory.push_back({secondsSince(start), megabytes});
        if (const size_t frames = game.frames(); frames > result.frames) {
            result.frames = frames;
            lastFrame = Clock::now();
            // The last capture is written at that flip: past it the game missed its close.
            if (frames > size_t(result.closeFrame + kOverrunFrames)) {
                result.overran = true;
                break;
            }
        } else if (Clock::now() - lastFrame > std::chrono::seconds(kHangSeconds)) {
            result.hung = true;
            break;
        }
    }
    if (!result.hung && game.process().running()) game.process().sendSignal(SIGTERM);
    // A hung game gets no more time, while the others have two minutes to save and finish their
    // leak check.
    result.process = game.process().wait(std::chrono::seconds(result.hung ? 0 : 120));
    result.frames = game.frames();
    // Frames may have passed since the last poll, so the overrun is tested again on the final
    // count.
    result.overran = result.overran || result.frames > size_t(result.closeFrame + kOverrunFrames);
    // Goes up in frame order, as add() requires. The close comes at least one frame after the last
    // marked capture, so the strict bound still includes that one.
    for (int frame = kCaptureFrames; frame < result.closeFrame; frame += kCaptureFrames)
        result.stillness.add(frame, readWholeFile(screens + "/screen-" + std::to_string(frame) + ".png"));
    // Must happen before the return, while the run's folder still exists.
    if (result.overran) result.overrunScreen = keptScreen(screens + "/overrun.png", m_seed);
    return result;
}
