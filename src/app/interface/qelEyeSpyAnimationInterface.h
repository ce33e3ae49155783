// What the mini-games ask of a frame animation template (kind 105), whose class lives in the
// hidden-object folder: the template node also derives from this, and a game reaches it with a
// cast. A game plays live copies of the template and deletes each copy once its cycle has ended.
#pragma once
#include <memory>

class xuiImage;

class qelEyeSpyAnimationInterface {
public:
    virtual ~qelEyeSpyAnimationInterface() = default;

    // A live copy of the template (frames, timing, texture, cycle-ended flag), not yet attached.
    virtual std::unique_ptr<xuiImage> cloneAnimation() const = 0;
    // The single-shot cycle has passed its last frame (the animation then hides itself).
    virtual bool cycleEnded() const = 0;
    virtual void clearCycleEnded() = 0;
};
