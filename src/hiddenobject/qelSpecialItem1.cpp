/*
 * Takes a collectable item from the click to its arrival at the target rectangle. An accepted
 * click saves the start position, moves the item into the enclosing area and tells the
 * application; update then drives the pulses and the flight through m_state until the item hides
 * and reports itself found. An unclicked item can be collected directly, without animation. The
 * target has to be set before the flight begins, because the end scales are worked out from it at
 * that moment. Afterwards returnHome puts a moved item back under its old parent.
 */
#include "qelSpecialItem1.h"

#include <algorithm>
#include <cmath>

#include "qelApplication.h"
#include "qelEyeSpyItemArea.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace {

// The frame time the pulse steps are counted in.
constexpr float kStepFrame = 0.031f;
// Changes the scale step after each frame, so every growing or shrinking phase speeds up as it
// goes.
constexpr float kStepGrowth = 0.02f;
constexpr float kMaxFlightScale = 5.0f;
// A shown item is updated, drawn and takes clicks.

}  // namespace

bool qelSpecialItem1::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindSpecialItem1, kKindImage, kKindControl});
}

void qelSpecialItem1::setFlightTarget(const xuiRect &target) { m_target = target; }

// The state never returns to kIdle once the animation starts, so an item can be picked only once.
bool qelSpecialItem1::handleEvent(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton || m_state != kIdle ||
        !texture())
        return false;
    if (!containsPoint(event.x, event.y)) return false;
    // Runs before the application is told, so the application finds the item already animating and
    // moved into its area, if there is one.
    startAnimation();
    notifyPicked(event.x, event.y);
    invalidate();
    return true;
}

void qelSpecialItem1::notifyPicked(int32_t x, int32_t y) {
    if (owner()) owner()->specialItem1Picked(x, y, this);
}

void qelSpecialItem1::notifyFound(bool announced) {
    if (owner()) owner()->specialItem1Found(announced, this);
}

bool qelSpecialItem1::waitsInScene() const {
    return m_state == kIdle && hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents);
}

// The state stays kIdle; the cleared flags are what make waitsInScene answer false from now on.
void qelSpecialItem1::collect() {
    notifyFound(false);
    setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
}

void qelSpecialItem1::startAnimation() {
    m_phaseClock.restart();
    m_phaseTime = kPulseTime;
    m_animating = true;
    m_state = kGrowing;
    m_pulses = 0;
    m_startScale = 1.0f;
    m_targetScale = kPulseScale;
    m_startAlpha = 1.0f;
    m_endAlpha = 0.0f;
    m_scaleStep = 1.0f / 48.0f;
    m_startX = rect().x;
    m_startY = rect().y;
    // Copied before the move, so that spawnSuccess gets the rectangle the item had when it was
    // clicked.
    const xuiRect clicked = rect();
    moveIntoArea();
    if (auto *area = dynamic_cast<qelEyeSpyItemArea *>(m_area)) area->spawnSuccess(clicked);
}

// The item draws above the scene from the area that holds the scene; an item outside any area
// stays where it is.
void qelSpecialItem1::moveIntoArea() {
    auto *parent = xuiCast<xuiContainer>(this->parent());
    if (!parent) return;
    // The search starts above the direct parent, so an item lying directly in an area is not
    // moved.
    xuiNode *ancestor = parent->parent();
    while (ancestor && !ancestor->isKindOf(kKindEyeSpyArea)) ancestor = ancestor->parent();
    auto *area = xuiCast<xuiContainer>(ancestor);
    if (!area) return;
    m_area = area;
    m_homeParent = parent;
    // Has to be read before removeChild, while the parent still lists the item.
    m_homeIndex = parent->indexOf(this);
    parent->removeChild(this);
    area->addChild(this);
}

void qelSpecialItem1::returnHome() {
    if (!m_homeParent) return;
    if (auto *parent = xuiCast<xuiContainer>(this->parent())) parent->removeChild(this);
    // Siblings may have left the layer in the meantime: a saved index of 7 with 5 children left
    // becomes 5, the end.
    m_homeParent->insertChild(this, std::clamp(m_homeIndex, 0, m_homeParent->childCount()));
    // Cleared so that a second call does nothing.
    m_homeParent = nullptr;
    m_area = nullptr;
}

