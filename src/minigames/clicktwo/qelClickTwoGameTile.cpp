/*
 * Joins the clearing of a cell to the fade of its item; the cast in startClear is unchecked, so
 * these cells must hold only qelClickTwoGameItem objects.
 */
#include "qelClickTwoGameTile.h"

#include "qelClickTwoGameItem.h"
#include "qelClickTwoNumbers.h"

bool qelClickTwoGameTile::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindClickTwoGameTile, kKindControl});
}

void qelClickTwoGameTile::startClear() {
    beginClearFade(kClearSeconds);
    if (auto *own = static_cast<qelClickTwoGameItem *>(item())) own->startFadeOut();
}

bool qelClickTwoGameTile::hasItemOfType(int32_t type) const { return item() && item()->typeNumber() == type; }
