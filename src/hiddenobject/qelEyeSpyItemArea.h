// What the scene's items ask of the area they are carried or collected in: its state while an
// interactive item is held, the first-time how-to-play notice, its sounds, the success
// animation, and the use of an interactive item on its end item.
#pragma once
#include <cstdint>

#include "qelEyeSpyAreaState.h"
#include "xuiRect.h"

class qelInteractiveStartItem;

class qelEyeSpyItemArea {
public:
    // The sound a refused drop plays ("notfoundsfx").
    static constexpr int32_t kNotFoundSound = 1;

    virtual ~qelEyeSpyItemArea() = default;

    // Playing, or an interactive item held (the states of qelEyeSpySetArea).
    virtual void setState(qelEyeSpyAreaState state) = 0;
    virtual void notifyListShown() = 0;
    virtual void playSound(int32_t index) = 0;
    virtual void spawnSuccess(const xuiRect &rect) = 0;
    // The item was dropped on its end item: score, notice, record, the next step shown.
    virtual void useItem(qelInteractiveStartItem *item) = 0;
};
