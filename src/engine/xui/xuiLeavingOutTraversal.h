// Draws the dirty region as the rendering traversal does, leaving out the given nodes and what
// they hold: the picture of the document as it will be once those nodes are hidden.
#pragma once
#include <initializer_list>
#include <vector>

#include "xuiRenderingTraversal.h"

class xuiLeavingOutTraversal : public xuiRenderingTraversal {
public:
    xuiLeavingOutTraversal(xuiDrawContext &context, std::initializer_list<const xuiNode *> left)
        : xuiRenderingTraversal(context), m_left(left) {}

protected:
    bool visit(xuiNode *node) override;

private:
    std::vector<const xuiNode *> m_left;
};
