// Float samples (interleaved when stereo) that instruments mix into. A looping
// buffer wraps what is mixed past its end round to its start, so a note that
// rings over the loop point carries on seamlessly at the beginning.
#pragma once
#include <cstdint>
#include <vector>

class SoundBuffer {
public:
    static constexpr int kRate = 44100;

    SoundBuffer(int channels, double seconds, bool looping);

    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    // Adds a value to one channel of a frame; frames outside a plain buffer are dropped.
    void mix(std::int64_t frame, int channel, float value);
    // Adds a value at pan -1 (left) to 1 (right) with equal power; mono ignores pan.
    void mixPanned(std::int64_t frame, float pan, float value);
    // Fades the last seconds of the buffer down to silence.
    void fadeOut(double seconds);
    // Scales so that the loudest sample reaches peak.
    void normalise(float peak);
    const std::vector<float> &samples() const { return samples_; }
    std::vector<std::int16_t> pcm16() const;

private:
    int channels_;
    std::int64_t frames_;
    bool looping_;
    std::vector<float> samples_;
};
