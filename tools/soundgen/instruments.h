// The voices the sounds are made of, each mixed into a SoundBuffer.
#pragma once
#include "lcg.h"
#include "soundBuffer.h"

struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds the note is held (voices that ring on ignore it)
    float frequency = 440;
    float amplitude = 0.2f;
    float pan = 0;
};

class Instruments {
public:
    static float midiFrequency(int note);

    // A plucked string: harmonics that die away, the higher ones faster.
    static void pluck(SoundBuffer &buffer, const Note &note, int harmonics, float decay);
    // A soft held chord tone with a slow swell and release, slightly detuned
    // between the channels.
    static void pad(SoundBuffer &buffer, const Note &note);
    static void bass(SoundBuffer &buffer, const Note &note);
    // A bell: a few inharmonic partials with long decays.
    static void bell(SoundBuffer &buffer, const Note &note, float decay);
    // A sine that glides from the note's frequency to the end frequency.
    static void glide(SoundBuffer &buffer, const Note &note, float endFrequency);
    // A burst of noise that decays; bright takes out the low end (a hi-hat).
    static void noise(SoundBuffer &buffer, const Note &note, float decay, bool bright, Lcg &random);
};
