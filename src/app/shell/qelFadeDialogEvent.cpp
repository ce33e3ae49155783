#include "qelFadeDialogEvent.h"

#include <algorithm>

qelFadeDialogEvent::qelFadeDialogEvent(float from, float to, float milliseconds, qelFadeCallback callback) {
    begin(from, to, milliseconds, 0, callback);
}

int32_t qelFadeDialogEvent::backdropFill(int32_t kind, float value, int32_t ownAlpha) {
    switch (kind) {
        case 2:
            return static_cast<int32_t>(value * 128.0f);
        case 3:
            return static_cast<int32_t>(value * 191.0f);
        case 4:
            return 128;
        case 5:
            return 191;
        case 8:
            return static_cast<int32_t>(value * static_cast<float>(ownAlpha));
        case 9:
            return ownAlpha;
        default:
            return 0;
    }
}

int32_t qelFadeDialogEvent::backdropEndAlpha(int32_t kind, float to) {
    switch (kind) {
        case 2:
            return static_cast<int32_t>(to * 128.0f);
        case 3:
            return static_cast<int32_t>(to * 191.0f);
        case 4:
            return 128;
        case 5:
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
