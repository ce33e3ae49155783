// The short interface sounds, mono, each beginning and ending in silence.
#pragma once
#include "soundBuffer.h"

class SoundEffects {
public:
    // A short wooden tick for presses.
    static SoundBuffer click();
    // A soft rising blip for the pointer entering a control.
    static SoundBuffer hover();
    // Two bell notes for a find or a success.
    static SoundBuffer chime();
};
