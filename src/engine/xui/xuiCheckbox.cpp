/*
 * Keeps a box's on/off value and its hover look in one state, and draws the texture and offset of
 * that state. Motion switches between the plain and the hover variant, and a left press inside the
 * hit area flips the value at once, without waiting for the release. The hit area follows the
 * control's size until setHitArea fixes it.
 */
#include "xuiCheckbox.h"

#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiSFX.h"

namespace {

bool validState(xuiCheckbox::State state) { return int32_t(state) >= 0 && int32_t(state) < xuiCheckbox::kStateCount; }

void playSound(xuiSFX *sound) {
    if (sound) sound->play();
}

}  // namespace

void xuiCheckbox::setState(State state) {
    m_state = state;
    invalidate();
}

void xuiCheckbox::setTexture(xuiTexture *texture, State slot) {
    if (!validState(slot)) return;
    m_textures[int32_t(slot)] = texture;
    invalidate();
}

xuiTexture *xuiCheckbox::textureAt(State slot) const { return validState(slot) ? m_textures[int32_t(slot)] : nullptr; }

void xuiCheckbox::setStateOffset(State slot, int32_t x, int32_t y) {
    if (validState(slot)) m_offsets[int32_t(slot)] = {x, y};
}

xuiPoint xuiCheckbox::stateOffset(State slot) const { return validState(slot) ? m_offsets[int32_t(slot)] : xuiPoint(); }

void xuiCheckbox::setHitArea(const xuiRect &area) {
    m_hitArea = area;
    m_customHitArea = true;
}

void xuiCheckbox::rectChanged(int32_t, int32_t, int32_t w, int32_t h) {
    if (!m_customHitArea) m_hitArea = {0, 0, w, h};
}

bool xuiCheckbox::inside(int32_t px, int32_t py) const {
    // Worked out in 64 bits so that position plus area cannot overflow. A box at x 100 with a hit
    // area at x -5 and width 30 accepts 95 to 124; the right and bottom edges are outside.
    const int64_t left = int64_t(rect().x) + m_hitArea.x;
    const int64_t top = int64_t(rect().y) + m_hitArea.y;
    return left <= px && px < left + m_hitArea.w && top <= py && py < top + m_hitArea.h;
}

void xuiCheckbox::render(xuiDrawContext &context) {
    xuiTexture *texture = textureAt(m_state);
    if (!texture) return;
    const xuiRect &r = rect();
    const xuiPoint offset = stateOffset(m_state);
    context.drawTexture(xuiRect(0, 0, r.w, r.h), texture, xuiSaturate(int64_t(r.x) + offset.x),
                        xuiSaturate(int64_t(r.y) + offset.y));
}

bool xuiCheckbox::handleEvent(const xuiEvent &event) {
    if (event.type == xuiEventMouseMotion) {
        if (inside(event.x, event.y)) {
            if (m_state == kOff)
                setState(kOffOver);
            else if (m_state == kOn)
                setState(kOnOver);
            // Motion inside is consumed even when the state stays the same, while motion that
            // leaves the box returns false and so remains available to others.
            return true;
        }
        if (m_state == kOffOver)
            setState(kOff);
        else if (m_state == kOnOver)
            setState(kOn);
        return false;
    }
    if (event.type == xuiEventMouseButtonDown && event.button == xuiEvent::kLeftButton && inside(event.x, event.y)) {
        // Switching on plays the on sound and then the click sound; switching off plays only the
        // click sound. Both end in the plain state, so the hover texture returns with the next
        // motion inside.
        if (m_state == kOff || m_state == kOffOver) {
            playSound(m_onSound);
            setState(kOn);
        } else if (m_state == kOnOver || m_state == kOn) {
            setState(kOff);
        }
        playSound(m_clickSound);
        return true;
    }
    return false;
}
