// What a list entry of a hidden-object scene asks of the scene's area: the two fonts its name
// may be drawn in, and the scene's state, which paces the entry's animations.
#pragma once
#include <cstdint>

class xuiFont;

class qelEyeSpySetArea {
public:
    // The area's states: the scene not started, waiting for the device panel's bar, the list
    // fading in, playing (the only state that takes clicks), an interactive item held.
    enum State : int32_t { kNotStarted = 0, kWaitingForPanel = 1, kListFadingIn = 3, kPlaying = 4, kItemHeld = 6 };

    virtual ~qelEyeSpySetArea() = default;

    virtual xuiFont *font1() const = 0;
    // The narrower font, for names wider than the entry's limit in font1.
    virtual xuiFont *font2() const = 0;
    virtual int32_t state() const = 0;
};
