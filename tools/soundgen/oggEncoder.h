// Writes Ogg Vorbis files with libvorbisenc.
#pragma once
#include "soundBuffer.h"

#include <string>

class OggEncoder {
public:
  // Encodes at a variable bit rate of the given quality (-0.1 to 1). The
  // stream serial number is fixed, so the same sound gives the same bytes.
  // False (with a message on standard error) on failure.
  static bool save(const std::string& path, const SoundBuffer& sound, float quality, int serial);
};
