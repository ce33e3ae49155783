// The system's default sound device through SDL (16-bit stereo); SDL's audio thread pulls the mix.
#pragma once
#include <SDL.h>
#include <memory>
#include "audioMixer.h"
#include "audioOutput.h"

class audioSdlOutput final : public audioOutput {
public:
    // Null when SDL's audio cannot start or the device cannot be opened.
    static std::unique_ptr<audioSdlOutput> open(audioMixer &mixer, int rate);
    ~audioSdlOutput() override;
    audioSdlOutput(const audioSdlOutput &) = delete;
    audioSdlOutput &operator=(const audioSdlOutput &) = delete;

private:
    explicit audioSdlOutput(audioMixer &mixer);
    static void fill(void *self, Uint8 *stream, int length);

    audioMixer &mixer_;
    SDL_AudioDeviceID device_ = 0;
};
