// An item of match three: besides falling it glows as a hint, lights for the tutorial, slides
// into a neighbour's cell for a swap, shrinks about its centre when cleared, and shows its bomb
// picture once a power-up has made it a bomb. At rest it animates while the pointer is on it.
// Falling and vanishing follow the game's tuning.
#pragma once
#include "qelFallingItem.h"
#include "qelItemTexture.h"
#include "qelMatchThreeNumbers.h"

struct qelMatchThreeTuning;

class qelMatchThreeGameItem : public qelFallingItem {
public:
    static constexpr int32_t kKind = kKindMatchThreeGameItem;
    static constexpr float kHintSeconds = 10.0f;
    static constexpr float kSwapSeconds = 0.25f;
    static constexpr float kFastScaleStep = 0.1f;
    static constexpr float kDropInHeight = 650.0f;

    qelMatchThreeGameItem() : qelFallingItem(kKindMatchThreeGameItem) {}
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // A texture over the pixels of the type's bomb picture, made when the item becomes a bomb.
    void makeBombTexture(const xuiTexture *bomb);
    void showStatic() override;
    void showAnimated() override;
    void makeBomb();
    void clearBomb() { m_bomb = false; }
    bool isBomb() const { return m_bomb; }
    void setHighlighted(bool on);
    void startHintGlow();
    // A new item drops in from high above its cell, at the game's first velocity.
    void dropIn();
    // Falls to the cell below, carrying its power-up along; the caller empties the old cell.
    void dropTo(qelFallingTile &tile);
    // Slides into the cell for a swap over a quarter second.
    void moveTo(qelFallingTile &tile);
    void startScaleOut(bool fast);
    void setTuning(const qelMatchThreeTuning *tuning) { m_tuning = tuning; }
    float scale() const { return m_scale; }
    // Settled for the board: at rest or glowing.
    bool isSettled() const { return state() == kRest || state() == kHintGlow; }

private:
    bool isUnderPointer() const;
    void stepScale();

    qelItemTexture m_bombTexture;
    const qelMatchThreeTuning *m_tuning = nullptr;
    float m_duration = 0.0f;
    float m_scale = 1.0f;
    float m_scaleStep = 0.0f;
    bool m_bomb = false;
};
