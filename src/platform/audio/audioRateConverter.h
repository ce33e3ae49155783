// Converts stereo float audio from one rate to another as it arrives (SDL's resampler), for the links
// of a chained Ogg file that differ in rate from the first.
#pragma once
#include <SDL.h>
#include <cstddef>
#include <memory>
#include <vector>

class audioRateConverter {
public:
    // Null when SDL refuses the rates.
    static std::unique_ptr<audioRateConverter> open(int fromRate, int toRate);
    ~audioRateConverter();
    audioRateConverter(const audioRateConverter &) = delete;
    audioRateConverter &operator=(const audioRateConverter &) = delete;

    int fromRate() const { return fromRate_; }
    // Takes stereo frames at the source rate; false on failure.
    bool put(const float *frames, std::size_t count);
    // No more frames will come: what the resampler still holds becomes available.
    void finish();
    // Appends the converted frames available so far to out.
    void take(std::vector<float> &out);

private:
    audioRateConverter(SDL_AudioStream *stream, int fromRate);

    SDL_AudioStream *stream_;
    int fromRate_;
};
