/*
 * Supplies the default depth-first walk, which subclasses override in part. visit picks a hook by
 * node kind, and the container and group hooks come back to visit for each child. With these
 * defaults a false answer passes up through every level and ends the walk.
 */
#include "xuiTraversal.h"

#include "xuiContainer.h"
#include "xuiDocument.h"

void xuiTraversal::apply(xuiNode *) {}

bool xuiTraversal::dispatch(xuiNode *node) {
    // A container is also a control and a document also a group, so the narrower kind is tested
    // first; otherwise a container's children would never be visited.
    if (auto *container = xuiCast<xuiContainer>(node)) return visitContainer(container);
    if (auto *control = xuiCast<xuiControl>(node)) return visitControl(control);
    if (auto *document = xuiCast<xuiDocument>(node)) return visitDocument(document);
    if (auto *group = xuiCast<xuiGroup>(node)) return visitGroup(group);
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
