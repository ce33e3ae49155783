// The node searches and replacements every game and the application share, and the texts that
// the configuration and the element factory set.
#include "qelApplication.h"

#include "qelKind.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiGroup.h"
#include "xuiNodeSearchTraversal.h"

// Searches node trees by kind or id and moves the nodes found in or out of their parents. The
// detach helpers chain a search into qelDetachNode, and qelPutPlaceholderBack builds on
// qelReplaceNode. Null nodes and roots pass through each step without effect.
std::u16string theDigitGroupSeparator = u",";
std::u16string theXMLExtensionName = u"qz";

void qelDetachNode(xuiNode *node) {
    xuiNode *parent = node ? node->parent() : nullptr;
    if (!parent) return;
    // The parent's kind is tested before each static cast, as the two parent types have their own
    // removeChild. Under a parent of another kind the node stays attached.
    if (parent->isKindOf(kKindContainer)) {
        static_cast<xuiContainer *>(parent)->removeChild(xuiContainer::asChild(node));
    } else if (parent->isKindOf(kKindGroup)) {
        static_cast<xuiGroup *>(parent)->removeChild(node);
    }
}

xuiNode *qelFindFirstNode(int32_t kind, xuiNode *root) {
    return root ? xuiNodeSearchTraversal::findFirst(root, kind) : nullptr;
}

xuiNode *qelFindNode(const std::u16string &id, int32_t kind, xuiNode *root) {
    return root ? xuiNodeSearchTraversal::findById(root, kind, id) : nullptr;
}

void qelFindAllNodes(int32_t kind, std::vector<xuiNode *> &list, xuiNode *root) {
    // Cleared before the root test, so a null root leaves no results of an earlier search.
    list.clear();
    if (root) list = xuiNodeSearchTraversal::findAll(root, kind);
}

xuiNode *qelDetachFirstNodeOfKind(xuiNode *root, int32_t kind) {
    xuiNode *node = qelFindFirstNode(kind, root);
    qelDetachNode(node);
    return node;
}

xuiNode *qelDetachPuzzleById(xuiNode *root, const std::u16string &id) {
    xuiNode *node = qelFindNode(id, kKindJigSawGamePuzzle, root);
    qelDetachNode(node);
    return node;
}

void qelReplaceNode(xuiNode *standing, xuiNode *replacement) {
    xuiNode *parent = standing ? standing->parent() : nullptr;
    // Unlike detaching, a group parent is refused here.
    if (!replacement || !parent || !parent->isKindOf(kKindContainer)) return;
    static_cast<xuiContainer *>(parent)->replaceChild(xuiContainer::asChild(standing),
                                                      xuiContainer::asChild(replacement));
}

void qelPutPlaceholderBack(xuiNode *&taken, xuiNode *placeholder) {
    if (!taken) return;
    // Must come before the deletion, since the parent is reached through the taken node.
    qelReplaceNode(taken, placeholder);
    xuiDeleteLater(taken);
    taken = nullptr;
}
