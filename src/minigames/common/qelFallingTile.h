// A background cell of the falling-tile games: its place on the board (row, col), the item that
// stands on it, its shadow picture, and its look: normal, cleared (the cleared texture fading
// out over 1.15 s) and gone. The textures are the board's and shared by every cell, so each
// cell sets the texture's alpha just before it draws.
#pragma once
#include <cstdint>

#include "xuiControl.h"
#include "xuiTimedChange.h"

class qelFallingItem;
class xuiImage;
class xuiTexture;

class qelFallingTile : public xuiControl {
public:
    enum class Look : int32_t { kLookNormal = 0, kLookCleared = 1, kLookGone = 3 };
    using enum Look;
    // The last is match three's own: a cell waiting for a blast to reach it.
    enum class Animation : int32_t { kNoAnimation = 0, kClearing = 1, kWaitingForBlast = 2 };
    using enum Animation;
    static constexpr float kClearSeconds = 1.15f;

    explicit qelFallingTile(int32_t kind) : xuiControl(kind) {}

    void render(xuiDrawContext &context) override;
    void update(float dt) override;
    // Inside the rectangle and either no texture for the look (the normal one when gone) or an
    // opaque pixel there.
    bool hitTest(int32_t x, int32_t y) const;
    // Stores the alpha and applies it to the look's texture; redraws.
    void setAlpha(float alpha);

    void setPlace(int32_t row, int32_t col) {
        m_row = row;
        m_col = col;
    }
    int32_t row() const { return m_row; }
    int32_t col() const { return m_col; }
    void setTextures(xuiTexture *normal, xuiTexture *cleared) {
        m_normal = normal;
        m_cleared = cleared;
    }
    qelFallingItem *item() const { return m_item; }
    void setItem(qelFallingItem *item) { m_item = item; }
    xuiImage *shadow() const { return m_shadow; }
    void setShadow(xuiImage *shadow) { m_shadow = shadow; }
    Look look() const { return m_look; }
    bool isCleared() const { return m_look == kLookCleared || m_look == kLookGone; }
    Animation animation() const { return m_animation; }
    float alpha() const { return m_alpha; }
    // Laid out by the game's start: normal look, alpha 1, no fade.
    void resetLook();

protected:
    // The look becomes cleared and fades out to nothing over the seconds; the shadow goes when
    // the cell was not cleared before.
    void beginClearFade(float seconds);
    // The look, at alpha 1, fades out to nothing over the seconds.
    void startFade(Look look, float seconds);
    void setAnimation(Animation animation) { m_animation = animation; }

private:
    xuiTexture *lookTexture() const;

    qelFallingItem *m_item = nullptr;
    xuiImage *m_shadow = nullptr;
    xuiTexture *m_normal = nullptr;
    xuiTexture *m_cleared = nullptr;
    float m_alpha = 1.0f;
    float m_targetAlpha = 1.0f;
    xuiTimedChange<float> m_fade;
    int32_t m_row = 0;
    int32_t m_col = 0;
    Look m_look = kLookNormal;
    Animation m_animation = kNoAnimation;
};
