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
    if (parent->isKindOf(kKindContainer)) {
        auto *container = static_cast<xuiContainer *>(parent);
        if (node->isKindOf(kKindControl) || node->isKindOf(kKindContainer))
            container->removeChild(static_cast<xuiControl *>(node));
    } else if (parent->isKindOf(kKindGroup)) {
        static_cast<xuiGroup *>(parent)->removeChild(node);
    }
}
}  // namespace

void xuiDeleteLater(xuiNode *node) {
    if (!node) return;
    std::vector<xuiNode *> &pending = pendingNodes();
    if (std::find(pending.begin(), pending.end(), node) != pending.end()) return;
    detach(node);
    pending.push_back(node);
}

void xuiDeleteDeferred() {
    std::vector<xuiNode *> &pending = pendingNodes();
    while (!pending.empty()) {
        std::vector<xuiNode *> batch;
        batch.swap(pending);
        for (xuiNode *node : batch) delete node;
    }
}
