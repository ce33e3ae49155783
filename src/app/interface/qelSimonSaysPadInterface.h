// What the cursor's pick and choice ask of a simon-says pad (kind 155), whose class lives in the
// game's folder: the pad node also derives from this, and the application reaches it with a cast.
#pragma once
#include <cstdint>

class qelSimonSaysPadInterface {
public:
    virtual ~qelSimonSaysPadInterface() = default;

    // On the pad's rectangle (its parent's space) where its look is not transparent.
    virtual bool hitTest(int32_t x, int32_t y) const = 0;
    // Waiting for the player: neither lit nor locked.
    virtual bool isIdle() const = 0;
};
