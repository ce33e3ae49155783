// Invalidates, inside an area, every drawn control that the rendering traversal draws after a
// given control and that draws itself (xuiControl::drawsItself): the controls after it among
// its siblings and among those of each ancestor, with everything below them, and the
// containers around it, whose overlays come after it.
#pragma once
#include "xuiRect.h"
#include "xuiTraversal.h"

class xuiDrawnAfterTraversal : public xuiTraversal {
public:
    xuiDrawnAfterTraversal(xuiDocument &document, const xuiRect &area) : m_document(document), m_area(area) {}
    // The node whose followers are walked (not the root of the walk).
    void apply(xuiNode *node) override;

protected:
    bool visit(xuiNode *node) override;
    bool visitControl(xuiControl *control) override;
    const xuiRect &area() const { return m_area; }

private:
    void invalidateOver(xuiControl *control);
    template <class Child>
    void visitAfter(const std::vector<Child *> &children, const xuiNode *node);

    xuiDocument &m_document;
    xuiRect m_area;
};
