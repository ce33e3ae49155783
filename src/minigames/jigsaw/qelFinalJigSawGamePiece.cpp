/*
 * Animates and draws a jigsaw piece that comes with ready-made textures. Each update steps the
 * fade, then either the highlight pulse while the piece is held or the base class's movement.
 * Drawing uses the turned copies when the base class has a transformed texture and the plain
 * textures otherwise, so the highlight and shadow copies have to be renewed together with the base
 * class's own.
 */
#include "qelFinalJigSawGamePiece.h"

#include <algorithm>

#include "qelJigSawNumbers.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"

namespace {

void drawAt(xuiDrawContext &context, const xuiTexture *texture, int32_t x, int32_t y) {
    if (texture && texture->image()) context.drawTexture({0, 0, texture->width(), texture->height()}, texture, x, y);
}

}  // namespace

bool qelFinalJigSawGamePiece::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalJigSawGamePiece, kKindImage, kKindControl});
}

void qelFinalJigSawGamePiece::update(float dt) {
    noteFrame(dt);
    if (float alpha; stepFade(dt, alpha)) setAlpha(alpha);
    if (m_state == kHeld)
        stepPulse(dt);
    else
        stepMove(dt);
}

void qelFinalJigSawGamePiece::stepPulse(float dt) {
    m_animClock.step(dt);
    const float t = m_animClock.progress(m_pulseDuration);
    m_highlightAlpha = m_pulseStart + (m_pulseTarget - m_pulseStart) * t;
    // Either end of the range turns the pulse round: on reaching 1.0 the next leg runs from 1.0 to
    // 0.0, and on reaching 0.0 it runs back up.
    if (m_highlightAlpha >= 1.0f || m_highlightAlpha <= 0.0f) {
        m_pulseStart = m_highlightAlpha;
        m_pulseTarget = m_highlightAlpha >= 1.0f ? 0.0f : 1.0f;
        m_pulseDuration = kPulseSeconds;
        m_animClock.restart();
    }
    invalidate();
}

void qelFinalJigSawGamePiece::setHeld(bool held, bool) {
    if (held) {
        m_pulseDuration = kPulseSeconds;
        m_animClock.restart();
        m_pulseStart = m_highlightAlpha = 0.0f;
        m_pulseTarget = 1.0f;
    }
    // A misplaced final piece stays where it is dropped.
    qelJigSawGamePiece::setHeld(held, false);
}

void qelFinalJigSawGamePiece::applyRotation(float degrees) {
    // Asked before the base call, which may itself renew the copies and so change the answer.
    const bool current = hasCopiesFor(degrees, scale());
    qelJigSawGamePiece::applyRotation(degrees);
    if (current) return;
    m_highlightCopy = turnedCopy(m_highlightTexture);
    m_shadowCopy = turnedCopy(m_shadowTexture);
}

void qelFinalJigSawGamePiece::prepareLooks(float degrees, float scale) const {
    qelJigSawGamePiece::prepareLooks(degrees, scale);
    prepareTurnedCopy(m_highlightTexture, degrees, scale);
    prepareTurnedCopy(m_shadowTexture, degrees, scale);
}

void qelFinalJigSawGamePiece::render(xuiDrawContext &context) {
    const xuiRect r = rect();
    const bool held = m_state == kHeld;
    const int32_t highlightByte = std::clamp(int32_t(m_highlightAlpha * 255.0f), 0, 255);
    if (const xuiTexture *turned = transformed()) {
        // The shadow goes first so that it lies under the piece: with the piece at 100, 100 it is
        // drawn at 101, 102.
        drawAt(context, m_shadowCopy.get(), r.x + 1, r.y + 2);
        drawAt(context, turned, r.x, r.y);
        if (held && m_highlightCopy) {
            m_highlightCopy->setAlpha(highlightByte, xuiTexture::kAlphaValue);
            drawAt(context, m_highlightCopy.get(), r.x, r.y);
        }
        return;
    }
    drawAt(context, m_shadowTexture, r.x + 1, r.y + 2);
    // A placed piece keeps its shadow but swaps its normal texture for the placed one.
    if (m_state == kPlaced) {
        drawAt(context, m_placedTexture, r.x, r.y);
        return;
    }
    drawAt(context, texture(), r.x, r.y);
    if (held && m_highlightTexture) {
        m_highlightTexture->setAlpha(highlightByte, xuiTexture::kAlphaValue);
        drawAt(context, m_highlightTexture, r.x, r.y);
    }
}
