// The states of the hidden-object area: the scene not started, waiting for the device panel's
// bar, the list fading in, playing (the only state that takes clicks), an interactive item held.
#pragma once
#include <cstdint>

enum class qelEyeSpyAreaState : int32_t {
    kNotStarted = 0,
    kWaitingForPanel = 1,
    kListFadingIn = 3,
    kPlaying = 4,
    kItemHeld = 6
};
