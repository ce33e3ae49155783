// The time left of a wait: set to its length, each frame takes its time off, and the user asks
// whether it has run out. A wait that ends by `runDown` is held at 0 from then on; a repeating
// one starts again from its length, the time that ran over dropped.
#pragma once

class xuiCountdown {
public:
    explicit xuiCountdown(float seconds = 0.0f) : m_left(seconds) {}

    void start(float seconds) { m_left = seconds; }
    // Ends the wait: nothing left.
    void stop() { m_left = 0.0f; }
    void step(float dt) { m_left -= dt; }
    // Takes a frame's time off; answers whether none is left, the time then held at 0.
    bool runDown(float dt) {
        step(dt);
        if (m_left > 0.0f) return false;
        stop();
        return true;
    }

    bool over() const { return m_left <= 0.0f; }
    float left() const { return m_left; }

private:
    float m_left;
};
