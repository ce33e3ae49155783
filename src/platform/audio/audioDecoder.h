// Turns a sound file in memory (WAV or Ogg Vorbis, told apart by their first bytes) into audio.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "audioPcm.h"
#include "audioSource.h"

// The whole file decoded, for effects. Null for bad, empty or overlong data.
std::shared_ptr<const audioPcm> audioDecodeAll(const std::uint8_t *data, std::size_t size);
// A source for a stream: Ogg is decoded as it is read, WAV (which the file holds uncompressed) at once.
// Null for bad or empty data.
std::unique_ptr<audioSource> audioOpenStream(std::vector<std::uint8_t> bytes);
