/*
 * Gives an end item its used look, either at once or with a fade, with displayOnActive() choosing
 * between appearing and vanishing.
 */
#include "qelInteractiveEndItem.h"

namespace {

constexpr float kUsedFadeDuration = 0.1f;

}  // namespace

bool qelInteractiveEndItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindInteractiveEndItem, kKindImage, kKindControl});
}

void qelInteractiveEndItem::showUsedLook() { setFlag(kNodeFlagUpdate | kNodeFlagRender, displayOnActive()); }

void qelInteractiveEndItem::startUsedFade() {
    showUsedLook();
    // An appearing item must start from alpha 0, or there would be no fade to see.
    setAlpha(displayOnActive() ? 0.0f : 1.0f);
    fadeTo(displayOnActive() ? 1.0f : 0.0f, kUsedFadeDuration, 0.0f);
}
