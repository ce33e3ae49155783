/*
 * Sums notes into one float array and converts it to 16-bit samples. Sums may pass 1 while mixing,
 * since only pcm16 clamps, so normalise belongs after the last mix.
 */
#include "soundBuffer.h"

#include <algorithm>
#include <cmath>

SoundBuffer::SoundBuffer(int channels, double seconds, bool looping)
    : channels_(std::clamp(channels, 1, 2)),
      frames_(std::max<std::int64_t>(1, std::llround(seconds * kRate))),
      looping_(looping),
      samples_(static_cast<std::size_t>(frames_ * channels_), 0.0f) {}

void SoundBuffer::mix(std::int64_t frame, int channel, float value) {
    // A C++ remainder keeps its sign, hence the second one: in a loop of 100 frames, -30 becomes
    // 70 and 250 becomes 50.
    if (looping_) frame = ((frame % frames_) + frames_) % frames_;
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return;
    samples_[static_cast<std::size_t>(frame * channels_ + channel)] += value;
}

void SoundBuffer::mixPanned(std::int64_t frame, float pan, float value) {
    if (channels_ == 1) {
        mix(frame, 0, value);
        return;
    }
    // Pan becomes an angle from 0 to 90 degrees. At the centre both sides get 0.7071 * 1.4142, the
    // full value; hard left gets 1.4142 times it.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.7853982f;
    mix(frame, 0, value * std::cos(angle) * 1.4142135f);
    mix(frame, 1, value * std::sin(angle) * 1.4142135f);
}

void SoundBuffer::fadeOut(double seconds) {
    const std::int64_t count = std::min<std::int64_t>(frames_, std::llround(seconds * kRate));
    for (std::int64_t i = 0; i < count; ++i) {
        // Counts back from the end, so the last frame gets gain 0.
        const float gain = static_cast<float>(i) / static_cast<float>(count);
        for (int c = 0; c < channels_; ++c)
            samples_[static_cast<std::size_t>((frames_ - 1 - i) * channels_ + c)] *= gain;
    }
}

void SoundBuffer::normalise(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float &s : samples_) s *= gain;
}

std::vector<std::int16_t> SoundBuffer::pcm16() const {
    std::vector<std::int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}
