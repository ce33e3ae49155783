#include "qelTileTurn.h"

#include "xuiContainer.h"

void qelTileTurn::start(xuiControl *tile, float angle, float delta, float seconds) {
    m_turn = qelTileMotion::turnFrom(angle, delta);
    m_elapsed = 0.0f;
    m_duration = seconds;
    m_running = true;
    m_parent = xuiCast<xuiContainer>(tile->parent());
    if (!m_parent) return;
    m_index = m_parent->indexOf(tile);
    m_parent->sendToBack(m_index);
}

float qelTileTurn::step(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_duration) m_running = false;
    return qelTileMotion::turnAngle(m_turn, m_elapsed, m_duration);
}

void qelTileTurn::putBack(xuiControl *tile) {
    if (!m_parent || tile->parent() != m_parent) return;
    m_parent->removeChild(tile);
    m_parent->insertChild(tile, m_index);
    m_parent = nullptr;
}
