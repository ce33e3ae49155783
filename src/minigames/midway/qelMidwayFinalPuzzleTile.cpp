/*
 * Shows a platform's looks and moves it up and down. raise and lower both go through tween, which
 * stores the two ends, restarts the clock and names the state to take at the end. update then
 * steps the clock and moves the rectangle until the time is up. m_toY outlives the tween, because
 * the next one starts from it.
 */
#include "qelMidwayFinalPuzzleTile.h"

#include "qelMidwayFinalPuzzleNumbers.h"
#include "xuiTexture.h"

bool qelMidwayFinalPuzzleTile::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMidwayFinalPuzzleTile, kKindImage, kKindControl});
}

void qelMidwayFinalPuzzleTile::setLooks(xuiTexture *up, xuiTexture *lit, xuiTexture *disabled) {
    m_looks = {up, lit, disabled};
}

void qelMidwayFinalPuzzleTile::showLook(xuiTexture *texture, int32_t look) {
    m_shown = texture ? look : kNoLook;
    if (texture) {
        setSize(texture->width(), texture->height());
        setTexture(texture);
        setFrameSize(texture->width(), texture->height());
        updateFrameCount();
    } else {
        setTexture(nullptr);
    }
    invalidate();
}

void qelMidwayFinalPuzzleTile::setImage(int32_t look) {
    // The range check guards the index into m_looks; kNoLook (4) fails it and so clears the image.
    const bool known = look >= kUp && look <= kDisabled;
    showLook(known ? m_looks[size_t(look)] : nullptr, look);
}

void qelMidwayFinalPuzzleTile::tween(int32_t fromY, int32_t toY, float seconds, TweenState next) {
    m_fromY = fromY;
    m_toY = toY;
    m_time.start(0.0f, seconds);
    m_nextState = next;
    m_tweenState = kMoving;
}

// From where the last tween ended, so that a raised platform sinks without a jump.
void qelMidwayFinalPuzzleTile::raise(float seconds) { tween(m_toY, m_rest.y - kLift, seconds, kRaised); }

void qelMidwayFinalPuzzleTile::lower(float seconds) { tween(m_toY, m_rest.y + kLift, seconds, kLowered); }

// The tween ends exactly on its end: the last frame does not carry it past.
void qelMidwayFinalPuzzleTile::update(float dt) {
    xuiImage::update(dt);
    m_time.step(dt);
    if (m_tweenState != kMoving) return;
    int32_t y = m_toY;
    if (!m_time.done()) {
        // With the rest at y 100, lowering a raised platform runs from 92 to 108; at half the time
        // y is 100.
        y = int32_t(float(m_fromY) + float(m_toY - m_fromY) * m_time.elapsed() / m_time.duration());
    } else {
        m_tweenState = m_nextState;
    }
    setRect(rect().x, y, rect().w, rect().h, true);
}
