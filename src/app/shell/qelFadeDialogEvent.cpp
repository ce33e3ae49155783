#include "qelFadeDialogEvent.h"

#include <algorithm>
#include <utility>

#include "xuiContainer.h"
#include "xuiDrawContext.h"

namespace {
const xuiRect kScreen(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight);

// The part of the screen a capture of the node draws it into: a control's panel, the whole
// screen for another node.
xuiRect captureArea(xuiNode *node) {
    xuiControl *control = xuiContainer::asChild(node);
    if (!control) return kScreen;
    // The capture draws the panel alone in the private document, with no container above it:
    // its own rectangle is where it lies on the screen.
    const xuiRect r = control->getRect(false);
    // The panel with the rounding its drawings' bounds reach past it.
    constexpr int32_t before = xuiDrawContext::kBlendReachBefore, after = xuiDrawContext::kBlendReachAfter;
    xuiRect area =
        xuiRect::fromEdges(int64_t(r.x) - before, int64_t(r.y) - before, r.right() + after, r.bottom() + after);
    area.intersect(kScreen);
    return area;
}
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
    const xuiRect area = captureArea(this->node());
    // A drawing that reaches past the panel is drawn again into a layer over the whole screen.
    if (area.isEmpty() || !draw(area, 0)) draw(kScreen, 0);
}

void qelFadeDialogEvent::prepareLayer(xuiNode *node) {
    if (!node || this->node()) return;
    const xuiRect area = captureArea(node);
    if (!area.isEmpty()) qelFadeEvent::prepareLayer(area);
}

void qelFadeDialogEvent::release() {
    restoreNode();
    document().removeAllChildren();
    qelFadeEvent::release();
}
