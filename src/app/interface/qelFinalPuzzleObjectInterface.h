// What the cursor's pick asks of a final puzzle's object (kind 164), whose class lives in the
// final puzzle's folder: the object node also derives from this, and the pick reaches it with a
// cast.
#pragma once

#include "qelCursorChoiceInterface.h"
#include "xuiRect.h"

class xuiTexture;

class qelFinalPuzzleObjectInterface : public qelCursorChoiceInterface {
public:
    // The area the pointer is tested on, in the parent's space.
    virtual xuiRect pickArea() const = 0;
    // Hit where it is opaque, counted from the area's corner; without one the whole area hits.
    virtual const xuiTexture *pickTexture() const = 0;
};
