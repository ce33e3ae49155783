/* Test support: when the environment variable ZEB_FRAME_LOG names a file, the
   display appends one line per flip to it, flushed at once, so that tests can
   see frames run and benchmarks can measure them:
     flip N ticks T cpu C wall W audio A rss R peak P
   N counts the flips since the display opened and T is the tick count. C is the
   CPU time of the flipping thread since the previous line was written (the
   frame's work and its present, not the log's own writing), W the real time
   over the same span (the CPU time and what the thread waited), A the part of C the
   audio layer spent mixing on the game's clock (audioTakeCatchUpMicroseconds,
   when the program offers it; else 0), all three in microseconds; R and P are the
   process's resident size now and at its peak, in KB. Without the log nothing
   is measured. */
#ifndef ZEB_DISPLAY_FRAME_LOG_H
#define ZEB_DISPLAY_FRAME_LOG_H

#include "zebPlatform.h"

#include <cstdint>
#include <cstdio>

class ZEB_API zebDisplayFrameLog {
public:
    zebDisplayFrameLog() = default;
    zebDisplayFrameLog(const zebDisplayFrameLog &) = delete;
    zebDisplayFrameLog &operator=(const zebDisplayFrameLog &) = delete;
    ~zebDisplayFrameLog();

    /* Opens the file ZEB_FRAME_LOG names, if any. */
    void openFromEnvironment();
    void write(uint64_t frame, uint32_t ticks);

private:
    using TakeMicroseconds = uint64_t (*)();

    std::FILE *file_ = nullptr;
    TakeMicroseconds takeCatchUp_ = nullptr;
    uint64_t cpuSince_ = 0;
    uint64_t wallSince_ = 0;
};

#endif
