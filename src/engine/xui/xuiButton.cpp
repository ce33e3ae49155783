/*
 * Turns pointer events into button states and draws the texture, font and caption offset belonging
 * to the current state. A release over a pushed button does not call click() at once: it sets
 * m_clickPending, the next render sets m_clickReady, and the update after that clears both and
 * calls click(). Pointer changes go through enterState, which leaves the caption alpha alone,
 * while setState resets it.
 */
#include "xuiButton.h"

#include <algorithm>

#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"

namespace {

constexpr uint8_t kLeftHeld = 1;  // bit of the motion's button mask

void playSound(xuiSFX *sound) {
    if (sound) sound->play();
}

bool validSlot(int index) { return index >= 0 && index < xuiButton::kSlotCount; }

}  // namespace

// Overwrites any caption alpha given by setCaptionAlpha or a parent's fade; pointer-driven changes
// use enterState to avoid that.
void xuiButton::setState(State state) {
    m_state = state;
    m_captionAlpha = captionAlphaOf(state);
    invalidate();
}

bool xuiButton::updateCursor(xuiCursor *) { return false; }

void xuiButton::click() {}

void xuiButton::setTexture(xuiTexture *texture, int index) {
    if (!validSlot(index)) return;
    m_textures[index] = texture;
    invalidate();
}

xuiTexture *xuiButton::textureAt(int index) const { return validSlot(index) ? m_textures[index] : nullptr; }

void xuiButton::setStateFont(int index, xuiFont *font) {
    if (!validSlot(index)) return;
    m_stateFonts[index] = font;
    invalidate();
}

xuiFont *xuiButton::stateFont(int index) const { return validSlot(index) ? m_stateFonts[index] : nullptr; }

void xuiButton::setStateCaptionOffset(int index, int32_t x, int32_t y) {
    if (!validSlot(index)) return;
    m_stateOffsets[index] = {x, y};
    invalidate();
}

xuiPoint xuiButton::stateCaptionOffset(int index) const {
    return validSlot(index) ? m_stateOffsets[index] : xuiPoint();
}

void xuiButton::setCaptionOffset(int32_t x, int32_t y) {
    m_captionOffset = {x, y};
    invalidate();
}

void xuiButton::setCaptionAlpha(float alpha) {
    m_captionAlpha = alpha;
    invalidate();
}

void xuiButton::setAlpha(float alpha) {
    m_textureAlpha = alpha;
    const int32_t byte = std::clamp(xuiTruncate(alpha * 255.0f), 0, 255);
    // The loop stops before kMaskSlot, so the mask texture keeps its own alpha.
    for (int i = 0; i < kMaskSlot; ++i) {
        if (m_textures[i]) m_textures[i]->setAlpha(byte, xuiTexture::kAlphaValue);
    }
    invalidate();
}

void xuiButton::applyParentAlpha(float alpha) {
    m_captionAlpha = alpha;
    invalidate();
    setAlpha(alpha);
    invalidate();
}

void xuiButton::fadeTo(float target, float duration, float delay) {
    m_fadeStart = m_textureAlpha;
    m_fade.start(target, duration, delay);
}

bool xuiButton::containsPoint(int32_t x, int32_t y) const {
    const xuiRect &r = rect();
    if (x < r.x || int64_t(x) >= r.right() || y < r.y || int64_t(y) >= r.bottom()) return false;
    const xuiTexture *mask = m_textures[kMaskSlot];
    // The mask is read relative to the button's corner: with the button at (100, 40), the point
    // (105, 42) tests mask pixel (5, 2). The rect test above keeps both coordinates from being
    // negative.
    return !mask || mask->getPixel(x - r.x, y - r.y) != 0;
}

void xuiButton::render(xuiDrawContext &context) {
    const xuiRect &r = rect();
    drawSlotTexture(context, slotOf(m_state), xuiRect(0, 0, r.w, r.h));
    renderCaption(context);
    if (m_clickPending) m_clickReady = true;
}

