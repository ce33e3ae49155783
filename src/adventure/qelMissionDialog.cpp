/*
 * Takes a left press inside the control's rectangle, switches the two nodes it was given and only
 * then tells the application, so the panels are already set when closing begins.
 */
#include "qelMissionDialog.h"

#include "qelApplication.h"
#include "qelPanelSwitch.h"
#include "xuiEvent.h"

bool qelMissionDialog::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindMissionDialog, kKindControl}); }

bool qelMissionDialog::handleEvent(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    const xuiRect &area = rect();
    // The left and top edges count as inside, the right and bottom ones do not.
    if (event.x < area.x || event.x >= area.right() || event.y < area.y || event.y >= area.bottom()) return false;
    qelPanelSwitch::setFlags(m_underlay, qelPanelSwitch::kUnfrozen, true);
    qelPanelSwitch::hide(m_overlay);
    if (owner()) owner()->closeMissionDialog();
    return true;
}
