#include "zebDisplayFrameLog.h"

#include <cinttypes>
#include <cstdlib>

zebDisplayFrameLog::~zebDisplayFrameLog() {
    if (file_) std::fclose(file_);
}

void zebDisplayFrameLog::openFromEnvironment() {
    const char *path = std::getenv("ZEB_FRAME_LOG");
    if (!path || !*path || file_) return;
    file_ = std::fopen(path, "a");
    if (!file_) std::fprintf(stderr, "ZEB_FRAME_LOG: cannot open %s\n", path);
}

void zebDisplayFrameLog::write(uint64_t frame, uint32_t ticks) {
    if (!file_) return;
    std::fprintf(file_, "flip %" PRIu64 " ticks %" PRIu32 "\n", frame, ticks);
    std::fflush(file_);
}
