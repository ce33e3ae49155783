#include "audioSdlOutput.h"

namespace {
constexpr Uint16 deviceBufferFrames = 1024;  // about 23 ms at 44100 Hz
}

std::unique_ptr<audioSdlOutput> audioSdlOutput::open(audioMixer &mixer, int rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<audioSdlOutput> output(new audioSdlOutput(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = deviceBufferFrames;
    wanted.callback = fill;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to what the device wants.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) return nullptr;  // the destructor ends SDL's audio again
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

audioSdlOutput::audioSdlOutput(audioMixer &mixer) : mixer_(mixer) {}

audioSdlOutput::~audioSdlOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the audio thread
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void audioSdlOutput::fill(void *self, Uint8 *stream, int length) {
    auto *output = static_cast<audioSdlOutput *>(self);
    const auto frames = static_cast<std::size_t>(length) / (2 * sizeof(std::int16_t));
    output->mixer_.mix(reinterpret_cast<std::int16_t *>(stream), frames);
}
