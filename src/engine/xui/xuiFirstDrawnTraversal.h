// The first thing the rendering traversal draws: the first drawn control in its order that draws
// something of its own (xuiControl::drawsItself), or a given node when the walk reaches it
// first. Everything drawn before it, the containers around it included, draws nothing of itself,
// so a drawing of the whole document leaves beneath it what the target held before.
#pragma once
#include "xuiTraversal.h"

class xuiFirstDrawnTraversal : public xuiTraversal {
public:
    explicit xuiFirstDrawnTraversal(const xuiNode *node = nullptr) : m_node(node) {}
    // Null when nothing from this root draws and the node is not reached.
    xuiNode *find(xuiNode *root);

protected:
    bool visit(xuiNode *node) override;
    bool visitControl(xuiControl *control) override;

private:
    const xuiNode *m_node;
    xuiNode *m_found = nullptr;
};
