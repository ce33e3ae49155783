// What the application asks of a scene's collectable items (kinds 196, 195 and 194), whose
// classes live in the hidden-object folder: at the end of a story scene every item still
// waiting in it counts as collected.
#pragma once

class qelCollectableItemInterface {
public:
    virtual ~qelCollectableItemInterface() = default;

    // Never clicked, and updated, drawn and taking clicks.
    virtual bool waitsInScene() const = 0;
    // Tells the application of the item as collected without the player's click (nothing is
    // announced), then hides it.
    virtual void collect() = 0;
};
