#include "qelFadeDialogEvent.h"

#include <algorithm>

qelFadeDialogEvent::qelFadeDialogEvent(float from, float to, float milliseconds, qelFadeCallback callback) {
    begin(from, to, milliseconds, 0, callback);
}

int32_t qelFadeDialogEvent::backdropFill(qelDialogFadeKind kind, float value, int32_t ownAlpha) {
    switch (kind) {
        case qelDialogFadeKind::kDimFadingHalf:
            return static_cast<int32_t>(value * 128.0f);
        case qelDialogFadeKind::kDimFadingDeep:
            return static_cast<int32_t>(value * 191.0f);
        case qelDialogFadeKind::kDimHalf:
            return 128;
        case qelDialogFadeKind::kDimDeep:
            return 191;
        case qelDialogFadeKind::kUnderlayFading:
            return static_cast<int32_t>(value * static_cast<float>(ownAlpha));
        case qelDialogFadeKind::kUnderlay:
            return ownAlpha;
        default:
            return 0;
    }
}

int32_t qelFadeDialogEvent::backdropEndAlpha(qelDialogFadeKind kind, float to) {
    switch (kind) {
        case qelDialogFadeKind::kDimFadingHalf:
            return static_cast<int32_t>(to * 128.0f);
        case qelDialogFadeKind::kDimFadingDeep:
            return static_cast<int32_t>(to * 191.0f);
        case qelDialogFadeKind::kDimHalf:
            return 128;
        case qelDialogFadeKind::kDimDeep:
            return 191;
        default:
            return -1;
    }
}

void qelFadeDialogEvent::release() {
    restoreNode();
    document().removeAllChildren();
    qelFadeEvent::release();
}
