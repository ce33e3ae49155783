// One process of a soak: the real game headless on the virtual clock from a start, fed the random
// input of a seed (which also seeds the game's own deals) for a number of frames and then closed,
// its resident memory sampled while it plays. A run cut short by its time limit is asked to quit
// as a window manager would (SIGTERM); either way the game saves and ends normally and the leak
// checker runs at its exit.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "MemoryTrend.h"
#include "SoakStart.h"
#include "TestProcess.h"

struct SoakRunResult {
    TestProcessResult process;
    size_t frames = 0;
    // No new frame for kHangSeconds: the game was killed.
    bool hung = false;
    std::vector<MemorySample> memory;

    // What went wrong, or empty: a crash, a sanitizer's report, a hang, a failed exit.
    std::string fault() const;
};

class SoakRun {
public:
    static constexpr int kHangSeconds = 60;
    static constexpr int kSampleMilliseconds = 500;

    SoakRun(const SoakStart &start, uint32_t seed, int frames);

    // The script the game is fed: the start's route, random input up to the run's last frame,
    // the window closed.
    std::string script() const;
    SoakRunResult run(std::chrono::seconds limit) const;

private:
    const SoakStart &m_start;
    uint32_t m_seed;
    int m_frames;
};

// The resident set of a running process, in megabytes (0 when it cannot be read).
double residentMegabytes(int pid);
