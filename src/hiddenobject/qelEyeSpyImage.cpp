/*
 * Plays what happens to a picture once it has been found: it moves from its layer into the area,
 * pulses twice, then flies to its list entry while shrinking, and is finally hidden and put back
 * into its layer. onFound starts this and update runs one phase step per frame. The flight target
 * has to be set before the second pulse ends. The saved parent and index link the move into the
 * area with the two ways back, at the end of the flight and in resetFound.
 */
#include "qelEyeSpyImage.h"

#include <algorithm>
#include <utility>

#include "qelEyeSpySet.h"
#include "xuiContainer.h"
#include "xuiTexture.h"

namespace {

// The per-frame step that covers a pulse half of the given size in the phase's frames.
float pulseStep(float from, float to, float duration) { return (to - from) / (duration / 0.04f); }

}  // namespace

bool qelEyeSpyImage::isKindOf(int32_t kind) const {
    return answersKinds(kind, {this->kind(), kKindImage, kKindControl});
}

float qelEyeSpyImage::flightScale(float targetScale, float t) {
    // Never shrinks below three quarters: with a target of 0.5, t 0.25 gives 0.875, and from t 0.5
    // on it stays at 0.75.
    return std::clamp(1.0f + (targetScale - 1.0f) * t, 0.75f, 1.0f);
}

float qelEyeSpyImage::flightTargetScale(int32_t entryWidth, int32_t pictureWidth) {
    // An entry 30 wide and a picture 120 wide give 0.25. An entry at least as wide as the picture
    // gives 0, with which flightScale reaches its lower limit at a quarter of the flight.
    return entryWidth < pictureWidth ? float(entryWidth) / float(pictureWidth) : 0.0f;
}

void qelEyeSpyImage::setFlightTarget(int32_t centreX, int32_t centreY, int32_t width, int32_t height) {
    m_targetCentreX = centreX;
    m_targetCentreY = centreY;
    m_targetWidth = width;
    m_targetHeight = height;
}

bool qelEyeSpyImage::moveIntoArea(xuiContainer *area) {
    xuiContainer *parent = xuiCast<xuiContainer>(this->parent());
    if (!parent || !area) return false;
    m_savedParent = parent;
    // The index has to be read before the removal, which loses it.
    m_savedIndex = parent->indexOf(this);
    parent->removeChild(this);
    area->addChild(this);
    return true;
}

void qelEyeSpyImage::returnToSavedIndex() {
    xuiContainer *parent = xuiCast<xuiContainer>(this->parent());
    if (parent) parent->removeChild(this);
    // The saved parent is set only while the image is in the area. After a finished flight it is
    // null, and the image just moves to its old index within the layer.
    if (m_savedParent) parent = std::exchange(m_savedParent, nullptr);
    // Siblings may be away in the area, so the index can exceed the count: index 4 with two
    // children left inserts at 2.
    if (parent) parent->insertChild(this, std::clamp(m_savedIndex, 0, parent->childCount()));
}

void qelEyeSpyImage::onFound(xuiContainer *area) {
    // Copied before the move; fly starts from this corner and resetFound returns to it.
    const xuiRect start = rect();
    // An image without a parent container, or a call without an area, leaves it unfound and starts
    // nothing.
    if (!moveIntoArea(area)) return;
    m_startX = start.x;
    m_startY = start.y;
    m_phaseClock.restart();
    m_phaseDuration = kPulseDuration;
    m_found = true;
    m_phase = kPulseUp;
    m_scale = 1.0f;
    m_pulseCount = 0;
    m_targetScale = kPulseScale;
    m_scaleStep = 0.08f;
    setRotation(0.0f);
    invalidate();
}

void qelEyeSpyImage::update(float dt) {
    xuiImage::update(dt);
    if (!m_found || m_done) return;
    m_phaseClock.step(dt);
    switch (m_phase) {
        case kPulseUp:
            pulseUp();
            break;
        case kPulseDown:
            pulseDown();
            break;
        case kFlight:
            fly();
            break;
        default:
            break;
    }
}

