// What the cursor's pick asks of a jigsaw piece (kind 182), whose class lives in the jigsaw's
// folder: the piece node also derives from this, and the pick reaches it with a cast.
#pragma once
#include <cstdint>

#include "qelCursorChoiceInterface.h"

class qelJigSawPieceInterface : public qelCursorChoiceInterface {
public:
    // A piece lies idle, is held, turns, grows out of the tray, flies home or back to where it
    // was taken up, or is placed.
    enum class State : int32_t {
        kIdle = 0,
        kHeld = 1,
        kRotating = 2,
        kGrowingHeld = 4,
        kFlyingHome = 6,
        kFlyingBack = 7,
        kPlaced = 8
    };
    using enum State;
    // Held, turning and placed pieces, and those in state 3, are never picked: what lies below
    // them is.
    static constexpr State kUnpickedStates[] = {kHeld, kRotating, State{3}, kPlaced};

    // A game has built the piece and can take it up.
    virtual bool isGrabbable() const = 0;
    virtual State state() const = 0;
};
