/*
 * Looks ids up for one load, answering null both for an unknown id and for a node of another kind.
 */
#include "xuiXMLNodeCache.h"

#include "xuiNode.h"

xuiNode *xuiXMLNodeCache::find(const std::u16string &id) const {
    const auto it = m_nodes.find(id);
    return it == m_nodes.end() ? nullptr : it->second;
}

xuiNode *xuiXMLNodeCache::find(const std::u16string &id, int kind) const {
    xuiNode *node = find(id);
    return node && node->isKindOf(kind) ? node : nullptr;
}
