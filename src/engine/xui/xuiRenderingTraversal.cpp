#include "xuiRenderingTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiLaidOverOrderTraversal.h"
#include "xuiUseBudget.h"

void xuiRenderingTraversal::apply(xuiNode *root) {
    const xuiUseBudget::Pass pass;
    m_document = nullptr;
    if (!root) return;
    visit(root);
    if (!m_document) return;
    const std::vector<xuiRect> untaken = m_document->untakenFrom();
    m_document->clearDirty();
    if (untaken.empty()) return;
    // What was left to a control not drawn is drawn whole, beneath it too.
    for (const xuiRect &r : untaken) m_document->invalidate(r);
    m_document = nullptr;
    visit(root);
    if (m_document) m_document->clearDirty();
}

bool xuiRenderingTraversal::visit(xuiNode *node) {
    if (!node->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender)) return true;
    return dispatch(node);
}

// A control that clips its drawing draws the same under any disjoint cover of the dirty area;
// one without a clip is drawn once per rectangle of the region's own list.
xuiRectList xuiRenderingTraversal::dirtyAreaOf(xuiControl *control) const {
    const xuiRect area = control->getRect(true);
    return control->clip() ? m_document->coverRegion(area) : m_document->clipRegion(area);
}

bool xuiRenderingTraversal::visitControl(xuiControl *control) {
    if (m_document) {
        // From here on the area is drawn: this control and those after it.
        if (m_document->drawsFrom()) m_document->takeFrom(control->serial());
        if (control->laysOver(*m_document)) m_document->invalidate(control->getRect(true));
        xuiRectList region = dirtyAreaOf(control);
        if (!region.isEmpty()) control->addDirtyCover(control->listToLocal(std::move(region)));
    }
    control->renderDirty(m_context);
    return true;
}

bool xuiRenderingTraversal::visitContainer(xuiContainer *container) {
    visitControl(container);
    const xuiRect pos = container->getRect(false);
    m_context.pushOrigin();
    m_context.translate(pos.x, pos.y);
    visitChildren(container, false);
    m_context.popOrigin();
    if (!m_document) return true;
    const xuiRectList region = container->listToLocal(dirtyAreaOf(container));
    for (const xuiRect &r : region) {
        if (container->clip()) {
            m_context.pushClip();
            m_context.setClip(r);
        }
        container->renderOverlay(m_context);
        if (container->clip()) {
            m_context.popClip();
            m_context.applyClip();
        }
    }
    return true;
}

bool xuiRenderingTraversal::visitDocument(xuiDocument *document) {
    if (!m_document) {
        m_document = document;
        document->takeLaidOver(false);
        if (document->laysFollowed()) xuiLaidOverOrderTraversal(*document).apply(document);
    }
    return visitGroup(document);
}
