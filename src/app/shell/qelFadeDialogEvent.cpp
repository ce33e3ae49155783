#include "qelFadeDialogEvent.h"

#include <algorithm>

#include "xuiContainer.h"

namespace {

// How far a drawing's bounds may reach past a control's rectangle: the rasteriser's rounding
// (see xuiDrawContext::blendedBounds) and a pixel more, so that a drawing that stays inside
// the rectangle never reaches the edge of a layer fitted to it.
constexpr int32_t kFitBefore = 2, kFitAfter = 3;

}  // namespace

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

void qelFadeDialogEvent::capture(xuiNode *node) {
    take(node);
    const xuiRect screen(0, 0, kLayerWidth, kLayerHeight);
    xuiRect area = screen;
    if (xuiControl *control = xuiContainer::asChild(node)) {
        const xuiRect r = control->getRect(true);
        area = xuiRect::fromEdges(int64_t(r.x) - kFitBefore, int64_t(r.y) - kFitBefore, r.right() + kFitAfter,
                                  r.bottom() + kFitAfter);
        area.intersect(screen);
    }
    // A drawing that reaches past the fitted layer is drawn again whole.
    if (area.isEmpty() || !draw(area, 0)) draw(screen, 0);
}

void qelFadeDialogEvent::release() {
    restoreNode();
    document().removeAllChildren();
    qelFadeEvent::release();
}
