// Something that happens a little later: the update hook that installed it counts the frames'
// time and runs its action once the duration is over.
#pragma once
#include "qelEvent.h"

class qelDelayEvent : public qelEvent {
public:
    qelDelayEvent() : qelEvent(0) {}

    void start(float duration) {
        m_elapsed = 0.0f;
        m_duration = duration;
    }
    // Adds a frame's time; true once the duration is reached.
    bool step(float dt) {
        m_elapsed += dt;
        return m_elapsed >= m_duration;
    }
    float elapsed() const { return m_elapsed; }
    float duration() const { return m_duration; }

private:
    float m_elapsed = 0.0f;
    float m_duration = 1.0f;
};
