/*
 * Passes a hidden item's pick and find on to its owner(), and drops both silently while there is
 * none.
 */
#include "qelHiddenItem.h"

#include "qelApplication.h"

bool qelHiddenItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindHiddenItem, kKindImage, kKindControl});
}

void qelHiddenItem::notifyPicked(int32_t x, int32_t y) {
    if (owner()) owner()->hiddenItemPicked(x, y);
}

void qelHiddenItem::notifyFound(bool announced) {
    if (owner()) owner()->hiddenItemFound(this, announced ? 1 : 0);
}
