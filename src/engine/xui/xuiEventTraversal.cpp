/*
 * Walks the tree with one event, carrying the offset that turns root positions into the space of
 * the controls being visited. Each visit returns true to go on and false once a handler has
 * consumed the event, and that false ends the whole walk.
 */
#include "xuiEventTraversal.h"

#include "xuiContainer.h"
#include "xuiGroup.h"
#include "xuiUseBudget.h"

void xuiEventTraversal::apply(xuiNode *root) {
    if (m_event.type == xuiEventNone || !root) return;
    const xuiUseBudget::Pass pass;
    visit(root);
}

bool xuiEventTraversal::visit(xuiNode *node) {
    if (!node->hasFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagEvents)) return true;
    // No document step: a document is a group here.
    if (auto *container = xuiCast<xuiContainer>(node)) return visitContainer(container);
    // Tested after containers, which are controls too; in the other order their children would
    // never be reached.
    if (auto *control = xuiCast<xuiControl>(node)) return visitControl(control);
    if (auto *group = xuiCast<xuiGroup>(node)) return visitGroup(group);
    return true;
}

bool xuiEventTraversal::visitControl(xuiControl *control) {
    // Negated because a handler answers true for consumed, while the walk takes false as stop.
    return !control->handleEvent(xuiEventTranslate(m_event, m_offset));
}

bool xuiEventTraversal::visitContainer(xuiContainer *container) {
    if (!visitControl(container)) return false;
    // With a container at x 100, an offset of 0 becomes -100, so its children see an event at 130
    // as 30.
    m_offsetStack.push_back(m_offset);
    const xuiRect pos = container->getRect(false);
    // Positions wrap modulo 65536 anyway, so the offset may wrap too.
    m_offset.x = static_cast<int32_t>(static_cast<uint32_t>(m_offset.x) - static_cast<uint32_t>(pos.x));
    m_offset.y = static_cast<int32_t>(static_cast<uint32_t>(m_offset.y) - static_cast<uint32_t>(pos.y));
    if (!visitChildren(container, true)) return false;
    m_offset = m_offsetStack.back();
    m_offsetStack.pop_back();
    return true;
}

bool xuiEventTraversal::visitGroup(xuiGroup *group) { return visitChildren(group, true); }
