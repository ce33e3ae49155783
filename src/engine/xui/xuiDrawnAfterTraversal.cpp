/*
 * Climbs from the given node towards the top of its tree and, at each container or group on the
 * way, walks the siblings that follow. Both the climb and the walk, through visitControl, end in
 * invalidateOver, which clips to the area.
 */
#include "xuiDrawnAfterTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"

#include <algorithm>

// A container around the node draws its overlay after it.
void xuiDrawnAfterTraversal::apply(xuiNode *node) {
    // Moving node up with parent makes each level look past the branch just left; a null node or
    // one without a parent does nothing.
    for (xuiNode *parent = node ? node->parent() : nullptr; parent; node = parent, parent = parent->parent()) {
        if (auto *container = xuiCast<xuiContainer>(parent)) {
            visitAfter(container->children(), node);
            if (container->drawsItself()) invalidateOver(container);
        } else if (auto *group = xuiCast<xuiGroup>(parent)) {
            visitAfter(group->children(), node);
        }
    }
}

template <class Child>
void xuiDrawnAfterTraversal::visitAfter(const std::vector<Child *> &children, const xuiNode *node) {
    const auto at = std::find(children.begin(), children.end(), node);
    // A node its parent does not list has no place in the order, so nothing is visited.
    if (at == children.end()) return;
    for (auto next = at + 1; next != children.end(); ++next)
        if (*next) visit(*next);
}

// Only what the rendering traversal enters: undrawn nodes hide everything below them.
bool xuiDrawnAfterTraversal::visit(xuiNode *node) {
    if (!node->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender)) return true;
    return dispatch(node);
}

bool xuiDrawnAfterTraversal::visitControl(xuiControl *control) {
    if (control->drawsItself()) invalidateOver(control);
    return true;
}

void xuiDrawnAfterTraversal::invalidateOver(xuiControl *control) {
    m_document.invalidate(xuiRect::intersection(control->getRect(true), m_area));
}
