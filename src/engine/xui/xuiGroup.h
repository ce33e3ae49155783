// A node that owns an ordered list of child nodes (first child drawn first, hit last).
#pragma once
#include <vector>
#include "xuiNode.h"

class xuiGroup : public xuiNode {
public:
    static constexpr int32_t kKind = kKindGroup;
    xuiGroup() : xuiNode(kKindGroup) {}
    ~xuiGroup() override;  // deletes every child in list order

    void addChild(xuiNode *node);
    // Inserts before index; an index outside 0 .. count is clamped into that range.
    void insertChild(xuiNode *node, int index);
    // Detaches the first entry holding node (not deleted); a non-child is ignored.
    void removeChild(xuiNode *node);
    void removeAllChildren();
    void swapChildren(int i, int j);
    void swapToFirst(xuiNode *node);
    int indexOf(const xuiNode *node) const;
    xuiNode *childAt(int index) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    const std::vector<xuiNode *> &children() const { return m_children; }

protected:
    explicit xuiGroup(int32_t kind) : xuiNode(kind) {}

private:
    std::vector<xuiNode *> m_children;
};
