#include "xuiTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"

void xuiTraversal::apply(xuiNode *) {}

bool xuiTraversal::dispatch(xuiNode *node) {
    if (node->isKindOf(kKindContainer)) return visitContainer(static_cast<xuiContainer *>(node));
    if (node->isKindOf(kKindControl)) return visitControl(static_cast<xuiControl *>(node));
    if (node->isKindOf(kKindDocument)) return visitDocument(static_cast<xuiDocument *>(node));
    if (node->isKindOf(kKindGroup)) return visitGroup(static_cast<xuiGroup *>(node));
    return true;
}

bool xuiTraversal::visit(xuiNode *node) { return dispatch(node); }

bool xuiTraversal::visitContainer(xuiContainer *container) {
    if (!visitControl(container)) return false;
    return visitChildren(container, false);
}

bool xuiTraversal::visitControl(xuiControl *) { return true; }

bool xuiTraversal::visitDocument(xuiDocument *document) { return visitGroup(document); }

bool xuiTraversal::visitGroup(xuiGroup *group) { return visitChildren(group, false); }

bool xuiTraversal::visitChildren(xuiContainer *container, bool backwards) {
    return walkChildren(container->children(), backwards, [this](xuiControl *child) { return visit(child); });
}

bool xuiTraversal::visitChildren(xuiGroup *group, bool backwards) {
    return walkChildren(group->children(), backwards, [this](xuiNode *child) { return visit(child); });
}
