/*
 * Keeps an ordered list of raw child pointers in step with each child's parent link: adding sets
 * the link, removing clears it, and only the group's own destruction deletes the children.
 */
#include "xuiGroup.h"

#include <algorithm>
#include <utility>

xuiGroup::~xuiGroup() {
    // Children are deleted in list order; a child's destructor must not reach back into the list.
    std::vector<xuiNode *> children = std::move(m_children);
    // A moved-from vector is only promised to be valid, so it is emptied explicitly before the
    // first child is deleted.
    m_children.clear();
    for (xuiNode *child : children) delete child;
}

void xuiGroup::addChild(xuiNode *node) {
    m_children.push_back(node);
    node->setParent(this);
}

void xuiGroup::insertChild(xuiNode *node, int index) {
    const int at = std::clamp(index, 0, childCount());
    m_children.insert(m_children.begin() + at, node);
    node->setParent(this);
}

void xuiGroup::removeChild(xuiNode *node) {
    const int i = indexOf(node);
    if (i < 0) return;
    m_children.erase(m_children.begin() + i);
    node->setParent(nullptr);
}

void xuiGroup::removeAllChildren() {
    const std::vector<xuiNode *> children = m_children;
    for (xuiNode *child : children) child->setParent(nullptr);
    m_children.clear();
}

void xuiGroup::swapChildren(int i, int j) {
    if (i < 0 || j < 0 || i >= childCount() || j >= childCount()) return;
    std::swap(m_children[i], m_children[j]);
}

// A node that is no child gives index -1, which swapChildren rejects.
void xuiGroup::swapToFirst(xuiNode *node) { swapChildren(0, indexOf(node)); }

int xuiGroup::indexOf(const xuiNode *node) const {
    const auto it = std::find(m_children.begin(), m_children.end(), node);
    return it == m_children.end() ? -1 : static_cast<int>(it - m_children.begin());
}

xuiNode *xuiGroup::childAt(int index) const {
    // A negative index becomes a huge unsigned value, so one comparison rejects both ends.
    return static_cast<unsigned>(index) < m_children.size() ? m_children[index] : nullptr;
}
