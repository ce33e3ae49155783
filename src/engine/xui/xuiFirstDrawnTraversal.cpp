#include "xuiFirstDrawnTraversal.h"

#include "xuiControl.h"

xuiNode *xuiFirstDrawnTraversal::find(xuiNode *root) {
    m_found = nullptr;
    if (root) visit(root);
    return m_found;
}

// Only what the rendering traversal draws; the walk stops at what it finds.
bool xuiFirstDrawnTraversal::visit(xuiNode *node) {
    if (!node->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender)) return true;
    if (node == m_node) {
        m_found = node;
        return false;
    }
    return dispatch(node);
}

bool xuiFirstDrawnTraversal::visitControl(xuiControl *control) {
    if (!control->drawsItself()) return true;
    m_found = control;
    return false;
}
