/*
 * Carries an item's removal across frames: startFadeOut requests it, the next update in which
 * stepMotion answers false moves it to vanishing, and a later update calls vanish once alpha has
 * reached zero.
 */
#include "qelClickTwoGameItem.h"
#include "qelClickTwoNumbers.h"

bool qelClickTwoGameItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindClickTwoGameItem, kKindImage, kKindControl});
}

void qelClickTwoGameItem::startFadeOut() {
    showStatic();
    fadeTo(0.0f, kFadeSeconds, 0.0f);
    setState(kRemovalRequested);
}

void qelClickTwoGameItem::update(float dt) {
    xuiImage::update(dt);
    if (stepMotion(kFallAcceleration)) return;
    if (state() == kRemovalRequested) {
        setState(kVanishing);
    } else if (state() == kVanishing && alpha() <= 0.0f) {
        vanish();
    }
}
