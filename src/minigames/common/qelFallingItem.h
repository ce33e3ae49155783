// An item of the falling-tile games: the picture standing on a board cell, with textures of its
// own over its type's pixels (the animated one made when first shown), its type number,
// and its motion: falling into a lower cell or dropping in from above, each per frame at a
// velocity that grows by an acceleration, then a two-pixel bounce. The board owns its items.
// The image keeps a plain pointer to the shown texture and never uses it after destruction, so
// an item goes without redrawing itself (its document may be half destroyed by then).
#pragma once
#include <cstdint>
#include "qelItemTexture.h"
#include "xuiImage.h"
#include "xuiPoint.h"
#include "xuiStopwatch.h"
#include "xuiTexture.h"

class qelFallingTile;

class qelFallingItem : public xuiImage {
public:
    enum class State : int32_t {
        kRest = 0,
        // Match three's own: the hint's glow, the tutorial's light and the swap's slide.
        kHintGlow = 1,
        kHighlighted = 2,
        kDroppingIn = 3,
        kDroppingDown = 5,
        kBounceUp = 6,
        kBounceDown = 7,
        kSwapping = 8,
        kRemovalRequested = 9,
        kVanishing = 10,
        kGone = 11
    };
    using enum State;
    static constexpr int32_t kBounce = 2;

    explicit qelFallingItem(int32_t kind) : xuiImage(kind) {}

    // Textures over the pixels of the type's static and animated pictures; the static one shown.
    // The animated one is made when first shown.
    void makeTextures(const xuiTexture *still, const xuiTexture *animated);
    // Back to the static picture at frame 0, when another one is shown.
    virtual void showStatic();
    virtual void showAnimated();
    bool showsAnimated() const { return m_animated.made() && texture() == m_animated.made(); }

    // Where the item stands on a cell: its offset added, centred by its own size.
    xuiPoint restingPlace(const qelFallingTile &tile) const;
    // Falls from where it is to the cell, which takes it; the caller empties the old cell.
    void dropTo(qelFallingTile &tile, float velocity);
    // A new item on its cell starts the height above it and falls in.
    void dropIn(float height, float velocity);
    // One frame of falling and bouncing at the acceleration; false in the other states.
    bool stepMotion(float acceleration);
    // Hidden and gone.
    void vanish();

    qelFallingTile *tile() const { return m_tile; }
    void setTile(qelFallingTile *tile) { m_tile = tile; }
    int32_t typeNumber() const { return m_typeNumber; }
    void setTypeNumber(int32_t number) { m_typeNumber = number; }
    void setOffset(xuiPoint offset) { m_offset = offset; }
    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    xuiPoint target() const { return m_target; }
    float velocity() const { return m_velocityY; }

protected:
    // The truncated position, the item moved there.
    void moveToPosition();
    xuiPoint m_origin;
    xuiPoint m_target;
    xuiStopwatch m_phaseClock;

private:
    void startFall(float velocity, State state);

    qelItemTexture m_static;
    qelItemTexture m_animated;
    qelFallingTile *m_tile = nullptr;
    xuiPoint m_offset;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_velocityY = 0.0f;
    int32_t m_typeNumber = 0;
    State m_state = kRest;
};
