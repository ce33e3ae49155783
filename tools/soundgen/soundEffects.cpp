/*
 * Builds each interface sound from a few layered notes and noise bursts. A method makes a mono
 * buffer of fixed length, lets Instruments mix into it at start times in seconds, and passes it to
 * finish for the level and the ending. The buffers do not loop, so a note that rings past the
 * length is cut off; moving a note later may call for a longer buffer. The methods share no state,
 * and each noise generator starts from a constant seed.
 */
#include "soundEffects.h"

#include "instruments.h"

namespace {

constexpr float kPeak = 0.7f;

// Scaling is per effect, so however many notes overlap, the loudest sample comes to kPeak. The 5
// ms fade then brings the last sample to 0, which keeps a note that is still ringing from ending
// in a click.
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

SoundBuffer SoundEffects::found() {
    SoundBuffer buffer(1, 0.9, false);
    // Only the first pair names its type; the list takes its element type from it and the others
    // convert. Notes 84, 88 and 91 are C, E and G, 70 ms apart.
    for (const auto &[start, note] : {std::pair{0.0, 84}, {0.07, 88}, {0.14, 91}})
        Instruments::bell(buffer, {start, 0.0, Instruments::midiFrequency(note), 0.4f, 0}, 6.0f);
    Lcg random(0xf0d1u);
    Instruments::noise(buffer, {0.0, 0.0, 0, 0.08f, 0}, 40, true, random);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::miss() {
    SoundBuffer buffer(1, 0.35, false);
    Lcg random(0x3155u);
    Instruments::noise(buffer, {0.0, 0.0, 0, 0.35f, 0}, 60, false, random);
    Instruments::pluck(buffer, {0.0, 0.0, 180, 0.6f, 0}, 4, 18);
    Instruments::glide(buffer, {0.02, 0.28, 260, 0.35f, 0}, 150);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::pickup() {
    SoundBuffer buffer(1, 0.3, false);
    Instruments::pluck(buffer, {0.0, 0.0, Instruments::midiFrequency(79), 0.5f, 0}, 5, 22);
    Instruments::pluck(buffer, {0.05, 0.0, Instruments::midiFrequency(86), 0.4f, 0}, 4, 26);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::listFill() {
    SoundBuffer buffer(1, 0.9, false);
    const int notes[] = {72, 76, 79, 84, 88};
    // The last note starts at 0.36 s, which leaves it 0.54 s to ring.
    for (int i = 0; i < 5; ++i)
        Instruments::pluck(buffer, {i * 0.09, 0.0, Instruments::midiFrequency(notes[i]), 0.3f, 0}, 4, 10);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::hintReady() {
    SoundBuffer buffer(1, 0.8, false);
    Instruments::bell(buffer, {0.0, 0.0, Instruments::midiFrequency(93), 0.5f, 0}, 7.0f);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::clockWarning() {
    SoundBuffer buffer(1, 1.1, false);
    Lcg random(0xc10cu);
    for (int i = 0; i < 4; ++i) {
        // Strikes fall at 0, 0.26, 0.52 and 0.78 s, the even ones at 1900 Hz and the odd ones at
        // 1400 Hz.
        const double start = i * 0.26;
        Instruments::noise(buffer, {start, 0.0, 0, 0.3f, 0}, 300, true, random);
        Instruments::pluck(buffer, {start, 0.0, i % 2 ? 1400.0f : 1900.0f, 0.4f, 0}, 2, 90);
    }
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::clockAlarm() {
    SoundBuffer buffer(1, 0.8, false);
    // Start and end pitch are equal, so the glide holds a steady tone.
    for (int i = 0; i < 4; ++i) Instruments::glide(buffer, {i * 0.17, 0.1, 1760, 0.45f, 0}, 1760);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::amulet() {
    SoundBuffer buffer(1, 1.6, false);
    for (const auto &[start, note] : {std::pair{0.0, 76}, {0.05, 83}, {0.1, 88}, {0.15, 95}})
        Instruments::bell(buffer, {start, 0.0, Instruments::midiFrequency(note), 0.3f, 0}, 3.0f);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::simonPad(int pad) {
    // C, E, G, A, C and E of a major scale: any two pads sound apart and together sound well.
    static constexpr int kNotes[] = {72, 76, 79, 81, 84, 88};
    SoundBuffer buffer(1, 0.6, false);
    // Pads from 6 up start over, so pad 7 plays 76 like pad 1; pad must not be negative, as %
    // keeps the sign.
    const float frequency = Instruments::midiFrequency(kNotes[pad % 6]);
    Instruments::pluck(buffer, {0.0, 0.0, frequency, 0.6f, 0}, 4, 9);
    // A quiet bell an octave above the pluck.
    Instruments::bell(buffer, {0.0, 0.0, frequency * 2, 0.12f, 0}, 9.0f);
    return finish(std::move(buffer));
}

SoundBuffer SoundEffects::simonLight() {
    SoundBuffer buffer(1, 0.35, false);
    Instruments::bell(buffer, {0.0, 0.0, Instruments::midiFrequency(96), 0.3f, 0}, 12.0f);
    return finish(std::move(buffer));
}
