/*
 * Runs each public search as one recursive walk that carries its mode, counter and results in a
 * shared Query. A true answer from search passes up through every level and ends the walk at once;
 * kAll does not give one, so it goes through the whole reachable tree.
 */
#include "xuiNodeSearchTraversal.h"

#include "xuiContainer.h"
#include "xuiGroup.h"

bool xuiNodeSearchTraversal::search(xuiNode *node, Query &query) {
    // A match that does not end the search is not a leaf: its children are still searched below.
    if (node->isKindOf(query.kind)) {
        switch (query.mode) {
            case kFirst:
                query.result = node;
                return true;
            case kNth:
                // The counter moves on for each node of the kind, whatever its depth. Index 2
                // passes over two matches and takes the third; a negative index matches none.
                if (query.count++ == query.index) {
                    query.result = node;
                    return true;
                }
                break;
            case kById:
                if (node->id() == query.id) {
                    query.result = node;
                    return true;
                }
                break;
            case kAll:
                query.results.push_back(node);
                break;
        }
    }
    if (auto *container = xuiCast<xuiContainer>(node)) {
        // Null entries in the child list are skipped.
        for (xuiControl *child : container->children())
            if (child && search(child, query)) return true;
    } else if (auto *group = xuiCast<xuiGroup>(node)) {
        for (xuiNode *child : group->children())
            if (child && search(child, query)) return true;
    }
    return false;
}

xuiNode *xuiNodeSearchTraversal::findFirst(xuiNode *root, int32_t kind) {
    if (!root) return nullptr;
    Query query{kFirst, kind};
    search(root, query);
    // Still null when the walk ended without a match, so callers must test it; findNth and
    // findById answer the same way.
    return query.result;
}

xuiNode *xuiNodeSearchTraversal::findNth(xuiNode *root, int32_t kind, int32_t index) {
    if (!root) return nullptr;
    Query query{kNth, kind};
    query.index = index;
    search(root, query);
    return query.result;
}

xuiNode *xuiNodeSearchTraversal::findById(xuiNode *root, int32_t kind, const std::u16string &id) {
    if (!root) return nullptr;
    Query query{kById, kind};
    query.id = id;
    search(root, query);
    return query.result;
}

std::vector<xuiNode *> xuiNodeSearchTraversal::findAll(xuiNode *root, int32_t kind) {
    if (!root) return {};
    Query query{kAll, kind};
    search(root, query);
    return query.results;
}
