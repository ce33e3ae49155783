// The walk shared by the update and invalidate traversals: the update and render flags are
// inherited down the tree (a cleared bit silences the whole subtree), a node without the
// traverse bit is skipped with its subtree, and the first document met is remembered. Once a
// document is met, a subtree that the flag a traversal acts on has silenced is skipped too:
// nothing in it would act.
#pragma once
#include "xuiTraversal.h"

class xuiInheritingTraversal : public xuiTraversal {
public:
    void apply(xuiNode *root) override;

protected:
    bool visit(xuiNode *node) override;
    // Whether the inherited flags leave the traversal nothing to do below the node they were
    // taken at.
    virtual bool silenced() const = 0;
    bool visitDocument(xuiDocument *document) override;

    xuiDocument *m_document = nullptr;
    bool m_update = true;
    bool m_render = true;
};
