/*
 * Drives a turn frame by frame: rotate starts it, stepTurn advances and centres the tile, and the
 * final step hands over to setAngle for the resting position.
 */
#include "qelTurningTile.h"

#include "qelPanelSwitch.h"

void qelTurningTile::rotate(float delta, float seconds) {
    m_turn.start(this, angle(), delta, seconds);
    if (hidesOverlayWhileTurning()) qelPanelSwitch::hide(overlay());
}

bool qelTurningTile::stepTurn(float dt) {
    if (!m_turn.running()) return false;
    // The rotation is set before centring, which needs the size of the turned copy.
    setRotation(m_turn.step(dt));
    const xuiPoint at = qelTileMotion::centred(m_base, ownWidth(), ownHeight(), textureWidth(), textureHeight());
    setRect(at.x, at.y, textureWidth(), textureHeight(), false);
    invalidate();
    if (m_turn.running()) return false;
    // A turn from 270 by 90 rests at 360; turnFrom treats that as 0 next time.
    setAngle(m_turn.target());
    m_turn.putBack(this);
    qelPanelSwitch::show(overlay());
    return true;
}

void qelTurningTile::setAngle(float angle) {
    if (angle != this->angle()) setRotation(angle);
    // The tile's own size: a turned copy's size may differ from it.
    if (const std::optional<xuiPoint> offset = placement(angle))
        setRect(m_base.x + offset->x, m_base.y + offset->y, ownWidth(), ownHeight(), false);
    invalidate();
}
