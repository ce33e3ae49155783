// Shows a node that lives elsewhere in the tree at the use's place: takes the
// target's rectangle, and updates, draws and forwards events to it. A use that
// is reached again while it is already expanding its target (a cycle of uses, or
// a target that holds the use) does nothing, and so does one past the bounds of
// xuiUseBudget (uses nested too deep, or too many nodes visited through uses).
#pragma once
#include "xuiControl.h"

class xuiUse : public xuiControl {
public:
    static constexpr int32_t kKind = kKindUse;
    xuiUse() : xuiControl(kKindUse) {}

    xuiControl *target() const { return m_target; }
    void setTarget(xuiControl *target) { m_target = target; }
    xuiControl *useTarget() const override { return m_target; }
    bool rectNeedsAsking() const override { return true; }

    // The target's rectangle; in screen space as seen from where the use stands.
    xuiRect getRect(bool absolute) override;
    void update(float dt) override;
    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;

private:
    // Holds the use as expanding for one call; target() is null when it already was or
    // when the budget refuses it.
    class Expansion;

    xuiControl *m_target = nullptr;  // not owned
    bool m_expanding = false;
};
