/*
 * Appends one line of timings and memory figures to a log for each write(), if an environment
 * variable names a file. openFromEnvironment() opens it and takes the first clock readings; every
 * write() reports the time since the previous readings and takes new ones at its end. Without an
 * open file write() returns at once.
 */
#include "zebDisplayFrameLog.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdlib>

namespace {

uint64_t clockMicroseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Nanoseconds are cut to whole microseconds: 2 s and 1500 ns give 2000001.
    return uint64_t(now.tv_sec) * 1000000 + uint64_t(now.tv_nsec) / 1000;
}

// Counts the calling thread alone, so differences mean something only when opening and writing
// happen on the same thread.
uint64_t threadCpuMicroseconds() { return clockMicroseconds(CLOCK_THREAD_CPUTIME_ID); }

uint64_t wallMicroseconds() { return clockMicroseconds(CLOCK_MONOTONIC); }

// The resident size in KB, from the second field of /proc/self/statm (pages); 0 when unreadable.
uint64_t residentKilobytes() {
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%llu %llu", &size, &resident) == 2;
    std::fclose(statm);
    // Pages become KB through the page size: 2560 pages of 4096 bytes are 10240 KB.
    return read ? resident * uint64_t(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

uint64_t peakResidentKilobytes() {
    rusage usage{};
    // Linux reports ru_maxrss in KB already, so it needs no conversion to compare with the
    // resident size.
    return getrusage(RUSAGE_SELF, &usage) == 0 ? uint64_t(usage.ru_maxrss) : 0;
}

}  // namespace

zebDisplayFrameLog::~zebDisplayFrameLog() {
    if (file_) std::fclose(file_);
}

void zebDisplayFrameLog::openFromEnvironment() {
    const char *path = std::getenv("ZEB_FRAME_LOG");
    // An unset or empty variable leaves logging off, and a log that is already open is kept.
    if (!path || !*path || file_) return;
    file_ = std::fopen(path, "a");
    if (!file_) {
        std::fprintf(stderr, "ZEB_FRAME_LOG: cannot open %s\n", path);
        return;
    }
    // The audio layer lives in the program, which exports its counter by name.
    takeCatchUp_ = reinterpret_cast<TakeMicroseconds>(dlsym(RTLD_DEFAULT, "audioTakeCatchUpMicroseconds"));
    // The first line therefore covers the time from here to the first write().
    cpuSince_ = threadCpuMicroseconds();
    wallSince_ = wallMicroseconds();
}

void zebDisplayFrameLog::write(uint64_t frame, uint32_t ticks) {
    if (!file_) return;
    const uint64_t cpu = threadCpuMicroseconds() - cpuSince_;
    const uint64_t wall = wallMicroseconds() - wallSince_;
    const uint64_t audio = takeCatchUp_ ? takeCatchUp_() : 0;
    // The kernel's high-water mark and the resident count are read apart and may lag each other.
    const uint64_t resident = residentKilobytes();
    // Taking the larger of the two keeps the logged peak from falling below the resident size on
    // the same line.
    const uint64_t peak = std::max(resident, peakResidentKilobytes());
    std::fprintf(file_,
                 "flip %" PRIu64 " ticks %" PRIu32 " cpu %" PRIu64 " wall %" PRIu64 " audio %" PRIu64 " rss %" PRIu64
                 " peak %" PRIu64 "\n",
                 frame, ticks, cpu, wall, audio, resident, peak);
    // Flushed line by line, so that the lines so far are in the file even if the program ends
    // abruptly.
    std::fflush(file_);
    // Read again after the output, so that the cost of writing the log is not charged to the next
    // frame.
    cpuSince_ = threadCpuMicroseconds();
    wallSince_ = wallMicroseconds();
}
