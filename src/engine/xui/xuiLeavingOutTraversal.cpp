#include "xuiLeavingOutTraversal.h"

#include <algorithm>

// Answering true for a listed node skips it without ending the walk.
bool xuiLeavingOutTraversal::visit(xuiNode *node) {
    if (std::find(m_left.begin(), m_left.end(), node) != m_left.end()) return true;
    return xuiRenderingTraversal::visit(node);
}
