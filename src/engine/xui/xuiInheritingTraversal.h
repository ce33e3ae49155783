// The walk shared by the update and invalidate traversals: the update and render flags are
// inherited down the tree (a cleared bit silences the whole subtree), a node without the
// traverse bit is skipped with its subtree, and the first document met is remembered.
#pragma once
#include "xuiTraversal.h"

class xuiInheritingTraversal : public xuiTraversal {
public:
    void apply(xuiNode *root) override;

protected:
    bool visit(xuiNode *node) override;
    bool visitDocument(xuiDocument *document) override;

    xuiDocument *m_document = nullptr;
    bool m_update = true;
    bool m_render = true;
};
