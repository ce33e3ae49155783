// The pause between a finished puzzle and the application being told: it counts frame time and
// fires once, when the time passes the delay.
#pragma once

class qelEndDelay {
public:
    void start(float seconds) {
        m_elapsed = 0.0f;
        m_delay = seconds;
        m_running = true;
    }
    void stop() { m_running = false; }
    bool running() const { return m_running; }
    // Adds the frame time; true once, on the frame the elapsed time passes the delay.
    bool step(float dt) {
        if (!m_running) return false;
        m_elapsed += dt;
        if (m_elapsed <= m_delay) return false;
        m_running = false;
        return true;
    }

private:
    float m_elapsed = 0.0f;
    float m_delay = 0.0f;
    bool m_running = false;
};
