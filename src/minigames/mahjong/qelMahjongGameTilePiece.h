// One tile of a mahjong board: its place and face for the rules (qelMahjongTile), and the
// looks the board gives it at layout. It draws its shadow (bottom layer only), body, face, the
// shade while it is not free and the highlight while hovered, selected or blinking; all of it
// with the tile's alpha, which fades in at the start and out when the tile is taken. A hint
// blinks the highlight up and down for two seconds. Once a fade-out has ended the tile is
// removed, draws nothing and tells its game once.
#pragma once
#include <cstdint>

#include "qelMahjongNumbers.h"
#include "qelMahjongTile.h"
#include "xuiControl.h"
#include "xuiCountdown.h"
#include "xuiTimedChange.h"

class qelMahjongGame;
class xuiTexture;

class qelMahjongGameTilePiece : public xuiControl, public qelMahjongTile {
public:
    static constexpr int32_t kKind = kKindMahjongGameTilePiece;
    static constexpr float kBlinkSeconds = 2.0f;
    static constexpr float kBlinkHalfSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.25f;

    qelMahjongGameTilePiece() : xuiControl(kKindMahjongGameTilePiece) {}

    bool isKindOf(int32_t kind) const override;
    // The alpha fade, then the blink, then the end of a fade-out.
    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    // Whether a point of the parent's space lies on an opaque pixel of the face.
    bool hitTest(int32_t x, int32_t y) const;
    // The faces (set, set name, value and picture) of two tiles exchanged.
    static void swapFace(qelMahjongGameTilePiece *a, qelMahjongGameTilePiece *b) { std::swap(a->face, b->face); }

    // Highlighted only when free and not selected; off at any time.
    void setHighlighted(bool on);
    void setSelected(bool on);
    void setAlpha(float alpha);
    float alpha() const { return m_alpha; }
    // From the current alpha to the target over the duration, after the delay.
    void startFade(float target, float duration, float delay);
    void startFadeOut();
    void startHintBlink();
    // Highlighted, selected and free cleared; idle.
    void clearStates();
    bool isIdle() const { return state == kIdle; }
    bool highlighted() const { return m_highlighted; }
    bool selected() const { return m_selected; }
    float highlightAlpha() const { return m_highlightAlpha; }

    void setGame(qelMahjongGame *game) { m_game = game; }
    void setLooks(xuiTexture *shadow, xuiTexture *base, xuiTexture *shade, xuiTexture *highlight) {
        m_shadow = shadow;
        m_base = base;
        m_shade = shade;
        m_highlight = highlight;
    }
    // Where the face and the body are drawn, from the board.
    void setOffsets(xuiPoint face, xuiPoint back) {
        m_faceOffset = face;
        m_backOffset = back;
    }
    // The face's box: the tile's rectangle moved by the face offset less the body offset.
    xuiRect faceBox() const;

private:
    void stepFade(float dt);
    void stepBlink(float dt);
    // Draws a whole texture at a point with the given alpha (0..1).
    static void drawWith(xuiDrawContext &context, xuiTexture *texture, int32_t x, int32_t y, float alpha);

    qelMahjongGame *m_game = nullptr;
    xuiTexture *m_shadow = nullptr;
    xuiTexture *m_base = nullptr;
    xuiTexture *m_shade = nullptr;
    xuiTexture *m_highlight = nullptr;
    xuiTimedChange<float> m_fade{1.0f};
    float m_fadeStart = 1.0f;
    float m_alpha = 1.0f;
    // The blink: time left, the running half from its start value to its target.
    xuiCountdown m_blinkLeft;
    xuiTimedChange<float> m_blinkHalf{1.0f};
    float m_blinkStart = 0.0f;
    float m_highlightAlpha = 1.0f;
    xuiPoint m_faceOffset;
    xuiPoint m_backOffset;
    bool m_highlighted = false;
    bool m_selected = false;
};
