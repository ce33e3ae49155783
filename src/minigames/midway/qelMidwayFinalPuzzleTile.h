// A platform of the midway final puzzle: an image with three looks (up, lit, disabled) that
// rises 8 px above its rest position or sinks 8 px below it in a linear tween of its y. The
// chess piece is built on it for its looks and its place in the puzzle.
#pragma once
#include <array>
#include <cstdint>

#include "qelMidwayFinalPuzzleNumbers.h"
#include "xuiImage.h"
#include "xuiPoint.h"
#include "xuiTimedChange.h"

class xuiContainer;
class xuiSFX;
class xuiTexture;

class qelMidwayFinalPuzzleTile : public xuiImage {
public:
    static constexpr int32_t kKind = kKindMidwayFinalPuzzleTile;
    // Looks.
    static constexpr int32_t kUp = 0;
    static constexpr int32_t kLit = 1;
    static constexpr int32_t kDisabled = 2;
    static constexpr int32_t kNoLook = 4;
    enum class TweenState : int32_t { kAtRest = 0, kMoving = 1, kRaised = 2, kLowered = 3 };
    using enum TweenState;
    // How far a platform rises or sinks from its rest position, in pixels.
    static constexpr int32_t kLift = 8;

    qelMidwayFinalPuzzleTile() : qelMidwayFinalPuzzleTile(kKindMidwayFinalPuzzleTile) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // The look's texture with its size, or no texture when the look is not bound.
    virtual void setImage(int32_t look);
    int32_t shownImage() const { return m_shown; }
    void setLooks(xuiTexture *up, xuiTexture *lit, xuiTexture *disabled);

    // Rises from where the last tween ended to 8 px above the rest position.
    void raise(float seconds);
    // Sinks from where the last tween ended to 8 px below the rest position (a duration of 0
    // puts it there at once).
    void lower(float seconds);
    TweenState tweenState() const { return m_tweenState; }

    xuiPoint restPosition() const { return m_rest; }
    void setRestPosition(xuiPoint rest) { m_rest = rest; }
    // Where a chess piece stands on this platform.
    xuiPoint placePosition() const { return m_place; }
    void setPlace(int32_t placeX, int32_t placeY) { m_place = {placeX + 3, placeY - 18}; }

    xuiContainer *liftLayer() const { return m_liftLayer; }
    void setLiftLayer(xuiContainer *layer) { m_liftLayer = layer; }
    void setSound(int32_t index, xuiSFX *sound) { m_sounds[size_t(index)] = sound; }
    xuiSFX *sound(int32_t index) const { return m_sounds[size_t(index)]; }

protected:
    explicit qelMidwayFinalPuzzleTile(int32_t kind) : xuiImage(kind) {}
    // Shows the texture with its size as the look, or no texture and no look without one.
    void showLook(xuiTexture *texture, int32_t look);

private:
    void tween(int32_t fromY, int32_t toY, float seconds, TweenState next);

    xuiContainer *m_liftLayer = nullptr;
    std::array<xuiSFX *, 2> m_sounds{};
    std::array<xuiTexture *, 3> m_looks{};
    xuiPoint m_rest;
    xuiPoint m_place;
    int32_t m_fromY = 0;
    int32_t m_toY = 0;
    xuiTimedChange<float> m_time;
    TweenState m_nextState = kAtRest;
    TweenState m_tweenState = kAtRest;
    int32_t m_shown = kNoLook;
};
