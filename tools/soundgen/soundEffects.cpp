#include "soundEffects.h"

#include "instruments.h"

namespace {

constexpr float kPeak = 0.7f;

SoundBuffer finish(SoundBuffer buffer) {
    buffer.normalise(kPeak);
    buffer.fadeOut(0.005);
    return buffer;
}

}  // namespace

SoundBuffer SoundEffects::click() {
    SoundBuffer buffer(1, 0.12, false);
    Lcg random(0xc11c4u);
    Instruments::noise(buffer, {0.0, 0.0, 0, 0.5f, 0}, 140, false, random);
    Instruments::pluck(buffer, {0.0, 0.0, 1250, 0.6f, 0}, 3, 60);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::hover() {
    SoundBuffer buffer(1, 0.1, false);
    Instruments::glide(buffer, {0.0, 0.09, 880, 0.5f, 0}, 1480);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::chime() {
    SoundBuffer buffer(1, 1.5, false);
    Instruments::bell(buffer, {0.0, 0.0, Instruments::midiFrequency(88), 0.5f, 0}, 4.5f);
    Instruments::bell(buffer, {0.12, 0.0, Instruments::midiFrequency(95), 0.45f, 0}, 4.5f);
    return finish(std::move(buffer));
}
