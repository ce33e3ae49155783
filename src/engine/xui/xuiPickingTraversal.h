// Finds the topmost drawn control under a point (in the root's parent space). A container is
// never the answer itself; a "use" node stands for its target.
#pragma once
#include <cstdint>
#include <vector>

class xuiNode;
class xuiControl;
class xuiContainer;
class xuiGroup;

class xuiPickingTraversal {
public:
    virtual ~xuiPickingTraversal() = default;

    // depthLimit -1 = none; the root is at depth -1, its children at 0, and so on.
    xuiNode *pick(xuiNode *root, int32_t x, int32_t y, int32_t depthLimit);

protected:
    virtual xuiNode *visitContainer(xuiContainer *container, int32_t x, int32_t y, int32_t depth);
    virtual xuiNode *visitControl(xuiControl *control, int32_t x, int32_t y);
    virtual xuiNode *visitGroup(xuiGroup *group, int32_t x, int32_t y, int32_t depth);
    virtual xuiNode *visit(xuiNode *node, int32_t x, int32_t y, int32_t depth);
    // Whether the node is drawn and traversed and above the depth limit: the nodes the pick visits.
    bool visitable(const xuiNode *node, int32_t depth) const;

private:
    int32_t m_depthLimit = -1;
    std::vector<const xuiNode *> m_usesOpen;  // uses being expanded, to stop use cycles
};
