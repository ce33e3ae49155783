/*
 * Walks the tree with two flags held in members: visit clears them on the way down and restores
 * them on the way up, so a cleared flag reaches a node's subtree but not its siblings.
 */
#include "xuiInheritingTraversal.h"

#include "xuiDocument.h"
#include "xuiUseBudget.h"

void xuiInheritingTraversal::apply(xuiNode *root) {
    const xuiUseBudget::Pass pass;
    m_update = true;
    m_render = true;
    m_document = nullptr;
    if (root) visit(root);
}

bool xuiInheritingTraversal::visit(xuiNode *node) {
    const bool savedUpdate = m_update;
    const bool savedRender = m_render;
    if (!(node->flags() & xuiNode::kNodeFlagUpdate)) m_update = false;
    if (!(node->flags() & xuiNode::kNodeFlagRender)) m_render = false;
    bool goOn = true;
    if ((node->flags() & xuiNode::kNodeFlagTraverse) && !(m_document && silenced())) goOn = dispatch(node);
    m_update = savedUpdate;
    m_render = savedRender;
    return goOn;
}

bool xuiInheritingTraversal::visitDocument(xuiDocument *document) {
    // A document nested in another does not replace the outer one.
    if (!m_document) m_document = document;
    return visitGroup(document);
}
