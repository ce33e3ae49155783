#include "qelPlaceGameObject.h"

#include <algorithm>

#include "qelPlaceGameRules.h"
#include "qelTwinPictures.h"
#include "xuiContainer.h"

qelPlaceGameObject::qelPlaceGameObject(const qelPlaceGameObject &other)
    : xuiImage(other),
      m_placed(other.m_placed),
      m_side(other.m_side),
      m_glide(other.m_glide),
      m_scale(other.m_scale),
      m_startScale(other.m_startScale),
      m_endScale(other.m_endScale),
      m_tray(other.m_tray),
      m_picturePiece(other.m_picturePiece) {
    // The copy stands in no container until it joins the tray.
    setParent(nullptr);
}

void qelPlaceGameObject::update(float dt) {
    xuiImage::update(dt);
    if (!m_glide.running()) return;
    m_glide.step(dt);
    const float t = m_glide.progress();
    const xuiPoint at = qelPlaceGameRules::glidePosition(m_glideStart, m_trayPosition, t);
    setPosition(at.x, at.y);
    applyScale(qelPlaceGameRules::glideScale(m_startScale, m_endScale, t));
    if (m_glide.done()) m_glide.stop();
}

void qelPlaceGameObject::applyScale(float scale) {
    m_scale = scale;
    setScale(scale, scale);
    setRotation(0.0f);
}

// A piece caught while it glides back stops gliding, or the glide would go on pulling it away
// from the pointer; it keeps the tray's scale it was gliding to, as the glide's scale of the
// moment would send it back to the tray larger than the tray makes its pieces.
void qelPlaceGameObject::beginDrag() {
    if (!m_glide.running()) m_endScale = scaleX();
    m_glide.stop();
    applyScale(1.0f);
    setRect(rect().x, rect().y, frameWidth(), frameHeight(), true);
    if (m_tray) m_tray->bringChildToFront(this);
}

void qelPlaceGameObject::returnToTray() {
    m_glideStart = {rect().x, rect().y};
    m_startScale = 1.0f;
    m_glide.start(0.0f, kGlideDuration);
}

void qelPlaceGameObject::place() {
    invalidate();
    setPosition(m_target.x, m_target.y);
    m_placed = true;
    if (m_tray) m_tray->removeChild(this);
    qelTwinPictures::show(this, false);
    qelTwinPictures::show(m_picturePiece, true);
}

void qelPlaceGameObject::addToTray() {
    if (!m_tray) return;
    m_tray->removeChild(this);
    m_tray->addChild(this);
}
