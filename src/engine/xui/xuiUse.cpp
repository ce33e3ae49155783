#include "xuiUse.h"

#include "xuiContainer.h"
#include "xuiEventTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"

class xuiUse::Expansion {
public:
    explicit Expansion(xuiUse &use) : m_use(use), m_target(use.m_expanding ? nullptr : use.m_target)
    {
        if (m_target)
            m_use.m_expanding = true;
    }
    ~Expansion()
    {
        if (m_target)
            m_use.m_expanding = false;
    }
    xuiControl *target() const { return m_target; }

private:
    xuiUse &m_use;
    xuiControl *m_target;
};

xuiRect xuiUse::getRect(bool absolute)
{
    Expansion scope(*this);
    if (!scope.target())
        return xuiRect();
    // The target's rectangle, placed where the use stands: its absolute form goes through
    // the use's own ancestors, so that the copy is drawn (and clipped) at the use's place.
    const xuiRect own = scope.target()->getRect(false);
    return absolute ? rectToAbsolute(own) : own;
}

void xuiUse::update(float dt)
{
    Expansion scope(*this);
    xuiControl *target = scope.target();
    if (!target)
        return;
    if (target->isKindOf(kKindContainer)) {
        xuiUpdateTraversal traversal(dt);
        traversal.apply(target);
    } else {
        target->update(dt);
    }
}

void xuiUse::render(xuiDrawContext &context)
{
    Expansion scope(*this);
    xuiControl *target = scope.target();
    if (!target)
        return;
    xuiRectList area;
    area.add(target->getRect(false));
    if (auto *container = xuiCast<xuiContainer>(target)) {
        for (xuiControl *child : container->children())
            child->addDirtyRects(area);
        target->addDirtyRects(area);
        xuiRenderingTraversal traversal(context);
        traversal.apply(target);
    } else {
        target->addDirtyRects(area);
        target->renderDirty(context);
    }
}

bool xuiUse::handleEvent(const xuiEvent &event)
{
    Expansion scope(*this);
    xuiControl *target = scope.target();
    if (!target)
        return false;
    if (target->isKindOf(kKindContainer)) {
        xuiEventTraversal traversal(event);
        traversal.apply(target);
        return false;
    }
    return target->handleEvent(event);
}
