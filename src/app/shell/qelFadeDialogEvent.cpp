#include "qelFadeDialogEvent.h"

#include <algorithm>
#include <utility>

#include "xuiContainer.h"
#include "xuiDrawContext.h"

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

void qelFadeDialogEvent::setPictureKept(bool kept) {
    m_pictureKept = kept;
    if (kept) m_drawnSince.clear();
}

void qelFadeDialogEvent::followDrawn(const xuiRectList &drawn) { m_drawnSince.addAll(drawn); }

void qelFadeDialogEvent::capture(xuiNode *node) {
    hold(node);
    drawHeld();
}

void qelFadeDialogEvent::hold(xuiNode *node) {
    take(node);
    m_held = true;
    m_opening = true;
}

bool qelFadeDialogEvent::takeOpening() { return std::exchange(m_opening, false); }

void qelFadeDialogEvent::drawHeld() {
    // Drawn once; a fade ended since put its node back and shows it no more.
    if (!std::exchange(m_held, false) || !this->node()) return;
    xuiNode *node = this->node();
    const xuiRect screen(0, 0, kLayerWidth, kLayerHeight);
    xuiRect area = screen;
    if (xuiControl *control = xuiContainer::asChild(node)) {
        const xuiRect r = control->getRect(true);
        // The panel with the rounding its drawings' bounds reach past it.
        constexpr int32_t before = xuiDrawContext::kBlendReachBefore, after = xuiDrawContext::kBlendReachAfter;
        area = xuiRect::fromEdges(int64_t(r.x) - before, int64_t(r.y) - before, r.right() + after, r.bottom() + after);
        area.intersect(screen);
    }
    // A drawing that reaches past the panel is drawn again into a layer over the whole screen.
    if (area.isEmpty() || !draw(area, 0)) draw(screen, 0);
}

void qelFadeDialogEvent::release() {
    restoreNode();
    document().removeAllChildren();
    qelFadeEvent::release();
}
