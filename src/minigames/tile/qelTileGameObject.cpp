/*
 * Runs a tile's glide: moveTo aims it from the tile's present corner, update advances it each
 * frame, and the move state tells when the tile has landed.
 */
#include "qelTileGameObject.h"
#include "qelTileNumbers.h"

bool qelTileGameObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileGameObject, kKindImage, kKindControl});
}

void qelTileGameObject::moveTo(int32_t x, int32_t y, float baseSeconds) {
    m_glide.start({rect().x, rect().y}, {x, y}, baseSeconds);
    m_moveState = kMoving;
}

void qelTileGameObject::update(float dt) {
    xuiImage::update(dt);
    if (m_moveState != kMoving) return;
    const xuiPoint at = m_glide.step(dt);
    setTilePosition(at.x, at.y);
    // Stays kArrived until the next moveTo.
    if (!m_glide.running()) m_moveState = kArrived;
    invalidate();
}
