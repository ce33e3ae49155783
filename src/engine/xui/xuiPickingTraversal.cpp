/*
 * Finds the control under a point by descending from the root and shifting the point into each
 * container's coordinates. pick resets the state shared by the walk, visit chooses the step by
 * kind, and a hit is passed up unchanged. Containers and groups only forward to their children and
 * are not hits themselves.
 */
#include "xuiPickingTraversal.h"

#include <algorithm>

#include "xuiContainer.h"
#include "xuiGroup.h"
#include "xuiTraversal.h"
#include "xuiUse.h"
#include "xuiUseBudget.h"

xuiNode *xuiPickingTraversal::pick(xuiNode *root, int32_t x, int32_t y, int32_t depthLimit) {
    if (!root) return nullptr;
    m_depthLimit = depthLimit;
    m_usesOpen.clear();
    const xuiUseBudget::Pass pass;
    // The root starts at -1 so that its children have depth 0: a limit of 1 reaches them but not
    // their children, and -1 means no limit.
    return visit(root, x, y, -1);
}

bool xuiPickingTraversal::visitable(const xuiNode *node, int32_t depth) const {
    return node->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender) &&
           (m_depthLimit == -1 || depth < m_depthLimit);
}

xuiNode *xuiPickingTraversal::visit(xuiNode *node, int32_t x, int32_t y, int32_t depth) {
    if (!visitable(node, depth)) return nullptr;
    if (auto *use = xuiCast<xuiUse>(node)) {
        xuiControl *target = use->useTarget();
        // A use that is already being expanded (a use showing its own ancestor) stops here.
        if (!target || std::find(m_usesOpen.begin(), m_usesOpen.end(), node) != m_usesOpen.end()) return nullptr;
        const xuiUseBudget::Expansion expansion(true);
        if (!expansion.granted()) return nullptr;
        // On the list only while its target is visited, so the same use can be expanded again when
        // reached by another path.
        m_usesOpen.push_back(node);
        // The target takes the use's place, with the same point and depth.
        xuiNode *hit = visit(target, x, y, depth);
        m_usesOpen.pop_back();
        return hit;
    }
    // A container also answers as a control, so it must be asked for first or its children would
    // not be reached.
    if (auto *container = xuiCast<xuiContainer>(node)) return visitContainer(container, x, y, depth);
    if (auto *control = xuiCast<xuiControl>(node)) return visitControl(control, x, y);
    if (auto *group = xuiCast<xuiGroup>(node)) return visitGroup(group, x, y, depth);
    return nullptr;
}

xuiNode *xuiPickingTraversal::visitContainer(xuiContainer *container, int32_t x, int32_t y, int32_t depth) {
    const xuiRect pos = container->getRect(false);
    // Unsigned subtraction wraps where a signed one could overflow. A point at x 50 in a container
    // at x 20 becomes 30 for the children.
    const int32_t cx = static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(pos.x));
    const int32_t cy = static_cast<int32_t>(static_cast<uint32_t>(y) - static_cast<uint32_t>(pos.y));
    xuiNode *hit = nullptr;
    xuiTraversal::walkChildren(container->children(), true, [&](xuiControl *child) {
        hit = visit(child, cx, cy, depth + 1);
        return hit == nullptr;
    });
    return hit;
}

xuiNode *xuiPickingTraversal::visitControl(xuiControl *control, int32_t x, int32_t y) {
    const xuiRect r = control->getRect(false);
    // The left and top edges are inside, right() and bottom() are not, so controls that share an
    // edge do not both claim it.
    const bool inside = r.x <= x && x < r.right() && r.y <= y && y < r.bottom();
    return inside ? control : nullptr;
}

xuiNode *xuiPickingTraversal::visitGroup(xuiGroup *group, int32_t x, int32_t y, int32_t depth) {
    xuiNode *hit = nullptr;
    xuiTraversal::walkChildren(group->children(), true, [&](xuiNode *child) {
        // A group has no offset to subtract but still counts as one level of depth.
        hit = visit(child, x, y, depth + 1);
        return hit == nullptr;
    });
    return hit;
}
