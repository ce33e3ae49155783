// What a list entry of a hidden-object scene asks of the scene's area: the two fonts its name
// may be drawn in, and the scene's state, which paces the entry's animations.
#pragma once
#include "qelEyeSpyAreaState.h"

class xuiFont;

class qelEyeSpySetArea {
public:
    using State = qelEyeSpyAreaState;
    using enum qelEyeSpyAreaState;

    virtual ~qelEyeSpySetArea() = default;

    virtual xuiFont *font1() const = 0;
    // The narrower font, for names wider than the entry's limit in font1.
    virtual xuiFont *font2() const = 0;
    virtual State state() const = 0;
};
