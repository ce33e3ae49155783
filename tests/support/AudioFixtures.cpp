/*
 * Builds complete sound files in memory by asking a signal function for a value at each frame and
 * channel. The WAV path sizes its buffer once, fills the header fields at fixed offsets and then
 * appends interleaved integer samples. The Ogg path adapts the same signal to floats and leaves
 * the container to the encoder.
 */
#include "AudioFixtures.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "oggEncoder.h"

namespace {

// Little-endian fields written in place (appending to an empty vector trips a false warning of g++ 12).
void put(std::vector<std::uint8_t> &out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xff);
}

void putTag(std::vector<std::uint8_t> &out, std::size_t at, const char *tag) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(tag[i]);
}

}  // namespace

std::vector<std::uint8_t> audioFixtureWav(int rate, int channels, int bitsPerSample, std::size_t frames,
                                          const audioFixtureSignal &signal) {
    const unsigned bytesPerSample = static_cast<unsigned>(bitsPerSample) / 8;
    // 100 stereo frames of 16 bits give 100 * 2 * 2 = 400 bytes; the buffer must hold them all up
    // front, because put() writes in place and never grows it.
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    constexpr std::size_t headerBytes = 44;
    std::vector<std::uint8_t> out(headerBytes + dataBytes);
    const auto blockAlign = static_cast<std::uint32_t>(channels) * bytesPerSample;
    putTag(out, 0, "RIFF");
    // The RIFF size leaves out its own tag and size field, so the 44 header bytes count as 36.
    put(out, 4, 36 + dataBytes, 4);
    putTag(out, 8, "WAVE");
    putTag(out, 12, "fmt ");
    put(out, 16, 16, 4);
    put(out, 20, 1, 2);  // PCM
    put(out, 22, static_cast<std::uint32_t>(channels), 2);
    put(out, 24, static_cast<std::uint32_t>(rate), 4);
    put(out, 28, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    put(out, 32, blockAlign, 2);
    put(out, 34, static_cast<std::uint32_t>(bitsPerSample), 2);
    putTag(out, 36, "data");
    put(out, 40, dataBytes, 4);
    std::size_t at = headerBytes;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // Clamping comes before scaling so that a signal beyond full scale saturates instead
            // of wrapping in the narrow integer.
            const double value = std::clamp(signal(frame, channel), -1.0, 1.0);
            if (bitsPerSample == 8) {
                // 8-bit PCM is unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255.
                put(out, at, static_cast<std::uint32_t>(std::lround(128 + value * 127)), 1);
            } else {
                // 16-bit PCM is signed; going through int16_t keeps the two's complement bits, so
                // -1 becomes -32767, stored as 0x8001.
                put(out, at, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))), 2);
            }
            at += bytesPerSample;
        }
    }
    return out;
}

std::vector<std::uint8_t> audioFixtureOgg(int rate, int channels, std::size_t frames, const audioFixtureSignal &signal,
                                          int serial) {
    // Unlike the WAV path, values are handed on without clamping.
    const auto sample = [&](std::int64_t frame, int channel) {
        return static_cast<float>(signal(static_cast<std::size_t>(frame), channel));
    };
    std::string bytes;
    if (!OggEncoder::encode(rate, channels, static_cast<std::int64_t>(frames), sample, 0.4f, serial, bytes))
        throw std::runtime_error("vorbis_encode_init_vbr");
    return {bytes.begin(), bytes.end()};
}

audioFixtureSignal audioFixtureSine(double frequency, double amplitude, int rate) {
    return [=](std::size_t frame, int) {
        return amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(frame) / rate);
    };
}
