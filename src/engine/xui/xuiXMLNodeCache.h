// Id -> node map of one document load; a later node with the same id replaces the earlier one.
#pragma once
#include <string>
#include <unordered_map>

class xuiNode;

class xuiXMLNodeCache {
public:
    void add(const std::u16string &id, xuiNode *node) { m_nodes[id] = node; }
    xuiNode *find(const std::u16string &id) const;
    // The node of that id when it answers isKindOf(kind), else null.
    xuiNode *find(const std::u16string &id, int kind) const;
    void clear() { m_nodes.clear(); }

private:
    std::unordered_map<std::u16string, xuiNode *> m_nodes;
};
