// One tile of the tile swap puzzle: a piece of the finished picture (its texture a view of the
// picture's pixels) that glides to another cell, with the overlay and shadow of the cell it
// started in following it.
#pragma once
#include <cstdint>

#include "qelTileGlide.h"
#include "qelTileImage.h"
#include "qelTileNumbers.h"

class qelTileGameObject : public qelTileImage {
public:
    static constexpr int32_t kKind = kKindTileGameObject;
    enum class MoveState : int32_t { kAtRest = 0, kMoving = 1, kArrived = 2 };
    using enum MoveState;

    qelTileGameObject() : qelTileImage(kKindTileGameObject) {}

    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the glide.
    void update(float dt) override;

    // Glides from the current position to (x, y), in base seconds less the farther it goes.
    void moveTo(int32_t x, int32_t y, float baseSeconds);
    MoveState moveState() const { return m_moveState; }

private:
    qelTileGlide m_glide;
    MoveState m_moveState = kAtRest;
};
