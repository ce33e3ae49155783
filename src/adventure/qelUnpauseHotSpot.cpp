/*
 * Ends the pause on a left press, restoring both screens even when no owner is there to resume the
 * game.
 */
#include "qelUnpauseHotSpot.h"

#include "qelApplication.h"
#include "qelPanelSwitch.h"
#include "xuiEvent.h"

bool qelUnpauseHotSpot::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindUnpauseHotSpot, kKindControl}); }

bool qelUnpauseHotSpot::handleEvent(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    const xuiRect &r = rect();
    // The far edges are outside: x 100 with width 50 accepts 100 to 149. The 64-bit sums cannot
    // overflow.
    if (event.x < r.x || event.x >= int64_t(r.x) + r.w || event.y < r.y || event.y >= int64_t(r.y) + r.h) return false;
    qelPanelSwitch::setFlags(m_underlay, qelPanelSwitch::kUnfrozen, true);
    qelPanelSwitch::hide(m_overlay);
    if (owner()) owner()->resumeGame();
    return true;
}
