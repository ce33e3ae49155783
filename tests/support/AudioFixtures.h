// Sound files built in memory for tests: 8- or 16-bit PCM WAV and Ogg Vorbis.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// A value for frame index and channel (0 left, 1 right), -1..1.
using audioFixtureSignal = std::function<double(std::size_t frame, int channel)>;

// A PCM WAV file (bitsPerSample 8 or 16).
std::vector<std::uint8_t> audioFixtureWav(int rate, int channels, int bitsPerSample, std::size_t frames,
                                          const audioFixtureSignal &signal);
// An Ogg Vorbis file (quality about 0.4). Files of different serial numbers joined one after the other
// make a chained file.
std::vector<std::uint8_t> audioFixtureOgg(int rate, int channels, std::size_t frames, const audioFixtureSignal &signal,
                                          int serial = 1);
// A sine of the frequency and amplitude, the same on every channel.
audioFixtureSignal audioFixtureSine(double frequency, double amplitude, int rate);