void qelSpecialItem1::update(float dt) {
    xuiImage::update(dt);
    if (!m_animating) return;
    m_phaseClock.step(dt);
    switch (m_state) {
        case kGrowing:
            grow();
            break;
        case kShrinking:
            shrink();
            break;
        case kFlying:
            fly();
            break;
        default:
            break;
    }
    invalidate();
}

void qelSpecialItem1::grow() {
    // The first growth adds about 0.021, 0.041, 0.061, 0.081 and 0.101, which would reach 1.304
    // and is capped at 1.25 in the fifth frame. The pulses count frames, not seconds.
    m_scale = std::min(m_scale + m_scaleStep, m_targetScale);
    m_scaleStep += kStepGrowth;
    if (m_scale >= m_targetScale) {
        m_phaseClock.restart();
        m_state = kShrinking;
        m_startScale = m_scale;
        m_targetScale = 1.0f;
        // Gives (1 - 1.25) / (0.4 / 0.031), about -0.019, as the first step down.
        m_scaleStep = (1.0f - m_startScale) / (m_phaseTime / kStepFrame);
    }
    applyPulseScale();
}

void qelSpecialItem1::shrink() {
    m_scale = std::max(m_scale + m_scaleStep, m_targetScale);
    m_scaleStep -= kStepGrowth;
    if (m_scale <= m_targetScale) {
        m_phaseClock.restart();
        // The first shrink makes the count 1 and grows again; the second makes it 2 and starts the
        // flight, whose clock was restarted just above.
        if (++m_pulses < 2) {
            m_state = kGrowing;
            m_startScale = 1.0f;
            m_targetScale = kPulseScale;
            m_scaleStep = (kPulseScale - m_startScale) / (m_phaseTime / kStepFrame);
        } else {
            m_state = kFlying;
            m_phaseTime = kFlightTime;
            m_startScale = m_scale;
            const int32_t w = texture() ? texture()->width() : 0, h = texture() ? texture()->height() : 0;
            // A target 40 wide and a texture 80 wide give an end scale of 0.5. A missing texture
            // gives 0 and avoids the division.
            m_targetScaleX = w > 0 ? float(m_target.w) / float(w) : 0.0f;
            m_targetScaleY = h > 0 ? float(m_target.h) / float(h) : 0.0f;
        }
    }
    applyPulseScale();
}

// Half of the size change goes to each side: a texture 100 wide at scale 1.25 is 125 wide and
// starts 12.5 further left.
void qelSpecialItem1::applyPulseScale() {
    const int32_t w = texture() ? texture()->width() : 0, h = texture() ? texture()->height() : 0;
    const float scaledW = std::round(float(w) * m_scale), scaledH = std::round(float(h) * m_scale);
    setScaledRect(float(m_startX) + (float(w) - scaledW) * 0.5f, float(m_startY) + (float(h) - scaledH) * 0.5f, m_scale,
                  m_scale);
}

// Position, scale and alpha all follow the same fraction f: at 0.5, a flight from x 200 to 600 is
// at 400 with alpha 0.5.
void qelSpecialItem1::fly() {
    const float f = m_phaseClock.progress(m_phaseTime);
    const float x = float(m_startX) + float(m_target.x - m_startX) * f;
    const float y = float(m_startY) + float(m_target.y - m_startY) * f;
    const float scaleX = std::clamp(m_startScale + (m_targetScaleX - m_startScale) * f, 0.0f, kMaxFlightScale);
    const float scaleY = std::clamp(m_startScale + (m_targetScaleY - m_startScale) * f, 0.0f, kMaxFlightScale);
    setAlpha(std::clamp(m_startAlpha + (m_endAlpha - m_startAlpha) * f, 0.0f, 1.0f));
    setScaledRect(x, y, scaleX, scaleY);
    if (m_phaseClock.elapsed() < m_phaseTime) return;
    // Hidden and marked done before the call, so the application hears of an item that has
    // finished.
    setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    m_state = kDone;
    m_animating = false;
    notifyFound(true);
}

void qelSpecialItem1::setScaledRect(float x, float y, float scaleX, float scaleY) {
    setScale(scaleX, scaleY);
    setRotation(0.0f);
    const int32_t w = texture() ? texture()->width() : 0, h = texture() ? texture()->height() : 0;
    // The position is truncated and the size rounded to whole pixels.
    setRect(int32_t(x), int32_t(y), int32_t(std::lround(float(w) * scaleX)), int32_t(std::lround(float(h) * scaleY)),
            false);
}
