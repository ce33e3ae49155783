/*
 * Answers kind queries and passes a pick or a find on to the application's calls for this item, or
 * does nothing without an owner.
 */
#include "qelSpecialItem2.h"

#include "qelApplication.h"

bool qelSpecialItem2::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindSpecialItem2, kKindImage, kKindControl});
}

void qelSpecialItem2::notifyPicked(int32_t x, int32_t y) {
    if (owner()) owner()->specialItem2Picked(x, y, nullptr);
}

void qelSpecialItem2::notifyFound(bool announced) {
    if (owner()) owner()->specialItem2Found(announced ? 1 : 0, this);
}
