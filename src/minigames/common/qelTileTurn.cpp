/*
 * Call start, then step each frame until running() is false, then putBack; starting again before
 * putBack would overwrite the remembered place with the temporary one.
 */
#include "qelTileTurn.h"

#include "xuiContainer.h"

void qelTileTurn::start(xuiControl *tile, float angle, float delta, float seconds) {
    m_turn = qelTileMotion::turnFrom(angle, delta);
    m_time.start(m_turn.to, seconds);
    m_running = true;
    m_parent = xuiCast<xuiContainer>(tile->parent());
    if (!m_parent) return;
    // The index must be read before sendToBack changes it.
    m_index = m_parent->indexOf(tile);
    m_parent->sendToBack(m_index);
}

float qelTileTurn::step(float dt) {
    m_time.step(dt);
    if (m_time.done()) m_running = false;
    return qelTileMotion::turnAngle(m_turn, m_time.elapsed(), m_time.duration());
}

void qelTileTurn::putBack(xuiControl *tile) {
    // A tile that has since changed parents is left where it is.
    if (!m_parent || tile->parent() != m_parent) return;
    m_parent->removeChild(tile);
    m_parent->insertChild(tile, m_index);
    m_parent = nullptr;
}
