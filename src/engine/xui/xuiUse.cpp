/*
 * Each operation opens an Expansion on the stack, works on the target it yields and frees the use
 * again on return. The expanding flag is shared by all operations, so a nested call of any kind on
 * the same use gets no target and ends with an empty result. Container targets go through a
 * traversal that reaches their children; other controls are called directly.
 */
#include "xuiUse.h"

#include "xuiContainer.h"
#include "xuiEventTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiUseBudget.h"

class xuiUse::Expansion {
public:
    Expansion(xuiUse &use, bool walk)
        : m_budget(walk), m_use(use), m_target(use.m_expanding || !m_budget.granted() ? nullptr : use.m_target) {
        if (m_target) m_use.m_expanding = true;
    }
    ~Expansion() {
        // A refused Expansion has no target and leaves the flag alone, since it belongs to the
        // outer call still running.
        if (m_target) m_use.m_expanding = false;
    }
    xuiControl *target() const { return m_target; }

private:
    // Declared before m_target, whose initializer asks it whether the expansion is granted.
    xuiUseBudget::Expansion m_budget;
    xuiUse &m_use;
    xuiControl *m_target;
};

xuiRect xuiUse::getRect(bool absolute) {
    Expansion scope(*this, false);
    if (!scope.target()) return xuiRect();
    // The target's rectangle, placed where the use stands: its absolute form goes through
    // the use's own ancestors, so that the copy is drawn (and clipped) at the use's place.
    const xuiRect own = scope.target()->getRect(false);
    return absolute ? rectToAbsolute(own) : own;
}

void xuiUse::update(float dt) {
    Expansion scope(*this, true);
    xuiControl *target = scope.target();
    if (!target) return;
    if (target->isKindOf(kKindContainer)) {
        xuiUpdateTraversal traversal(dt);
        traversal.apply(target);
    } else {
        target->update(dt);
    }
}

void xuiUse::render(xuiDrawContext &context) {
    Expansion scope(*this, true);
    xuiControl *target = scope.target();
    if (!target) return;
    xuiRectList area;
    // The list starts from the target's whole rectangle, not from the document's dirty region.
    area.add(target->getRect(false));
    if (auto *container = xuiCast<xuiContainer>(target)) {
        for (xuiControl *child : container->children()) child->addDirtyRects(area);
        target->addDirtyRects(area);
        xuiRenderingTraversal traversal(context);
        traversal.apply(target);
    } else {
        target->addDirtyRects(area);
        target->renderDirty(context);
    }
}

bool xuiUse::handleEvent(const xuiEvent &event) {
    Expansion scope(*this, true);
    xuiControl *target = scope.target();
    if (!target) return false;
    if (target->isKindOf(kKindContainer)) {
        xuiEventTraversal traversal(event);
        traversal.apply(target);
        // The traversal's outcome is not passed on, so the caller sees the event as not handled; a
        // plain control's own answer is returned below.
        return false;
    }
    return target->handleEvent(event);
}
