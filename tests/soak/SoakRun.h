// One process of a soak: the real game headless on the virtual clock from a start, fed the random
// input of a seed (which also seeds the game's own deals) for a number of frames and then closed,
// its resident memory sampled while it plays and its screen captured every so many frames. A run
// cut short by its time limit, or still running some frames after its script closed the window,
// is asked to quit as a window manager would (SIGTERM); either way the game saves and ends
// normally and the leak checker runs at its exit.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "MemoryTrend.h"
#include "ScreenStillness.h"
#include "SoakStart.h"
#include "TestProcess.h"

struct SoakRunResult {
    TestProcessResult process;
    size_t frames = 0;
    // No new frame for kHangSeconds: the game was killed.
    bool hung = false;
    // The frame of the script's last line, the window's close.
    int closeFrame = 0;
    // Still running kOverrunFrames after the close; the screen it was on then, kept as a PNG.
    bool overran = false;
    std::string overrunScreen;
    std::vector<MemorySample> memory;
    ScreenStillness stillness;

    // What went wrong, or empty: a crash, a sanitizer's report, a hang, a run past its close, a
    // failed exit.
    std::string fault() const;
    // A stretch in which no pixel changed while input arrived, or empty.
    std::string softLock() const;
};

class SoakRun {
public:
    static constexpr int kHangSeconds = 60;
    static constexpr int kSampleMilliseconds = 500;
    // A game still running this many frames (ten seconds of its time) after its close missed it.
    static constexpr int kOverrunFrames = 300;
    // The screen is captured every this many frames (twenty seconds of the game's time).
    static constexpr int kCaptureFrames = 600;

    SoakRun(const SoakStart &start, uint32_t seed, int frames);

    // The script the game is fed: the start's route, random input up to the run's last frame with
    // a capture of the screen every kCaptureFrames, the window closed, and a last capture should
    // the game outlive its close. The captures are files of the folder.
    std::string script(const std::string &folder) const;
    // The frame at which the script closes the window.
    int closeFrame() const;
    SoakRunResult run(std::chrono::seconds limit) const;

private:
    RouteScript route(const std::string &folder) const;

    const SoakStart &m_start;
    uint32_t m_seed;
    int m_frames;
};

// The resident set of a running process, in megabytes (0 when it cannot be read).
double residentMegabytes(int pid);