bool xuiButton::drawSlotTexture(xuiDrawContext &context, int slot, const xuiRect &source) {
    xuiTexture *texture = textureAt(slot);
    if (!texture) return false;
    // The texture may be shared with other buttons: draw with this button's own alpha.
    texture->setAlpha(std::clamp(xuiTruncate(m_textureAlpha * 255.0f), 0, 255), xuiTexture::kAlphaValue);
    context.drawTexture(source, texture, rect().x, rect().y);
    return true;
}

void xuiButton::renderCaption(xuiDrawContext &context) {
    const xuiRect &r = rect();
    const int slot = slotOf(m_state);
    const bool knownState = validSlot(slot);
    xuiFont *stateFont = knownState ? m_stateFonts[slot] : nullptr;
    // A slot without a font falls back to m_font.
    context.setFont(stateFont ? stateFont : m_font);
    context.setHAlign(xuiDrawContext::kAlignCenter);
    context.setVAlign(xuiDrawContext::kAnchorMiddle);
    // Summed in 64 bits and saturated below, so large offsets cannot wrap. A button at x 10 with
    // width 101 gets 50 + 10 - 1 = 59 before the offsets.
    int64_t x = int64_t(r.w / 2) + r.x - 1 + m_captionOffset.x;
    int64_t y = int64_t(r.h / 2) + r.y - 1 + m_captionOffset.y;
    if (knownState) {
        x += m_stateOffsets[slot].x;
        y += m_stateOffsets[slot].y;
    }
    const xuiPoint point(xuiSaturate(x), xuiSaturate(y));
    context.setTextAlpha(xuiTruncate(m_captionAlpha * 255.0f));
    if (!m_caption.empty()) context.drawText(m_caption, point.x, point.y);
}

void xuiButton::update(float) {
    if (!m_clickReady) return;
    // Both flags are cleared before click(), so a handler that re-enters update does not click
    // twice. Keep click() last: nothing here touches the button after the handler returns.
    m_clickReady = false;
    m_clickPending = false;
    click();
}

void xuiButton::enterState(State state) {
    m_state = state;
    invalidate();
}

bool xuiButton::handleMotion(const xuiEvent &event) {
    const bool inside = reactsAt(event.x, event.y);
    // With the left button held no hover can begin. A pushed button that is dragged off becomes
    // kNormal, and a later release over it gives hover but no click.
    if (event.buttonMask & kLeftHeld) {
        if (m_state == kPushedOutside && inside) {
            enterState(kPushed);
            return true;
        }
        if (m_state == kPushed && !inside) {
            enterState(kNormal);
            return true;
        }
        return false;
    }
    if (m_state == kNormal && inside) {
        enterState(kHover);
        playSound(m_rolloverSound);
        return true;
    }
    if (m_state == kHover && !inside) {
        enterState(kNormal);
        return true;
    }
    return false;
}

// Only a release inside while kPushed queues a click. Two such releases before the next update
// still give one click, because the request is a flag and not a count.
bool xuiButton::handleButtonUp(const xuiEvent &event) {
    const bool inside = reactsAt(event.x, event.y);
    if (m_state == kPushed) {
        enterState(inside ? kHover : kNormal);
        if (inside) m_clickPending = true;
        return true;
    }
    if (inside) {
        enterState(kHover);
        return true;
    }
    if (m_state == kNormal) return false;
    enterState(kNormal);
    return true;
}

bool xuiButton::handleEvent(const xuiEvent &event) {
    if (m_state == kDisabled) return false;
    switch (event.type) {
        case xuiEventMouseMotion:
            return handleMotion(event);
        case xuiEventMouseButtonDown:
            // A press counts only from kHover, so the pointer must have been seen over the button
            // first. A release inside returns to kHover, which lets a second click follow without
            // any motion.
            if (event.button == xuiEvent::kLeftButton && m_state == kHover && reactsAt(event.x, event.y)) {
                enterState(kPushed);
                playSound(m_pressSound);
                return true;
            }
            return false;
        case xuiEventMouseButtonUp:
            return event.button == xuiEvent::kLeftButton && handleButtonUp(event);
        default:
            return false;
    }
}
