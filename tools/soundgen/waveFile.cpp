/*
 * Builds a WAV file in memory, a 44-byte header and then the samples, low byte first, and passes
 * it to writeWholeFile in one call.
 */
#include "waveFile.h"

#include "writeWholeFile.h"

namespace {

void put16(std::string &out, std::uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void put32(std::string &out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

bool WaveFile::save(const std::string &path, const SoundBuffer &sound) {
    const std::vector<std::int16_t> pcm = sound.pcm16();
    const std::uint32_t channels = static_cast<std::uint32_t>(sound.channels());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string out;
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file, so the 44-byte header counts as 36.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, SoundBuffer::kRate);
    // Bytes per second: 176400 for stereo.
    put32(out, SoundBuffer::kRate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));

    return writeWholeFile(path, out);
}
