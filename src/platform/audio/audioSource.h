// Where a channel's audio comes from: a sequential reader of stereo float frames that can start over.
#pragma once
#include <cstddef>

class audioSource {
public:
    virtual ~audioSource() = default;

    // Frames per second of the audio.
    virtual int rate() const = 0;
    // Reads up to frames stereo frames (interleaved) into out; fewer only at the end, 0 after it.
    virtual std::size_t read(float *out, std::size_t frames) = 0;
    // Goes back to the first frame.
    virtual void rewind() = 0;
};
