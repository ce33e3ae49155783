// A tile that turns by quarters: while it turns it stays centred on its cell (at its base) and
// draws under its neighbours; at rest it stands at its base shifted by its puzzle's placement
// table. The rotation puzzle and the swap-and-rotate puzzle differ only in that table and in
// whether the overlay hides during a turn.
#pragma once
#include <cstdint>
#include <optional>

#include "qelTileImage.h"
#include "qelTileTurn.h"

class qelTurningTile : public qelTileImage {
public:
    explicit qelTurningTile(int32_t kind) : qelTileImage(kind) {}

    // Turns by delta degrees over the seconds.
    void rotate(float delta, float seconds);
    bool turning() const { return m_turn.running(); }
    // Sets the rotation (when it changes) and places the tile by the table; an angle the table
    // does not know leaves the rectangle.
    void setAngle(float angle);
    xuiPoint base() const { return m_base; }
    void setBase(xuiPoint base) { m_base = base; }

protected:
    // One frame of a running turn; true on the frame it ends (the tile then stands at rest at
    // its final angle, back at its place among its siblings, its overlay shown).
    bool stepTurn(float dt);
    // The shift from the base at a quarter angle; nothing for other angles.
    virtual std::optional<xuiPoint> placement(float angle) const = 0;
    virtual bool hidesOverlayWhileTurning() const { return true; }

private:
    qelTileTurn m_turn;
    xuiPoint m_base;
};
