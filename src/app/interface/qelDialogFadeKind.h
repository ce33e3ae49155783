// How a dialog's fade treats what lies under the dialog, by the numbers the game has always
// used for them: nothing; a black fill dimming with the fade to half or three quarters, or
// standing at that dimness from the start; the dialog's own underlay frame fading in with it or
// shown at its own alpha from the start.
#pragma once
#include <cstdint>

enum class qelDialogFadeKind : int32_t {
    kPlain = 1,
    kDimFadingHalf = 2,
    kDimFadingDeep = 3,
    kDimHalf = 4,
    kDimDeep = 5,
    kUnderlayFading = 8,
    kUnderlay = 9,
};
