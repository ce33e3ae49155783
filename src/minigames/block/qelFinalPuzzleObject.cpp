/*
 * Keeps an object's texture, size and frames in step with its look and decides where the pointer
 * can hit it. activate() switches to the carried look and state through setImage(), and from then
 * on handleEvent() hands events to handleCarriedEvent().
 */
#include "qelFinalPuzzleObject.h"

#include "qelFinalPuzzle.h"
#include "qelHandCursor.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

bool qelFinalPuzzleObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalPuzzleObject, kKindImage, kKindControl});
}

bool qelFinalPuzzleObject::handleEvent(const xuiEvent &event) {
    return m_state == kCarried && handleCarriedEvent(event);
}

bool qelFinalPuzzleObject::updateCursor(xuiCursor *cursor) {
    return qelHandCursor(
        cursor, !m_disabled && hasFlags(kNodeFlagEvents) && m_ownerPuzzle && m_ownerPuzzle->hasFlags(kNodeFlagEvents));
}

xuiRect qelFinalPuzzleObject::pickArea() const {
    // One empty side is enough: a draggable object with a hit rectangle of 40 by 0 is tested on
    // its whole rectangle.
    const bool whole = m_item || m_state == kClickable || m_hitRect.w <= 0 || m_hitRect.h <= 0;
    return whole ? rect() : m_hitRect;
}

const xuiTexture *qelFinalPuzzleObject::pickTexture() const {
    return m_state == kButton ? m_looks[size_t(kAlphaLook)] : texture();
}

void qelFinalPuzzleObject::activate() {
    setImage(kDragLook);
    setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, true);
    m_state = kCarried;
    setAlpha(1.0f);
}

void qelFinalPuzzleObject::setImage(int32_t look) {
    // kNoLook and other values outside 0 to 5 give no texture, as does a look that was not set.
    xuiTexture *texture = look >= 0 && look < kLookCount ? m_looks[size_t(look)] : nullptr;
    if (texture) {
        m_shown = look;
        setSize(texture->width(), texture->height());
        setTexture(texture);
        setFrameSize(texture->width(), texture->height());
        updateFrameCount();
    } else {
        m_shown = kNoLook;
        setTexture(nullptr);
    }
    invalidate();
}

void qelFinalPuzzleObject::centreOn(int32_t x, int32_t y) {
    // Half the frame size is taken off the point: a 64 by 32 frame centred on (100, 100) gets its
    // corner at (68, 84).
    setRect(x - int32_t(float(frameWidth()) * 0.5f), y - int32_t(float(frameHeight()) * 0.5f), rect().w, rect().h,
            true);
}

void qelFinalPuzzleObject::playPlacedSound() const {
    if (m_placedSound) m_placedSound->play();
}

xuiPoint qelFinalPuzzleObject::displayedSize() const {
    const xuiTexture *shown = transformed() ? transformed() : texture();
    return shown ? xuiPoint{shown->width(), shown->height()} : xuiPoint{};
}
