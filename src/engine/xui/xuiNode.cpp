/*
 * Answers kind questions from the number stored at construction, keeps the parent link and flag
 * word, and remembers each node's topmost ancestor. A remembered top counts only while its stamp
 * equals the shared s_treeChanges; top fills it in, and setParent makes it stale.
 */
#include "xuiNode.h"

#include <vector>

xuiNode::xuiNode(int32_t kind) : m_kind(kind) {}

// The copied parent link is not followed: it may be stale by now.
xuiNode::xuiNode(const xuiNode &other) : m_kind(other.m_kind), m_parent(other.m_parent), m_flags(other.m_flags) {}

xuiNode::~xuiNode() = default;

bool xuiNode::kindMatches(int32_t own, int32_t asked) {
    switch (asked) {
        case kKindNode:
            // Matches plain nodes only, so this is not a question that every node answers with
            // true.
            return own == kKindNode;
        case kKindControl:
            return (own >= kKindControl && own <= kKindContainer) || (own >= kKindFrame && own <= kKindCursor);
        case kKindContainer:
            return own == kKindContainer || own == kKindSecondContainer;
        case kKindGroup:
            return own == kKindGroup || own == kKindDocument;
        case kKindResource:
            return own >= kKindResource && own <= kKindTexture;
        default:
            // Kinds above 24, the dialog's 197 included, answer false here even when own equals
            // asked, so a class with such a kind has to list it in its isKindOf override.
            if (asked <= 0 || asked == kKindSecondContainer || asked > kKindTexture) return false;
            return own == asked;
    }
}

bool xuiNode::isKindOf(int32_t kind) const { return kindMatches(m_kind, kind); }

void xuiNode::parentChanged(xuiNode *) {}

void xuiNode::flagsChanged(int32_t) {}

// Starts at 1 so that a new node's stamp of 0 does not match.
uint64_t xuiNode::s_treeChanges = 1;

xuiNode *xuiNode::top() const {
    if (m_topChanges == s_treeChanges) return m_top;
    // Climb to the first node that still knows its top, then tell every node on the way.
    std::vector<const xuiNode *> path;
    const xuiNode *n = this;
    while (n->m_topChanges != s_treeChanges && n->m_parent) {
        path.push_back(n);
        n = n->m_parent;
    }
    // The climb ended either at a node with a current top or at one without a parent, which is its
    // own top.
    xuiNode *found = n->m_topChanges == s_treeChanges ? n->m_top : const_cast<xuiNode *>(n);
    path.push_back(n);
    for (const xuiNode *p : path) {
        p->m_top = found;
        p->m_topChanges = s_treeChanges;
    }
    return found;
}

void xuiNode::setParent(xuiNode *parent) {
    // Nodes below may remember a top found through this one, so all remembered tops are dropped. A
    // node that has held none only has its own to forget.
    if (m_heldNodes)
        ++s_treeChanges;
    else
        m_topChanges = 0;
    // Stays set even after the children leave, which costs extra climbs but keeps no stale top.
    if (parent) parent->m_heldNodes = true;
    m_parent = parent;
    parentChanged(parent);
}

void xuiNode::setFlag(int32_t bits, bool on) {
    if (on)
        m_flags |= bits;
    else
        m_flags &= ~bits;
    flagsChanged(m_flags);
}

void xuiNode::setFlags(int32_t flags) {
    m_flags = flags;
    flagsChanged(m_flags);
}
