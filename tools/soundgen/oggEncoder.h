// Encodes Ogg Vorbis with libvorbisenc (also used by tests and benchmarks to
// build sound files in memory).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class OggEncoder {
public:
    // The value of one channel of one frame, -1 to 1.
    using Sample = std::function<float(std::int64_t frame, int channel)>;

    // Encodes the frames at a variable bit rate of the given quality (-0.1 to 1)
    // into out. The stream serial number is fixed, so the same sound gives the
    // same bytes. False (with a message on standard error) when the encoder
    // refuses the settings.
    static bool encode(int rate, int channels, std::int64_t frames, const Sample &sample, float quality, int serial,
                       std::string &out);
};
