// Invalidates, inside an area, every drawn control that draws itself except a given node and what
// it holds: what the rendering traversal draws before and after that node. An image whose frames
// were read (xuiImage::coverFrames) and that lies inside the area marks only what its frame shown
// draws.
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
    bool visitControl(xuiControl *control) override;

private:
    const xuiNode *m_left;
};
