/*
 * Steps an item picture through its delayed fades and its flight. A fade waits out the delay,
 * hands the change to the image's own fade and watches alpha to see it end; a flight sets the
 * position on each update. Starting a fade or flight overwrites the state, so it replaces the
 * phase that was running.
 */
#include "qelMatchOneGameItem.h"

#include "qelMatchOneNumbers.h"
#include "qelTileMotion.h"

qelMatchOneGameItem::qelMatchOneGameItem(const qelMatchOneGameItem &other)
    : xuiImage(other), m_group(other.m_group), m_wildcard(other.m_wildcard) {}

bool qelMatchOneGameItem::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchOneGameItem, kKindImage, kKindControl});
}

void qelMatchOneGameItem::update(float dt) {
    xuiImage::update(dt);
    m_phaseClock.step(dt);
    switch (m_state) {
        case kWaitingToFadeIn:
        case kWaitingToFadeOut:
            if (!m_delay.runDown(dt)) break;
            // The waiting state still chooses the target alpha here, so it has to be advanced
            // after this call.
            fadeTo(m_state == kWaitingToFadeIn ? 1.0f : 0.0f, m_duration, 0.0f);
            m_state = m_state == kWaitingToFadeIn ? kFadingIn : kFadingOut;
            break;
        case kFadingIn:
            if (alpha() >= 1.0f) m_state = kIdle;
            break;
        case kFadingOut:
            if (alpha() <= 0.0f) m_state = kIdle;
            break;
        case kFlying:
            setPositionPoint(qelTileMotion::glidePosition(m_from, m_to, m_phaseClock.elapsed(), m_duration));
            if (m_phaseClock.elapsed() >= m_duration) m_state = kIdle;
            invalidate();
            break;
        default:
            break;
    }
}

void qelMatchOneGameItem::fadeIn(float duration, float delay) {
    // Hides the picture through the delay; kFadingIn ends at alpha 1, so a fade begun there would
    // end at once.
    setAlpha(0.0f);
    m_duration = duration;
    m_delay.start(delay);
    m_state = kWaitingToFadeIn;
}

void qelMatchOneGameItem::fadeOut(float duration, float delay) {
    setAlpha(1.0f);
    m_duration = duration;
    m_delay.start(delay);
    m_state = kWaitingToFadeOut;
}

void qelMatchOneGameItem::flyTo(const xuiControl &to, float duration) {
    m_from = {rect().x, rect().y};
    // The goal is fixed at the call: a tile at y 100 gives 102, even if it moves later.
    m_to = {to.rect().x, to.rect().y + kDrop};
    m_phaseClock.restart();
    m_duration = duration;
    m_state = kFlying;
}
