/*
 * Draws one cell and animates its opacity. The setters for the paused, found and selected flags
 * record the state and call invalidate(); render() turns that state into a background and a
 * letter. A fade is armed by startFade(), then update() waits out the delay and moves m_alpha,
 * which render() applies to background and letter alike.
 */
#include "qelWordSearchGameTile.h"

#include <algorithm>

#include "qelWordSearchNumbers.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiTexture.h"

qelWordSearchGameTile::~qelWordSearchGameTile() = default;

bool qelWordSearchGameTile::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindWordSearchGameTile, kKindControl});
}

void qelWordSearchGameTile::setTexture(int32_t slot, xuiTexture *texture) {
    // A slot outside 0 to 3 is ignored.
    if (slot >= 0 && slot < qelWordSearchGameTiles::kSlotCount) m_textures[size_t(slot)] = texture;
}

// Found picks the pair, selected picks within it: a found, selected cell tries slot 3 and falls
// back to slot 2. The result may be null, and render() then draws no background.
xuiTexture *qelWordSearchGameTile::background() const {
    const int32_t slot = m_found ? qelWordSearchGameTiles::kFound : qelWordSearchGameTiles::kNormal;
    // The other texture of the pair marks a cell on the drag or in a hint, when the set has one.
    xuiTexture *other = m_textures[size_t(slot + 1)];
    return m_selected && other ? other : m_textures[size_t(slot)];
}

void qelWordSearchGameTile::render(xuiDrawContext &context) {
    const xuiRect &r = rect();
    // Truncates, so an alpha of 0.5 gives 127.
    const auto alphaByte = int32_t(std::clamp(m_alpha * 255.0f, 0.0f, 255.0f));
    if (xuiTexture *shown = background()) {
        shown->setAlpha(alphaByte, xuiTexture::kAlphaValue);
        context.drawTexture({0, 0, r.w, r.h}, shown, r.x, r.y);
    }
    // A paused cell keeps its background and loses only the letter.
    if (m_paused || !m_font || m_glyph == 0) return;
    context.setFont(m_font);
    context.setTextAlpha(alphaByte);
    context.setHAlign(xuiDrawContext::kAlignCenter);
    context.setVAlign(xuiDrawContext::kAnchorMiddle);
    const char16_t glyph[] = {m_glyph, 0};
    context.drawString(glyph, int32_t(float(r.x + m_letterOffset.x) + float(r.w) * 0.5f),
                       int32_t(float(r.y + m_letterOffset.y) + float(r.h) * 0.5f));
}

void qelWordSearchGameTile::update(float dt) {
    if (!m_fading) return;
    // The delay runs down only while a fade is on, so one set before startFade() does not elapse
    // early.
    if (!m_fadeDelay.runDown(dt)) return;
    m_phaseClock.step(dt);
    // The share applies to what is left: from 1 toward 0, shares of 0.25 and then 0.5 give 0.75
    // and 0.375.
    m_alpha += (m_targetAlpha - m_alpha) * m_phaseClock.progress(m_fadeDuration);
    if (m_phaseClock.elapsed() >= m_fadeDuration) {
        m_fading = false;
        // Lands exactly on the target, whatever the steps above left over.
        m_alpha = m_targetAlpha;
    }
    invalidate();
}

void qelWordSearchGameTile::startFade(float target, float duration) {
    m_fading = true;
    m_targetAlpha = target;
    m_fadeDuration = duration;
    m_phaseClock.restart();
}

void qelWordSearchGameTile::hideShadow() {
    if (!m_shadow) return;
    m_shadow->setFlag(kNodeFlagRender, false);
    m_shadow->invalidate();
}

void qelWordSearchGameTile::setPaused(bool paused) {
    m_paused = paused;
    invalidate();
}

void qelWordSearchGameTile::setFound() {
    m_found = true;
    invalidate();
}

void qelWordSearchGameTile::setSelected(bool selected) {
    m_selected = selected;
    invalidate();
}
