#include "qelTileGameObject.h"

#include "qelPanelSwitch.h"
#include "qelTileMotion.h"

qelTileGameObject::~qelTileGameObject() {
    // The image lets go of the texture before the tile deletes it.
    setTexture(nullptr);
}

bool qelTileGameObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileGameObject, kKindImage, kKindControl});
}

void qelTileGameObject::setOwnTexture(std::unique_ptr<xuiTexture> texture) {
    setTexture(texture.get());
    m_ownTexture = std::move(texture);
    const int32_t w = m_ownTexture ? m_ownTexture->width() : 0, h = m_ownTexture ? m_ownTexture->height() : 0;
    setFrameSize(w, h);
    setSize(w, h);
}

void qelTileGameObject::moveTo(int32_t x, int32_t y, float baseSeconds) {
    m_from = {rect().x, rect().y};
    m_to = {x, y};
    m_elapsed = 0.0f;
    m_duration = qelTileMotion::glideSeconds(m_from, m_to, baseSeconds).value_or(0.0f);
    m_moveState = kMoving;
}

void qelTileGameObject::update(float dt) {
    xuiImage::update(dt);
    if (m_moveState != kMoving) return;
    m_elapsed += dt;
    const xuiPoint at = qelTileMotion::glidePosition(m_from, m_to, m_elapsed, m_duration);
    setTilePosition(at.x, at.y);
    if (m_elapsed >= m_duration) m_moveState = kArrived;
    invalidate();
}

void qelTileGameObject::setTilePosition(int32_t x, int32_t y) {
    setPosition(x, y);
    if (m_overlay) m_overlay->setPosition(x + m_frameOffset.x, y + m_frameOffset.y);
    if (m_shadow) m_shadow->setPosition(x + m_frameOffset.x, y + m_frameOffset.y);
}

void qelTileGameObject::setHome(bool atHome) {
    m_atHome = atHome;
    qelPanelSwitch::hide(this);
    qelPanelSwitch::hide(m_overlay);
    qelPanelSwitch::hide(m_shadow);
}
