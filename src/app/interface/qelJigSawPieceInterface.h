// What the cursor's pick asks of a jigsaw piece (kind 182), whose class lives in the jigsaw's
// folder: the piece node also derives from this, and the pick reaches it with a cast.
#pragma once
#include <cstdint>

#include "qelCursorChoiceInterface.h"

class qelJigSawPieceInterface : public qelCursorChoiceInterface {
public:
    // Held, turning and placed pieces are never picked: what lies below them is.
    static constexpr int32_t kUnpickedStates[] = {1, 2, 3, 8};

    // A game has built the piece and can take it up.
    virtual bool isGrabbable() const = 0;
    virtual int32_t state() const = 0;
};
