// Redraws the dirty region of the first document met: each control once per dirty rectangle
// that touches it, containers before their children and their overlay after them; the region
// is emptied afterwards. A control that lays its area over (xuiDocument::layOver) or covers
// an area opaque (xuiDocument::invalidateFrom) adds it to the region when it is reached, for
// itself and what comes after it; such an area whose control is not reached is drawn whole.
#pragma once
#include "xuiRectList.h"
#include "xuiTraversal.h"

class xuiDrawContext;

class xuiRenderingTraversal : public xuiTraversal {
public:
    explicit xuiRenderingTraversal(xuiDrawContext &context) : m_context(context) {}
    void apply(xuiNode *root) override;

protected:
    bool visit(xuiNode *node) override;
    bool visitContainer(xuiContainer *container) override;
    bool visitControl(xuiControl *control) override;
    bool visitDocument(xuiDocument *document) override;

private:
    // The dirty area over the control, in screen space.
    xuiRectList dirtyAreaOf(xuiControl *control) const;

    xuiDrawContext &m_context;
    xuiDocument *m_document = nullptr;
};
