// A tile's glide to another cell as it runs: from, to, and the time, the duration shortened by
// the distance (qelTileMotion). The tile calls step each frame and moves to the answer.
#pragma once
#include "qelTileMotion.h"
#include "xuiTimedChange.h"

class qelTileGlide {
public:
    void start(xuiPoint from, xuiPoint to, float baseSeconds) {
        m_from = from;
        m_time.start(to, qelTileMotion::glideSeconds(from, to, baseSeconds).value_or(0.0f));
        m_running = true;
    }
    bool running() const { return m_running; }
    xuiPoint target() const { return m_time.target(); }
    // Adds the frame time; the position at that time, the target once the glide is over (which
    // ends it).
    xuiPoint step(float dt) {
        m_time.step(dt);
        if (m_time.done()) m_running = false;
        return qelTileMotion::glidePosition(m_from, m_time.target(), m_time.elapsed(), m_time.duration());
    }

private:
    xuiPoint m_from;
    xuiTimedChange<xuiPoint> m_time;
    bool m_running = false;
};
