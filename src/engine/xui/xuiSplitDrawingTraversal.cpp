/*
 * The base rendering walk does the drawing; this class only changes the document's dirty region,
 * before the walk starts and when it reaches the node.
 */
#include "xuiSplitDrawingTraversal.h"

#include "xuiDocument.h"

void xuiSplitDrawingTraversal::apply(xuiNode *root) {
    m_document.clearDirty();
    if (m_part == Part::kUpTo) m_document.invalidate(m_area);
    xuiRenderingTraversal::apply(root);
}

bool xuiSplitDrawingTraversal::visit(xuiNode *node) {
    if (node != m_node) return xuiRenderingTraversal::visit(node);
    // The node and its subtree are skipped, and true lets the walk go on to its siblings.
    if (m_part == Part::kPast) {
        m_document.invalidate(m_area);
        return true;
    }
    const bool walked = xuiRenderingTraversal::visit(node);
    m_document.clearDirty();
    return walked;
}
