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

    // The hidden-object scene's sounds.
    // A rising sparkle of three bell notes for a found object.
    static SoundBuffer found();
    // A dull wooden knock with a falling tone for a click on nothing.
    static SoundBuffer miss();
    // A short bright pluck for an item taken into the hand.
    static SoundBuffer pickup();
    // A soft run of plucked notes while the list of objects fills.
    static SoundBuffer listFill();
    // A glassy ping for the hint button ready again.
    static SoundBuffer hintReady();
    // A clock's tick-tock, twice, for the time running low.
    static SoundBuffer clockWarning();
    // Four quick high beeps for the last seconds.
    static SoundBuffer clockAlarm();
    // A shimmering chord for a piece of the amulet.
    static SoundBuffer amulet();

    // Simon says.
    // The note of one pad: a warm marimba-like pluck on one of the scale's notes, pad 0 lowest.
    static SoundBuffer simonPad(int pad);
    // A soft glassy tick for a pad lit while the sequence plays.
    static SoundBuffer simonLight();
};
