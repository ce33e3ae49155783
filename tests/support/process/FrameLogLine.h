// One line of the platform library's frame log, "flip N ticks T cpu C wall W audio A rss R peak P":
// the flip, its tick count, the flipping thread's CPU time since the previous line, the real time
// over the same span and the audio catch-up's part of the CPU time (microseconds), and the
// resident size now and at its peak (KB). A line of
// the flip and ticks alone reads with the measures at 0.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FrameLogLine {
    std::uint64_t flip = 0;
    std::uint32_t ticks = 0;
    std::uint64_t cpuMicroseconds = 0;
    std::uint64_t wallMicroseconds = 0;
    std::uint64_t audioMicroseconds = 0;
    std::uint64_t residentKilobytes = 0;
    std::uint64_t peakKilobytes = 0;

    // Nothing for a line that does not start with "flip N ticks T"; a measure the line lacks or
    // garbles stays 0.
    static std::optional<FrameLogLine> parse(const std::string &line);
    // Every flip line of a log file, in order.
    static std::vector<FrameLogLine> readFile(const std::string &path);
};
