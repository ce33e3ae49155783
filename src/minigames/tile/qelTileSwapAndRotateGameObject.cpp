#include "qelTileSwapAndRotateGameObject.h"

#include "qelTileNumbers.h"
#include "qelTilePlacement.h"

bool qelTileSwapAndRotateGameObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileSwapAndRotateGameObject, kKindImage, kKindControl});
}

void qelTileSwapAndRotateGameObject::moveTo(xuiPoint cell, float baseSeconds) {
    m_glide.start({rect().x, rect().y}, cell, baseSeconds);
    m_state = kGliding;
}

void qelTileSwapAndRotateGameObject::rotate(float delta, float seconds) {
    qelTurningTile::rotate(delta, seconds);
    m_state = kTurning;
}

void qelTileSwapAndRotateGameObject::update(float dt) {
    xuiImage::update(dt);
    if (m_state == kGliding) stepGlide(dt);
    if (m_state == kTurning && stepTurn(dt)) m_state = kTurned;
}

// The glide's target is the other cell's own top-left, not the other tile's place, which is a
// pixel off at 90 degrees: the bases stay on the grid however often turned tiles are swapped.
void qelTileSwapAndRotateGameObject::stepGlide(float dt) {
    const xuiPoint at = m_glide.step(dt);
    setTilePosition(at.x, at.y);
    if (!m_glide.running()) {
        m_state = kGlided;
        setBase(m_glide.target());
        setAngle(angle());
        setTilePosition(rect().x, rect().y);
    }
    invalidate();
}

std::optional<xuiPoint> qelTileSwapAndRotateGameObject::placement(float angle) const {
    return qelTilePlacement::swapAndRotateOffset(angle);
}
