// The target of a use-and-drag item (a lock for a key): a picture of the scene that shows, or
// vanishes, once the item is used on it.
#pragma once
#include "qelInteractiveItem.h"

class qelInteractiveEndItem : public qelInteractiveItem {
public:
    static constexpr int32_t kKind = kKindInteractiveEndItem;

    qelInteractiveEndItem() : qelInteractiveItem(kKindInteractiveEndItem) {}

    bool isKindOf(int32_t kind) const override;

    // The look after the use, without its fade: shown, or hidden when it vanishes.
    void showUsedLook();
    // The use itself: a 0.1 s fade in, or out when it vanishes (hidden at once then).
    void startUsedFade();
};
