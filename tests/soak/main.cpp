// The soak: the real game, built with the sanitizers, played by random input for a given time, one
// game process after another, each from the next start of the list for a number of frames (by
// default 18000, ten minutes of the game's time); the last one is cut short when the time is up. A run fails on a
// crash, a sanitizer's report (a leak at exit among them), a hang, a game still running some frames after its script
// closed its window, a failed exit or memory that keeps growing once the game has warmed up; a stretch in which no
// pixel of the screen changed while input arrived is reported as a possible soft lock. Run r of seed s is fed the
// same input as run 0 of seed s + r.
//
//     quenthira_soak [--seconds TOTAL] [--run-frames EACH] [--seed S]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MemoryTrend.h"
#include "SoakRun.h"
#include "SoakStart.h"

namespace {

struct Options {
    int seconds = 240;
    int runFrames = 18000;
    uint32_t seed = 1;
};

bool parse(int argc, char **argv, Options &options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (value <= 0) return false;
        if (!std::strcmp(argv[i], "--seconds"))
            options.seconds = int(value);
        else if (!std::strcmp(argv[i], "--run-frames"))
            options.runFrames = int(value);
        else if (!std::strcmp(argv[i], "--seed"))
            options.seed = uint32_t(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

// One line per run: its start and seed, frames, memory, and what went wrong.
bool report(int run, const SoakStart &start, uint32_t seed, const SoakRunResult &result) {
    const MemoryTrend trend(result.memory);
    std::string fault = result.fault();
    if (fault.empty() && !trend.flat()) fault = "memory grows";
    std::printf("run %d, %s, seed %u: %zu frames, %.1f s; memory %.0f MB after warm-up, peak %.0f MB, ", run,
                start.name.c_str(), seed, result.frames, result.memory.empty() ? 0.0 : result.memory.back().seconds,
                trend.settled(), trend.peak());
    if (trend.judged())
        std::printf("rise %+.1f MB (%+.2f MB/min)", trend.rise(), trend.risePerMinute());
    else
        std::printf("too short for a trend");
    if (const std::string softLock = result.softLock(); !softLock.empty()) std::printf("; %s", softLock.c_str());
    std::printf("%s%s\n", fault.empty() ? "" : ": FAILED, ", fault.c_str());
    if (!fault.empty()) std::fprintf(stderr, "%s\n", result.process.err.c_str());
    std::fflush(stdout);
    return fault.empty();
}

}  // namespace

int main(int argc, char **argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--seconds TOTAL] [--run-frames EACH] [--seed S]\n", argv[0]);
        return 2;
    }
    const std::vector<SoakStart> starts = soakStarts();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    int failures = 0, runs = 0;
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        const uint32_t seed = options.seed + uint32_t(runs);
        const SoakStart &start = starts[seed % starts.size()];
        const auto left = std::chrono::ceil<std::chrono::seconds>(end - std::chrono::steady_clock::now());
        failures += !report(runs, start, seed, SoakRun(start, seed, options.runFrames).run(left));
    }
    std::printf("soak: %d runs, %d failed\n", runs, failures);
    return failures ? 1 : 0;
}
