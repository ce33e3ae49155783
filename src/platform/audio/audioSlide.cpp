/*
 * Finds the value by counting frames: 100 of 400 frames from 100 to 0 give 75, and a slide that
 * reaches total_ stays running until finishDue settles it.
 */
#include "audioSlide.h"
#include <algorithm>

audioSlide::audioSlide(float value) : from_(value), target_(value) {}

float audioSlide::value() const {
    if (!sliding_) return target_;
    if (total_ <= 0) return from_;
    const float progress = static_cast<float>(static_cast<double>(done_) / static_cast<double>(total_));
    return from_ + (target_ - from_) * progress;
}

void audioSlide::set(float value) {
    from_ = target_ = value;
    sliding_ = false;
}

void audioSlide::slideTo(float target, std::int64_t frames) {
    // Read before the fields below change, so a slide that replaces a running one starts without a
    // jump.
    from_ = value();
    target_ = target;
    total_ = std::max<std::int64_t>(frames, 0);
    done_ = 0;
    sliding_ = true;
}

void audioSlide::advance(std::int64_t frames) {
    if (sliding_) done_ = std::min(total_, done_ + frames);
}

bool audioSlide::finishDue() {
    if (!sliding_ || done_ < total_) return false;
    set(target_);
    return true;
}
