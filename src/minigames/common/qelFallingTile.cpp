/*
 * Draws a cell with the texture its look selects and runs the fade that ends in the gone look.
 * startFade sets the look and the timer, and update then lowers the alpha each frame until the
 * timer is done. lookTexture answers null for a gone cell, so nothing is drawn for it.
 */
#include "qelFallingTile.h"

#include <algorithm>

#include "qelPanelSwitch.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace {

void applyAlpha(xuiTexture *texture, float alpha) {
    if (texture) texture->setAlpha(int32_t(std::clamp(alpha * 255.0f, 0.0f, 255.0f)), xuiTexture::kAlphaValue);
}

}  // namespace

xuiTexture *qelFallingTile::lookTexture() const {
    if (m_look == kLookGone) return nullptr;
    return m_look == kLookCleared ? m_cleared : m_normal;
}

void qelFallingTile::render(xuiDrawContext &context) {
    xuiTexture *shown = lookTexture();
    if (!shown) return;
    applyAlpha(shown, m_alpha);
    context.drawTexture({0, 0, rect().w, rect().h}, shown, rect().x, rect().y);
}

bool qelFallingTile::hitTest(int32_t x, int32_t y) const {
    const xuiRect &r = rect();
    // The far edges are summed in 64 bits, so a large position plus a size cannot overflow.
    if (x < r.x || y < r.y || int64_t(x) >= int64_t(r.x) + r.w || int64_t(y) >= int64_t(r.y) + r.h) return false;
    const xuiTexture *shown = m_look == kLookGone ? m_normal : lookTexture();
    return !shown || shown->getPixel(x - r.x, y - r.y) != 0;
}

void qelFallingTile::setAlpha(float alpha) {
    m_alpha = alpha;
    applyAlpha(lookTexture(), alpha);
    invalidate();
}

void qelFallingTile::resetLook() {
    m_look = kLookNormal;
    m_alpha = 1.0f;
    m_animation = kNoAnimation;
}

void qelFallingTile::beginClearFade(float seconds) {
    // The old look has to be asked before startFade replaces it.
    if (!isCleared()) qelPanelSwitch::hide(m_shadow);
    startFade(kLookCleared, seconds);
}

void qelFallingTile::startFade(Look look, float seconds) {
    m_look = look;
    m_alpha = 1.0f;
    m_targetAlpha = 0.0f;
    m_fade.start(0.0f, seconds);
    m_animation = kClearing;
}

void qelFallingTile::update(float dt) {
    if (m_animation != kClearing) return;
    m_fade.step(dt);
    // A fade without duration counts as complete at once. Otherwise the alpha runs down from 1: a
    // quarter of the way through, it is 0.75.
    const float t = m_fade.duration() > 0.0f ? m_fade.progress() : 1.0f;
    setAlpha(std::clamp((m_targetAlpha - 1.0f) * t + 1.0f, 0.0f, 1.0f));
    if (m_fade.done()) {
        // The last alpha must be applied while the look still has a texture; once it is gone,
        // setAlpha would reach none.
        setAlpha(m_targetAlpha);
        m_look = kLookGone;
        m_alpha = 1.0f;
        m_animation = kNoAnimation;
    }
    invalidate();
}
