// The time since a phase began: each frame adds its time, and the user compares the sum with its
// own thresholds or feeds it to its own formula. A phase that ends by its own clock restarts it;
// a repeating one takes one period off instead, keeping the time that ran over, or keeps only
// what is left of whole periods.
#pragma once
#include <algorithm>
#include <cmath>

class xuiStopwatch {
public:
    void restart() { m_elapsed = 0.0f; }
    void step(float dt) { m_elapsed += dt; }
    void lap(float period) { m_elapsed -= period; }
    void wrap(float period) { m_elapsed = std::fmod(m_elapsed, period); }

    float elapsed() const { return m_elapsed; }
    // The share of `duration` gone, at most 1.
    float progress(float duration) const { return std::min(m_elapsed / duration, 1.0f); }

private:
    float m_elapsed = 0.0f;
};