void qelEyeSpyImage::applyPulseScale() {
    setScale(m_scale, m_scale);
    setRotation(0.0f);
    if (m_scale != 1.0f) invalidate();
}

void qelEyeSpyImage::pulseUp() {
    // The pulse advances by frames, not by dt, and its step grows a little each time; min stops it
    // exactly at the target.
    m_scale = std::min(m_scale + m_scaleStep, m_targetScale);
    m_scaleStep += 0.001f;
    if (m_scale >= m_targetScale) {
        m_phase = kPulseDown;
        m_phaseClock.restart();
        m_startScale = kPulseScale;
        m_targetScale = 1.0f;
        // Negative as long as kPulseScale is above 1, so pulseDown can add it. A duration of 0.4
        // would spread the way over ten steps.
        m_scaleStep = pulseStep(kPulseScale, 1.0f, m_phaseDuration);
    }
    applyPulseScale();
}

void qelEyeSpyImage::pulseDown() {
    m_scale = std::max(m_scale + m_scaleStep, m_targetScale);
    m_scaleStep -= 0.001f;
    if (m_scale <= 1.0f) {
        m_scale = 1.0f;
        m_startScale = 1.0f;
        // The first return to scale 1 starts another pulse, the second starts the flight.
        if (++m_pulseCount == 1) {
            m_phase = kPulseUp;
            m_targetScale = kPulseScale;
            m_scaleStep = pulseStep(1.0f, kPulseScale, m_phaseDuration);
        } else {
            applyPulseScale();
            m_phase = kFlight;
            m_phaseDuration = kFlightDuration;
            m_targetScale = flightTargetScale(m_targetWidth, textureWidth());
            m_phaseClock.restart();
            return;
        }
    }
    applyPulseScale();
}

void qelEyeSpyImage::fly() {
    const float t = m_phaseClock.progress(kFlightDuration);
    const xuiRect &r = rect();
    // Aims the corner so that the centre lands on the target. It is worked out anew each frame,
    // because setRect below changes the size it depends on.
    const float cornerX = float(m_targetCentreX) - float(r.w) / 2.0f;
    const float cornerY = float(m_targetCentreY) - float(r.h) / 2.0f;
    const float x = float(m_startX) + (cornerX - float(m_startX)) * t;
    const float y = float(m_startY) + (cornerY - float(m_startY)) * t;
    m_scale = flightScale(m_targetScale, t);
    setScale(m_scale, m_scale);
    setRotation(0.0f);
    const int32_t plainW = texture() ? texture()->width() : 0, plainH = texture() ? texture()->height() : 0;
    const int32_t w = textureWidth(), h = textureHeight();
    // Half the difference between the plain and the current size is added to keep the picture
    // centred while it shrinks: 100 against 80 shifts it by 10.
    setRect(int32_t(float(plainW - w) * 0.5f + x), int32_t(float(plainH - h) * 0.5f + y), w, h, false);
    if (m_phaseClock.elapsed() < kFlightDuration) return;
    setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, false);
    restoreParent();
    m_done = true;
    // Told last, when the image is back in its layer and marked done.
    if (m_set) m_set->checkDone();
}

void qelEyeSpyImage::restoreParent() {
    xuiContainer *parent = xuiCast<xuiContainer>(this->parent());
    if (!parent) return;
    parent->removeChild(this);
    if (!m_savedParent) return;
    // The saved index is not used here but kept, so that resetFound can still restore the order.
    m_savedParent->addChild(this);
    m_savedParent = nullptr;
}

void qelEyeSpyImage::resetFound() {
    // An image that was never found has no stored corner to go back to.
    if (!m_found) return;
    setRect(m_startX, m_startY, rect().w, rect().h, true);
    setRotation(0.0f);
    m_phase = kIdle;
    m_found = false;
    m_scale = 1.0f;
    setScale(1.0f, 1.0f);
    setRotation(0.0f);
    m_done = false;
    // An image still in flight goes back to the layer it came from, not into the area.
    returnToSavedIndex();
    // A finished flight switched these off, so the image would otherwise stay invisible.
    setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
}
