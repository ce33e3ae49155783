/*
 * Tracks one turn of a tile as a state: rotate() starts it, update() advances it, and kTurned then
 * stays set until the next rotate(), so that a finished turn can be read later.
 */
#include "qelTileRotGameObject.h"

#include "qelTileNumbers.h"
#include "qelTilePlacement.h"

bool qelTileRotGameObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindTileRotGameObject, kKindImage, kKindControl});
}

void qelTileRotGameObject::rotate(float delta, float seconds) {
    qelTurningTile::rotate(delta, seconds);
    m_rotationState = kTurning;
}

void qelTileRotGameObject::update(float dt) {
    xuiImage::update(dt);
    if (m_rotationState == kTurning && stepTurn(dt)) m_rotationState = kTurned;
}

std::optional<xuiPoint> qelTileRotGameObject::placement(float angle) const {
    return qelTilePlacement::rotationPuzzleOffset(m_square, angle);
}
