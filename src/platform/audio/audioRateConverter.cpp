/*
 * Passes stereo float frames through an SDL audio stream: put feeds it, take collects what is
 * converted, and finish followed by a last take brings out the tail the resampler holds back.
 */
#include "audioRateConverter.h"
#include <climits>

namespace {
constexpr int frameBytes = 2 * sizeof(float);
}

std::unique_ptr<audioRateConverter> audioRateConverter::open(int fromRate, int toRate) {
    SDL_AudioStream *stream = SDL_NewAudioStream(AUDIO_F32SYS, 2, fromRate, AUDIO_F32SYS, 2, toRate);
    if (!stream) return nullptr;
    return std::unique_ptr<audioRateConverter>(new audioRateConverter(stream, fromRate));
}

audioRateConverter::audioRateConverter(SDL_AudioStream *stream, int fromRate) : stream_(stream), fromRate_(fromRate) {}

audioRateConverter::~audioRateConverter() { SDL_FreeAudioStream(stream_); }

bool audioRateConverter::put(const float *frames, std::size_t count) {
    // SDL takes the length as an int of bytes, so at 8 bytes a frame a count above 268435455 is
    // refused before the multiplication can overflow.
    if (count > static_cast<std::size_t>(INT_MAX / frameBytes)) return false;
    return SDL_AudioStreamPut(stream_, frames, static_cast<int>(count) * frameBytes) == 0;
}

void audioRateConverter::finish() { SDL_AudioStreamFlush(stream_); }

void audioRateConverter::take(std::vector<float> &out) {
    const int available = SDL_AudioStreamAvailable(stream_) / frameBytes;
    if (available <= 0) return;
    const std::size_t at = out.size();
    out.resize(at + 2 * static_cast<std::size_t>(available));
    const int got = SDL_AudioStreamGet(stream_, out.data() + at, available * frameBytes);
    // Trims the space made above to what SDL delivered; on an error out gets its old length back.
    out.resize(at + 2 * static_cast<std::size_t>(got > 0 ? got / frameBytes : 0));
}
