#include "qelPauseButton.h"

#include "qelApplication.h"
#include "qelHandCursor.h"
#include "qelPanelSwitch.h"

bool qelPauseButton::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindPauseButton, kKindButton, kKindControl});
}

bool qelPauseButton::updateCursor(xuiCursor *cursor) { return qelHandCursor(cursor, state() != kDisabled); }

void qelPauseButton::click() {
    qelPanelSwitch::freeze(m_underlay);
    qelPanelSwitch::show(m_overlay);
    // Back to its normal look, so that it does not come back hovered after the pause.
    setState(kNormal);
    if (owner()) owner()->pauseGame();
}
