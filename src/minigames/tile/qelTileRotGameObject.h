// One tile of the tile rotation puzzle: a masked copy of a piece of the picture that keeps its
// cell and turns by quarters; square tiles and others stand by the two rows of the rotation
// puzzle's placement table, and a square tile hides its overlay while it turns.
#pragma once
#include <cstdint>

#include "qelTileNumbers.h"
#include "qelTurningTile.h"

class qelTileRotGameObject : public qelTurningTile {
public:
    static constexpr int32_t kKind = kKindTileRotGameObject;
    enum class RotationState : int32_t { kAtRest = 0, kTurning = 1, kTurned = 2 };
    using enum RotationState;

    qelTileRotGameObject() : qelTurningTile(kKindTileRotGameObject) {}

    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the turn.
    void update(float dt) override;

    void rotate(float delta, float seconds);
    RotationState rotationState() const { return m_rotationState; }
    void setSquare(bool square) { m_square = square; }

protected:
    std::optional<xuiPoint> placement(float angle) const override;
    bool hidesOverlayWhileTurning() const override { return m_square; }

private:
    RotationState m_rotationState = kAtRest;
    bool m_square = false;
};
