// What the game's other folders ask of the game's image (kind 222, "ubimage"), whose class lives
// in the adventure folder: the image also derives from this, and the others reach it with a
// cast. The device panel's bars and the strike-through lines of a scene's list are such images.
#pragma once
#include "xuiPoint.h"

class qelImageInterface {
public:
    virtual ~qelImageInterface() = default;

    // Moves the image to the point, its parent's space, over the duration; at once for a
    // duration of 0 or less. The slide ends exactly on the point.
    virtual void slideTo(xuiPoint point, float duration) = 0;
    // Reveals the texture from the left, from one share of the width to another, over the
    // duration.
    virtual void startFade(float from, float to, float duration) = 0;
    // The share of the width a reveal shows.
    virtual void setRevealValue(float value) = 0;
    // No reveal, window or fill is drawn: the image shows its texture plainly again.
    virtual bool animationIdle() const = 0;
};
