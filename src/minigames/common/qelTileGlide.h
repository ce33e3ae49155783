// A tile's glide to another cell as it runs: from, to, and the time, the duration shortened by
// the distance (qelTileMotion). The tile calls step each frame and moves to the answer.
#pragma once
#include "qelTileMotion.h"

class qelTileGlide {
public:
    void start(xuiPoint from, xuiPoint to, float baseSeconds) {
        m_from = from;
        m_to = to;
        m_elapsed = 0.0f;
        m_duration = qelTileMotion::glideSeconds(from, to, baseSeconds).value_or(0.0f);
        m_running = true;
    }
    bool running() const { return m_running; }
    xuiPoint target() const { return m_to; }
    // Adds the frame time; the position at that time, the target once the glide is over (which
    // ends it).
    xuiPoint step(float dt) {
        m_elapsed += dt;
        if (m_elapsed >= m_duration) m_running = false;
        return qelTileMotion::glidePosition(m_from, m_to, m_elapsed, m_duration);
    }

private:
    xuiPoint m_from;
    xuiPoint m_to;
    float m_elapsed = 0.0f;
    float m_duration = 0.0f;
    bool m_running = false;
};
