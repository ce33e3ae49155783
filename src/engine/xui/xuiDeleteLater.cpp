/*
 * Takes nodes out of their parents at once but keeps them allocated, in one shared list, until the
 * deferred pass deletes them.
 */
#include "xuiDeleteLater.h"

#include <algorithm>
#include <vector>

#include "xuiContainer.h"
#include "xuiGroup.h"

namespace {
std::vector<xuiNode *> &pendingNodes() {
    static std::vector<xuiNode *> pending;
    return pending;
}

void detach(xuiNode *node) {
    xuiNode *parent = node->parent();
    if (!parent) return;
    if (auto *container = xuiCast<xuiContainer>(parent)) {
        if (xuiControl *child = xuiContainer::asChild(node)) container->removeChild(child);
    } else if (auto *group = xuiCast<xuiGroup>(parent)) {
        group->removeChild(node);
    }
}
}  // namespace

void xuiDeleteLater(xuiNode *node) {
    if (!node) return;
    std::vector<xuiNode *> &pending = pendingNodes();
    // A node queued twice would be deleted twice.
    if (std::find(pending.begin(), pending.end(), node) != pending.end()) return;
    detach(node);
    pending.push_back(node);
}

void xuiDeleteDeferred() {
    std::vector<xuiNode *> &pending = pendingNodes();
    while (!pending.empty()) {
        std::vector<xuiNode *> batch;
        // Swapped out first, because a destructor may queue further nodes and so grow the vector
        // being walked; the outer loop takes those in the next round.
        batch.swap(pending);
        for (xuiNode *node : batch) delete node;
    }
}
