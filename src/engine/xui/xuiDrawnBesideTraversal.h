// Invalidates, inside an area, every drawn control that draws itself except a given node and what
// it holds: what the rendering traversal draws before and after that node.
#pragma once
#include "xuiDrawnAfterTraversal.h"

class xuiDrawnBesideTraversal : public xuiDrawnAfterTraversal {
public:
    xuiDrawnBesideTraversal(xuiDocument &document, const xuiRect &area, const xuiNode *left)
        : xuiDrawnAfterTraversal(document, area), m_left(left) {}
    // The root of the walk.
    void apply(xuiNode *root) override { visit(root); }

protected:
    bool visit(xuiNode *node) override { return node == m_left || xuiDrawnAfterTraversal::visit(node); }

private:
    const xuiNode *m_left;
};
