/*
 * Walks the drawn controls until one lays over the document, where visitControl answers false to
 * end the walk, and on the way invalidates those that follow the lay-over.
 */
#include "xuiLaidOverOrderTraversal.h"

#include "xuiControl.h"
#include "xuiDocument.h"

void xuiLaidOverOrderTraversal::apply(xuiNode *root) {
    if (root) visit(root);
}

// Only what the rendering traversal draws.
bool xuiLaidOverOrderTraversal::visit(xuiNode *node) {
    if (!node->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender)) return true;
    return dispatch(node);
}

// Stops at the control that lays the screen.
bool xuiLaidOverOrderTraversal::visitControl(xuiControl *control) {
    if (control->laysOver(m_document)) {
        // Clipping to the screen first lets a control larger than the screen still count as
        // covering it.
        const xuiRect area = xuiRect::intersection(control->getRect(true), xuiRectList::kScreenBounds);
        if (area != xuiRectList::kScreenBounds) m_document.invalidateAll();
        return false;
    }
    if (control->followsLayOver(m_document)) control->invalidate();
    return true;
}
