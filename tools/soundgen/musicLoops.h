// The music themes: stereo loops whose end runs straight into their start.
#pragma once
#include "soundBuffer.h"

class MusicLoops {
public:
    // A calm arpeggio over A minor, F, C and G at 80 beats a minute: 12 seconds.
    static SoundBuffer calm();
    // A livelier theme in D minor with bass, drums and bells at 120 beats a minute: 8 seconds.
    static SoundBuffer lively();
    // A desert melody over D, E flat, D and C minor at 96 beats a minute: 10 seconds.
    static SoundBuffer morocco();
    // A bright alpine tune in G at 100 beats a minute: 9.6 seconds.
    static SoundBuffer switzerland();
    // A quick theme in C for the bonus game at 132 beats a minute: about 7.3 seconds.
    static SoundBuffer bonus();
};
