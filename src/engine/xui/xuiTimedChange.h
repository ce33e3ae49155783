// A change of a value over time: towards a target, over a duration, after a delay. It keeps
// the time only; each user keeps its own formula for the value in between (a linear blend from
// the current value, the rest of the way spread over the remaining time, ...). The node fades
// use it, and so do the game's drops, flights and pop-ups.
#pragma once
#include "xuiCountdown.h"
#include "xuiStopwatch.h"

template <class T>
class xuiTimedChange {
public:
    explicit xuiTimedChange(T target = T{}) : m_target(target) {}

    // Starts over: the delay runs first, then the duration (nothing runs unless it is above 0).
    void start(T target, float duration, float delay = 0.0f) {
        m_target = target;
        m_duration = duration;
        m_delay.start(delay);
        m_phaseClock.restart();
    }
    // Ends the change where it is; the target stays.
    void stop() {
        m_duration = 0.0f;
        m_phaseClock.restart();
    }

    // Advances by one frame's time, first through the delay. Answers whether the change moved,
    // that is whether it runs and its delay is over.
    bool step(float dt) {
        if (!running()) return false;
        if (!m_delay.runDown(dt)) return false;
        m_phaseClock.step(dt);
        return true;
    }

    bool running() const { return m_duration > 0.0f; }
    // The share of the duration gone, 0 to 1.
    float progress() const { return m_phaseClock.progress(m_duration); }
    bool done() const { return elapsed() >= m_duration; }
    // Whether the time gone is beyond the duration: a delay that fires once it has passed.
    bool passed() const { return elapsed() > m_duration; }
    // The time still to run.
    float remaining() const { return m_duration - elapsed(); }

    T target() const { return m_target; }
    void setTarget(T target) { m_target = target; }
    float duration() const { return m_duration; }
    float delay() const { return m_delay.left(); }
    float elapsed() const { return m_phaseClock.elapsed(); }

private:
    T m_target;
    float m_duration = 0.0f;
    xuiCountdown m_delay;
    xuiStopwatch m_phaseClock;
};
