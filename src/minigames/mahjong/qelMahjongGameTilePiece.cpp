/*
 * Animates and draws one tile, and finds whether a point hits it. The game starts fades and
 * blinks, update() advances them, and the end of a fade-out goes back to the game through
 * removeTile(). The tile's alpha and the blink's highlight alpha run separately, so a blink leaves
 * the body's opacity alone.
 */
#include "qelMahjongGameTilePiece.h"

#include <algorithm>

#include "qelMahjongGame.h"
#include "qelMahjongNumbers.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"

bool qelMahjongGameTilePiece::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMahjongGameTilePiece, kKindControl});
}

void qelMahjongGameTilePiece::update(float dt) {
    // Stepped first, so that an alpha reaching zero is noticed in the same update.
    stepFade(dt);
    if (state == kBlinking) stepBlink(dt);
    if (state == kFadingOut && m_alpha <= 0.0f) {
        // Set before the call, so the game is told once.
        state = kRemoved;
        invalidate();
        if (m_game) m_game->removeTile(this);
    }
}

void qelMahjongGameTilePiece::stepFade(float dt) {
    if (!m_fade.step(dt)) return;
    m_alpha = m_fadeStart + (m_fade.target() - m_fadeStart) * m_fade.progress();
    if (m_fade.done()) {
        // Lands exactly on the target, because the tests for 0 here and for 1 in the game allow no
        // remainder.
        m_alpha = m_fade.target();
        m_fade.stop();
    }
    invalidate();
}

void qelMahjongGameTilePiece::stepBlink(float dt) {
    m_blinkHalf.step(dt);
    m_blinkLeft.step(dt);
    // A finished half takes its exact target, 0 or 1, which is what triggers the turn below.
    // Halves of 0.2 s within 2 s make about five flashes.
    m_highlightAlpha = m_blinkHalf.done()
                           ? m_blinkHalf.target()
                           : m_blinkStart + (m_blinkHalf.target() - m_blinkStart) * m_blinkHalf.progress();
    // Each half runs the other way from where the last one ended.
    if (m_highlightAlpha >= 1.0f || m_highlightAlpha <= 0.0f) {
        m_blinkStart = m_highlightAlpha;
        m_blinkHalf.start(m_highlightAlpha >= 1.0f ? 0.0f : 1.0f, kBlinkHalfSeconds);
    }
    if (m_blinkLeft.over()) state = kIdle;
    invalidate();
}

void qelMahjongGameTilePiece::drawWith(xuiDrawContext &context, xuiTexture *texture, int32_t x, int32_t y,
                                       float alpha) {
    if (!texture) return;
    // Truncated to whole steps, so 0.5 becomes 127; the clamp keeps values outside 0..1 in range.
    texture->setAlpha(std::clamp(int32_t(alpha * 255.0f), 0, 255), xuiTexture::kAlphaValue);
    context.drawTexture({0, 0, texture->width(), texture->height()}, texture, x, y);
}

// Drawn from back to front. The local face box hides the member of the same name, hence
// this->face.
void qelMahjongGameTilePiece::render(xuiDrawContext &context) {
    if (state == kRemoved) return;
    const int32_t x = rect().x, y = rect().y;
    if (layer == 0) drawWith(context, m_shadow, x, y, m_alpha);
    drawWith(context, m_base, x, y, m_alpha);
    const xuiRect face = faceBox();
    drawWith(context, this->face.texture, face.x, face.y, m_alpha);
    if (!free) drawWith(context, m_shade, x, y, m_alpha);
    if (state == kBlinking)
        drawWith(context, m_highlight, x, y, m_highlightAlpha);
    else if (m_highlighted)
        drawWith(context, m_highlight, x, y, m_alpha);
}

// The rectangle already includes the body offset, so it is taken out again: x 83, face offset 8
// and body offset 5 give 86.
xuiRect qelMahjongGameTilePiece::faceBox() const {
    return {rect().x + m_faceOffset.x - m_backOffset.x, rect().y + m_faceOffset.y - m_backOffset.y, rect().w, rect().h};
}

// The right and bottom edges are outside, and a tile without a face picture cannot be hit.
bool qelMahjongGameTilePiece::hitTest(int32_t x, int32_t y) const {
    const xuiRect box = faceBox();
    if (!face.texture || x < box.x || y < box.y || x >= box.x + box.w || y >= box.y + box.h) return false;
    return face.texture->getPixel(x - box.x, y - box.y) != 0;
}

void qelMahjongGameTilePiece::setHighlighted(bool on) {
    if (!on || (free && !m_selected)) m_highlighted = on;
    invalidate();
}

void qelMahjongGameTilePiece::setSelected(bool on) {
    m_selected = on;
    m_highlighted = on;
    invalidate();
}

void qelMahjongGameTilePiece::setAlpha(float alpha) {
    m_alpha = alpha;
    invalidate();
}

// Starts from the present alpha, so a tile caught at 0.6 fades on from there without a jump.
void qelMahjongGameTilePiece::startFade(float target, float duration, float delay) {
    m_fadeStart = m_alpha;
    m_fade.start(target, duration, delay);
}

void qelMahjongGameTilePiece::startFadeOut() {
    startFade(0.0f, kFadeOutSeconds, 0.0f);
    // This state is what makes update() report the removal; a plain fade to zero would not.
    state = kFadingOut;
    invalidate();
}

void qelMahjongGameTilePiece::startHintBlink() {
    m_blinkLeft.start(kBlinkSeconds);
    state = kBlinking;
    m_highlightAlpha = 0.0f;
    m_blinkStart = 0.0f;
    m_blinkHalf.start(1.0f, kBlinkHalfSeconds);
    invalidate();
}

void qelMahjongGameTilePiece::clearStates() {
    m_highlighted = false;
    m_selected = false;
    // The tile is drawn with its shade until the rules mark it free again.
    free = false;
    state = kIdle;
    invalidate();
}
