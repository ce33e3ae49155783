// One tile of the tile swap-and-rotate puzzle: a masked copy of a piece of the picture that
// glides to another cell and turns by quarters, standing by the swap-and-rotate placement
// table; its overlay and shadow follow it.
#pragma once
#include <cstdint>

#include "qelTileGlide.h"
#include "qelTileNumbers.h"
#include "qelTurningTile.h"

class qelTileSwapAndRotateGameObject : public qelTurningTile {
public:
    static constexpr int32_t kKind = kKindTileSwapAndRotateGameObject;
    enum class State : int32_t { kAtRest = 0, kGliding = 1, kGlided = 2, kTurning = 3, kTurned = 4 };
    using enum State;

    qelTileSwapAndRotateGameObject() : qelTurningTile(kKindTileSwapAndRotateGameObject) {}

    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the glide or the turn.
    void update(float dt) override;

    // Glides to the top-left of another cell, which becomes its base when it arrives.
    void moveTo(xuiPoint cell, float baseSeconds);
    void rotate(float delta, float seconds);
    State state() const { return m_state; }

protected:
    std::optional<xuiPoint> placement(float angle) const override;

private:
    void stepGlide(float dt);

    qelTileGlide m_glide;
    State m_state = kAtRest;
};
