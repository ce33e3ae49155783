/*
 * Answers kind queries for the shared base of interactive pieces.
 */
#include "qelInteractiveItem.h"

bool qelInteractiveItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindInteractiveItem, kKindImage, kKindControl});
}
