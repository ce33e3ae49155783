/*
 * Plays the animation of an object that has been found and puts the object back afterwards.
 * startFound() lifts it from its picture into the game, and update() then takes m_state through
 * growing and shrinking twice and on to fading. finish() reports to the application and returns
 * the object, while rest() cuts the run short. The pulses advance by frames; only the fade reads
 * m_phaseClock.
 */
#include "qelSpotDiffObject.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelSpotDiffGame.h"
#include "qelTwinPictures.h"
#include "xuiContainer.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"

namespace {
// The frame time the pulse steps were made for.
constexpr float kPulseFrame = 0.031f;
// What the scale step gains (growing) or loses (shrinking) every frame.
constexpr float kStepChange = 0.02f;
constexpr float kFirstStep = 1.0f / 120.0f;
}  // namespace

// The per-frame share of a scale change. From 1.1 to 1.0 over 0.4 s it is -0.1 / (0.4 / 0.031),
// about -0.0078. As kStepChange is added on every frame, the phase ends after 4 frames, not 13.
float qelSpotDiffObject::stepFor(float from, float to, float duration) {
    return (to - from) / (duration / kPulseFrame);
}

void qelSpotDiffObject::startFound() {
    m_phaseClock.restart();
    m_duration = kPulseDuration;
    m_scale = m_fromScale = 1.0f;
    m_targetScale = kPulseScale;
    m_scaleStep = kFirstStep;
    m_found = true;
    m_state = kGrowing;
    m_pulses = 0;
    // Read before the object leaves its picture: setRect below, applyScale() and rest() all place
    // it from this point.
    m_startX = rect().x;
    m_startY = rect().y;
    if (auto *picture = xuiCast<xuiContainer>(parent())) {
        m_savedParent = picture;
        m_savedIndex = picture->indexOf(this);
        picture->removeChild(this);
    }
    if (m_game) m_game->addChild(this);
    setRect(m_startX, m_startY, frameWidth(), frameHeight(), true);
}

void qelSpotDiffObject::update(float dt) {
    xuiImage::update(dt);
    if (!m_found) return;
    m_phaseClock.step(dt);
    switch (m_state) {
        case kGrowing:
            grow();
            applyScale();
            break;
        case kShrinking:
            shrink();
            applyScale();
            break;
        case kFading:
            fade();
            break;
        default:
            break;
    }
}

void qelSpotDiffObject::grow() {
    m_scale = std::min(m_scale + m_scaleStep, m_targetScale);
    m_scaleStep += kStepChange;
    if (m_scale < m_targetScale) return;
    m_phaseClock.restart();
    m_state = kShrinking;
    m_scale = m_fromScale = m_targetScale;
    m_targetScale = 1.0f;
    m_scaleStep = stepFor(m_fromScale, m_targetScale, m_duration);
}

void qelSpotDiffObject::shrink() {
    m_scale = std::max(m_scale + m_scaleStep, m_targetScale);
    m_scaleStep -= kStepChange;
    if (m_scale > m_targetScale) return;
    ++m_pulses;
    m_scale = m_targetScale;
    // The first return to 1.0 starts another growth, the second goes on to the fade.
    if (m_pulses == 1) {
        m_state = kGrowing;
        m_fromScale = 1.0f;
        m_targetScale = kPulseScale;
        m_scaleStep = stepFor(m_fromScale, m_targetScale, m_duration);
        return;
    }
    m_state = kFading;
    m_phaseClock.restart();
    m_duration = kFadeDuration;
    m_fadeTarget = 0.0f;
    fadeTo(0.0f, kImageFadeDuration, 0.0f);
}

// A texture 100 wide that is drawn 110 wide moves by (100 - 110) * 0.5 = -5 pixels. setScale comes
// first because textureWidth() follows the scale.
void qelSpotDiffObject::applyScale() {
    setScale(m_scale, m_scale);
    setRotation(0.0f);
    // Centred on where it stood; at scale 1 that is the start itself, so no pixel of drift stays.
    const int32_t width = texture() ? texture()->width() : 0;
    const int32_t height = texture() ? texture()->height() : 0;
    setPosition(m_startX + static_cast<int32_t>(float(width - textureWidth()) * 0.5f),
                m_startY + static_cast<int32_t>(float(height - textureHeight()) * 0.5f));
}

void qelSpotDiffObject::fade() {
    const float t = m_phaseClock.progress(m_duration);
    // Starts from the current alpha each frame, so 0.8 at progress 0.5 becomes 0.4, and progress 1
    // gives exactly 0.
    setAlpha(std::clamp(alpha() + (m_fadeTarget - alpha()) * t, 0.0f, 1.0f));
    if (m_phaseClock.elapsed() >= m_duration && alpha() <= 0.0f) finish();
    invalidate();
}

void qelSpotDiffObject::finish() {
    if (m_game && m_game->owner()) m_game->owner()->objectPlaced();
    returnToPicture();
    qelTwinPictures::show(this, false);
    m_state = kRest;
}

void qelSpotDiffObject::returnToPicture() {
    if (m_game && parent() == m_game) m_game->removeChild(this);
    // The old index restores its order among its siblings. With the saved parent cleared, a second
    // call inserts nothing.
    if (m_savedParent && !parent()) m_savedParent->insertChild(this, m_savedIndex);
    m_savedParent = nullptr;
}

void qelSpotDiffObject::rest() {
    // An object that was never started has no start position yet, so it must not be moved to it.
    if (m_state != kRest) {
        returnToPicture();
        m_scale = 1.0f;
        setScale(1.0f, 1.0f);
        setRotation(0.0f);
        setPosition(m_startX, m_startY);
    }
    m_state = kRest;
}

void qelSpotDiffObject::render(xuiDrawContext &context) {
    if (!m_found || (m_state != kGrowing && m_state != kShrinking)) {
        xuiImage::render(context);
        return;
    }
    context.pushClip();
    context.setClip({rect().x, rect().y, textureWidth(), textureHeight()});
    xuiImage::render(context);
    context.popClip();
    context.applyClip();
}
