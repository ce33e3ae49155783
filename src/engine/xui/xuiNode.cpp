#include "xuiNode.h"

xuiNode::xuiNode(int32_t kind) : m_kind(kind) {}

xuiNode::xuiNode(const xuiNode &other) : m_kind(other.m_kind), m_parent(other.m_parent), m_flags(other.m_flags) {}

xuiNode::~xuiNode() = default;

bool xuiNode::kindMatches(int32_t own, int32_t asked) {
    switch (asked) {
    case kKindNode:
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
        if (asked <= 0 || asked == kKindSecondContainer || asked > kKindTexture) return false;
        return own == asked;
    }
}

bool xuiNode::isKindOf(int32_t kind) const { return kindMatches(m_kind, kind); }

void xuiNode::parentChanged(xuiNode *) {}

void xuiNode::flagsChanged(int32_t) {}

void xuiNode::setParent(xuiNode *parent) {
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
