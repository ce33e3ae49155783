/*
 * Splits the samples once, at construction, into the whole run and the part after the warm-up. The
 * fitted slope and the rise and rate derived from it read only the second, while the peak reads
 * them all. Samples must come in time order, since the first and last are taken as the ends.
 */
#include "MemoryTrend.h"

#include <algorithm>

MemoryTrend::MemoryTrend(std::vector<MemorySample> samples) : m_all(std::move(samples)) {
    if (m_all.empty()) return;
    const double start = m_all.front().seconds;
    // Counted from the first sample's own time: samples from 0 to 60 s put the boundary at 20 s.
    const double warm = start + (m_all.back().seconds - start) * kWarmUp;
    std::copy_if(m_all.begin(), m_all.end(), std::back_inserter(m_watched),
                 [warm](const MemorySample &sample) { return sample.seconds >= warm; });
}

// Least squares over the watched samples.
double MemoryTrend::slope() const {
    if (m_watched.size() < 2) return 0;
    double meanT = 0, meanM = 0;
    for (const MemorySample &sample : m_watched) meanT += sample.seconds, meanM += sample.megabytes;
    meanT /= double(m_watched.size());
    meanM /= double(m_watched.size());
    double covariance = 0, variance = 0;
    for (const MemorySample &sample : m_watched) {
        covariance += (sample.seconds - meanT) * (sample.megabytes - meanM);
        variance += (sample.seconds - meanT) * (sample.seconds - meanT);
    }
    // Samples that all share one time have no variance to divide by.
    return variance > 0 ? covariance / variance : 0;
}

double MemoryTrend::watchedSeconds() const {
    return m_watched.empty() ? 0 : m_watched.back().seconds - m_watched.front().seconds;
}

double MemoryTrend::rise() const { return slope() * watchedSeconds(); }

double MemoryTrend::risePerMinute() const { return slope() * 60; }

double MemoryTrend::peak() const {
    double highest = 0;
    for (const MemorySample &sample : m_all) highest = std::max(highest, sample.megabytes);
    return highest;
}
