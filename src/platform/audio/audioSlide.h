// One channel attribute (frequency, volume or pan) that can move in a straight line to a target over
// a number of output frames.
#pragma once
#include <cstdint>

class audioSlide {
public:
    explicit audioSlide(float value);

    float value() const;
    bool sliding() const { return sliding_; }
    // Frames until the target is reached; 0 when the slide is due (or none runs).
    std::int64_t framesLeft() const { return sliding_ ? total_ - done_ : 0; }

    // Sets the value; a running slide ends without reaching its target.
    void set(float value);
    // Starts from the current value (frames 0 or less: due at once).
    void slideTo(float target, std::int64_t frames);
    // Moves on by at most framesLeft() frames.
    void advance(std::int64_t frames);
    // Ends a due slide at its target: true when one ended.
    bool finishDue();

private:
    float from_;
    float target_;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
    bool sliding_ = false;
};
