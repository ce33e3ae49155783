// Something that happens a little later: the update hook that installed it counts the frames'
// time and runs its action once the duration is over.
#pragma once
#include "qelEvent.h"
#include "xuiStopwatch.h"

class qelDelayEvent : public qelEvent {
public:
    qelDelayEvent() : qelEvent(0) {}

    void start(float duration) {
        m_clock.restart();
        m_duration = duration;
    }
    // Adds a frame's time; true once the duration is reached.
    bool step(float dt) {
        m_clock.step(dt);
        return m_clock.elapsed() >= m_duration;
    }

private:
    xuiStopwatch m_clock;
    float m_duration = 1.0f;
};
