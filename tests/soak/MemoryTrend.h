// The resident memory of a long game run, sampled over time, and whether it stays flat once the
// game has warmed up: the first part of the run (start-up, the first screens' pictures and the
// sanitizer's quarantine filling) is left out, and a straight line fitted through the rest tells
// how much the memory rose over it.
#pragma once
#include <cstddef>
#include <vector>

struct MemorySample {
    double seconds = 0;
    double megabytes = 0;
};

class MemoryTrend {
public:
    // The share of the run's time left out as warm-up.
    static constexpr double kWarmUp = 1.0 / 3;
    // The rise over the watched part that counts as memory growing.
    static constexpr double kAllowedRiseMegabytes = 32;
    // Fewer watched samples than this tell nothing.
    static constexpr size_t kFewestSamples = 8;

    explicit MemoryTrend(std::vector<MemorySample> samples);

    // Whether enough samples follow the warm-up to judge the trend.
    bool judged() const { return m_watched.size() >= kFewestSamples; }
    // The fitted line's rise from the first to the last watched sample, in megabytes.
    double rise() const;
    // The same as a rate, in megabytes per minute.
    double risePerMinute() const;
    bool flat() const { return !judged() || rise() <= kAllowedRiseMegabytes; }
    // The memory at the end of the warm-up, and the highest seen.
    double settled() const { return m_watched.empty() ? 0 : m_watched.front().megabytes; }
    double peak() const;

private:
    double slope() const;
    double watchedSeconds() const;

    std::vector<MemorySample> m_all, m_watched;
};
