#include "qelFadeScreenEvent.h"

#include <algorithm>

#include "xuiContainer.h"
#include "xuiDrawContext.h"
#include "xuiFirstDrawnTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiSplitDrawingTraversal.h"

void qelFadeScreenEvent::hold(xuiNode *node, bool keepInLayer) {
    take(node);
    m_screenShowsNode = false;
    m_keepsInLayer = keepInLayer;
    restartParts();
}

bool qelFadeScreenEvent::nodeChanged() {
    xuiDocument &waiting = document();
    xuiInvalidateTraversal().apply(&waiting);
    return waiting.isDirty();
}

void qelFadeScreenEvent::drawNode(xuiDrawContext &context) {
    // What changed since the parts began is not in layer A.
    if (nodeChanged()) restartParts();
    xuiDocument &waiting = document();
    waiting.invalidateAll();
    // The drawing leaves the document clean.
    xuiRenderingTraversal(context).apply(&waiting);
}

void qelFadeScreenEvent::drawNextPart() {
    xuiTexture *layer = layerA();
    xuiControl *control = xuiContainer::asChild(node());
    if (!m_keepsInLayer || !layer || !control) return;
    xuiDocument &waiting = document();
    if (nodeChanged()) restartParts();
    if (m_bandRows >= kLayerHeight) return;
    const xuiRect screen(0, 0, kLayerWidth, kLayerHeight);
    layer->setAlpha(255, 0);
    xuiDrawContext context(layer);
    if (!m_started) {
        // The first drawing goes over the whole layer at once, as in a drawing of the whole
        // screen: a backdrop that covers it leaves it opaque.
        m_started = true;
        m_bandsRect = control->getRect(true);
        m_first = xuiFirstDrawnTraversal().find(&waiting);
        context.setClipRect(screen);
        xuiSplitDrawingTraversal(context, waiting, m_first, screen, xuiSplitDrawingTraversal::Part::kUpTo)
            .apply(&waiting);
        return;
    }
    // The band the only dirty area once past the first control, the target clipped to it: each
    // control is drawn there once, as in a drawing of the whole screen.
    const xuiRect band(0, m_bandRows, kLayerWidth, std::min(kBandRows, kLayerHeight - m_bandRows));
    context.setClipRect(band);
    xuiSplitDrawingTraversal(context, waiting, m_first, band, xuiSplitDrawingTraversal::Part::kPast).apply(&waiting);
    m_bandRows += band.h;
}

void qelFadeScreenEvent::restartParts() {
    m_started = false;
    m_first = nullptr;
    m_bandRows = 0;
}

xuiNode *qelFadeScreenEvent::restoreKeptNode() {
    xuiNode *held = node();
    const bool kept = m_keepsInLayer && m_bandRows >= kLayerHeight && !nodeChanged();
    restoreNode();
    xuiControl *control = xuiContainer::asChild(held);
    return kept && control && control->getRect(true) == m_bandsRect ? held : nullptr;
}
