// One tile of the tile swap-and-rotate puzzle: a masked copy of a piece of the picture that
// glides to another cell and turns by quarters, standing by the swap-and-rotate placement
// table; its overlay and shadow follow it.
#pragma once
#include <cstdint>

#include "qelKind.h"
#include "qelTileGlide.h"
#include "qelTurningTile.h"

class qelTileSwapAndRotateGameObject : public qelTurningTile {
public:
    static constexpr int32_t kKind = kKindTileSwapAndRotateGameObject;
    static constexpr int32_t kAtRest = 0;
    static constexpr int32_t kGliding = 1;
    static constexpr int32_t kGlided = 2;
    static constexpr int32_t kTurning = 3;
    static constexpr int32_t kTurned = 4;

    qelTileSwapAndRotateGameObject() : qelTurningTile(kKindTileSwapAndRotateGameObject) {}

    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the glide or the turn.
    void update(float dt) override;

    // Glides to the top-left of another cell, which becomes its base when it arrives.
    void moveTo(xuiPoint cell, float baseSeconds);
    void rotate(float delta, float seconds);
    int32_t state() const { return m_state; }

protected:
    std::optional<xuiPoint> placement(float angle) const override;

private:
    void stepGlide(float dt);

    qelTileGlide m_glide;
    int32_t m_state = kAtRest;
};
