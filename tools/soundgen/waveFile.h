// Writes 16-bit PCM WAV files.
#pragma once
#include "soundBuffer.h"

#include <string>

class WaveFile {
public:
    // False (with a message on standard error) when the file cannot be written.
    static bool save(const std::string &path, const SoundBuffer &sound);
};
