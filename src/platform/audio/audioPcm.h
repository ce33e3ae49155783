// Decoded audio held in memory: interleaved stereo float frames at the file's own rate.
#pragma once
#include <cstddef>
#include <vector>

struct audioPcm {
    int rate = 0;               // frames per second
    std::vector<float> frames;  // left, right, left, right, ...

    std::size_t frameCount() const { return frames.size() / 2; }
};
