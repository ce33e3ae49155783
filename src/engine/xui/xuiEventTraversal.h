// Delivers one input event: the topmost (last drawn) control gets the first chance, a
// container's own handler before its children, positions translated into each control's
// parent space; the first control that consumes the event stops the walk.
#pragma once
#include <vector>
#include "xuiEvent.h"
#include "xuiTraversal.h"

class xuiEventTraversal : public xuiTraversal {
public:
    explicit xuiEventTraversal(const xuiEvent &event) : m_event(event) {}
    void apply(xuiNode *root) override;

protected:
    bool visit(xuiNode *node) override;
    bool visitContainer(xuiContainer *container) override;
    bool visitControl(xuiControl *control) override;
    bool visitGroup(xuiGroup *group) override;

private:
    xuiEvent m_event;
    std::vector<xuiPoint> m_offsetStack;
    xuiPoint m_offset;
};
