/* Test support: when the environment variable ZEB_FRAME_LOG names a file, the
   display appends one line per flip to it, "flip N ticks T" (N counts the
   flips since the display opened, T is the tick count), so that tests can see
   frames run. Each line is flushed at once. */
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
    std::FILE *file_ = nullptr;
};

#endif
