/*
 * Keeps two states side by side: m_look follows the pointer and m_padState follows the light.
 * handleEvent takes the pointer while the pad is kActive and hands motion to moved and a left
 * release to released. A release on the pushed pad sets m_pressPending, render turns that into
 * m_notifyPending, and the following update calls padPressed on the game. light starts the light
 * cycle, and update carries it on by m_lightClock until the pad is kActive again.
 */
#include "qelSimonSaysGameObject.h"

#include "qelSimonSaysGame.h"
#include "xuiEvent.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace {

constexpr uint8_t kLeftHeld = 1;

}  // namespace

qelSimonSaysGameObject::~qelSimonSaysGameObject() = default;

bool qelSimonSaysGameObject::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindSimonSaysGameObject, kKindImage, kKindControl});
}

void qelSimonSaysGameObject::setLook(int32_t index) {
    // An index out of range changes nothing, so m_look always fits m_looks when hitTest reads it.
    if (index < kNormal || index > kPushed) return;
    m_look = index;
    setTexture(m_looks[size_t(index)]);
    updateFrameCount();
    xuiImage::setFrame(0);
    invalidate();
}

bool qelSimonSaysGameObject::hitTest(int32_t x, int32_t y) const {
    const xuiTexture *shown = m_looks[size_t(m_look)];
    const xuiRect &r = rect();
    // The left and top edges count as inside, the right and bottom ones do not: x 10 with width 5
    // takes 10 to 14. The sums are made in 64 bits so that they cannot overflow.
    if (!shown || x < r.x || y < r.y || int64_t(x) >= int64_t(r.x) + r.w || int64_t(y) >= int64_t(r.y) + r.h)
        return false;
    return shown->getPixel(x - r.x, y - r.y) != 0;
}

void qelSimonSaysGameObject::playSound(int32_t index) const {
    xuiSFX *sound = index == 0 ? m_rolloverSound : m_pressSound;
    if (sound) sound->play();
}

bool qelSimonSaysGameObject::handleEvent(const xuiEvent &event) {
    if (m_padState != kActive || !event.hasPosition()) return false;
    const int32_t x = event.x, y = event.y;
    switch (event.type) {
        case xuiEventMouseMotion:
            return moved(x, y, event.buttonMask & kLeftHeld);
        case xuiEventMouseButtonDown:
            // A press needs the hover look, which moved or released must have set before.
            if (event.button != xuiEvent::kLeftButton || m_look != kHover || !hitTest(x, y)) return false;
            setLook(kPushed);
            playSound(1);
            return true;
        case xuiEventMouseButtonUp:
            return event.button == xuiEvent::kLeftButton && released(x, y);
        default:
            return false;
    }
}

bool qelSimonSaysGameObject::moved(int32_t x, int32_t y, bool held) {
    if (held) {
        // Dragging off a pushed pad drops the press for good: back on the pad the look is normal,
        // and the release then gives hover without a report.
        if (m_look != kPushed || !isOutside(x, y)) return false;
        setLook(kNormal);
        return true;
    }
    if (m_look == kNormal && hitTest(x, y)) {
        setLook(kHover);
        playSound(0);
        return true;
    }
    if (m_look == kHover && isOutside(x, y)) {
        setLook(kNormal);
        return true;
    }
    return false;
}

bool qelSimonSaysGameObject::released(int32_t x, int32_t y) {
    const bool on = hitTest(x, y);
    if (m_look == kPushed) {
        m_pressPending = on;
        setLook(on ? kHover : kNormal);
        return true;
    }
    if (on) {
        setLook(kHover);
        return true;
    }
    if (m_look != kHover) return false;
    setLook(kNormal);
    return true;
}

void qelSimonSaysGameObject::render(xuiDrawContext &context) {
    xuiImage::render(context);
    if (m_pressPending) m_notifyPending = true;
}

void qelSimonSaysGameObject::update(float dt) {
    xuiImage::update(dt);
    m_lightClock.step(dt);
    if (m_notifyPending) {
        // Both flags go down before the call. Were m_pressPending left set, the next render would
        // report the same press again.
        m_notifyPending = m_pressPending = false;
        if (m_game) m_game->padPressed(this);
    }
    switch (m_padState) {
        case kLightingUp:
            if (!m_highlight || m_lightDuration > m_lightClock.elapsed()) break;
            m_highlight->setAlpha(1.0f);
            m_highlight->invalidate();
            m_padState = kLit;
            m_lightClock.restart();
            break;
        case kLit:
            // m_lightDuration still holds the kDarkSeconds set by light, so the lit time is 0.2 s
            // too.
            if (m_lightDuration > m_lightClock.elapsed()) break;
            m_padState = kFadingOut;
            m_lightDuration = kFadeSeconds;
            m_lightClock.restart();
            if (m_highlight) m_highlight->fadeTo(0.0f, kFadeSeconds, 0.0f);
            break;
        case kFadingOut:
            if (m_lightClock.elapsed() < kFadeSeconds) break;
            m_lightClock.restart();
            if (m_highlight) {
                m_highlight->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
                m_highlight->setAlpha(0.0f);
                m_highlight->invalidate();
            }
            m_padState = kActive;
            break;
        default:
            break;
    }
    invalidate();
}

void qelSimonSaysGameObject::light(bool on) {
    if (on) {
        m_lightClock.restart();
        m_lightDuration = kDarkSeconds;
        m_padState = kLightingUp;
        if (m_highlight) {
            m_highlight->setAlpha(0.0f);
            m_highlight->fadeTo(0.0f, kDarkSeconds, 0.0f);
        }
    } else {
        // Skips the fade and makes the pad active from whatever state it was in, kLocked included.
        m_padState = kActive;
    }
    if (m_highlight) {
        m_highlight->setFlag(xuiNode::kNodeFlagsUpdateRender, on);
        m_highlight->invalidate();
    }
    invalidate();
}
