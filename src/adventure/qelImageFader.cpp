/*
 * Fades an image between two alphas as the pointer enters and leaves a hot spot. Pointer motion
 * only sets the target alpha; update() then moves the current alpha one step towards it and hands
 * it to the image. The label is driven separately, by the crossing itself.
 */
#include "qelImageFader.h"

#include <cmath>

#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiLabel.h"

bool qelImageFader::isKindOf(int32_t kind) const { return answersKinds(kind, {kKindImageFader, kKindControl}); }

void qelImageFader::update(float) {
    if (!m_image) return;
    m_currentAlpha = stepAlpha(m_currentAlpha, m_targetAlpha, m_speed);
    m_image->setAlpha(m_currentAlpha);
}

bool qelImageFader::handleEvent(const xuiEvent &event) {
    if (event.type != xuiEventMouseMotion) return false;
    const bool inside = containsPointer({event.x, event.y});
    m_targetAlpha = inside ? m_hotSpotAlpha : m_outerAlpha;
    // The label fade starts only on a crossing; otherwise each motion inside the hot spot would
    // start it again from nothing.
    if (inside != m_inside) {
        m_inside = inside;
        fadeLabel(inside);
    }
    return false;
}

bool qelImageFader::insideRect(xuiPoint pointer, xuiPoint origin, const xuiRect &hotSpot) {
    const int64_t left = int64_t(origin.x) + hotSpot.x, top = int64_t(origin.y) + hotSpot.y;
    // A left of 100 and a width of 50 cover 100 to 149.
    return pointer.x >= left && pointer.x < left + hotSpot.w && pointer.y >= top && pointer.y < top + hotSpot.h;
}

bool qelImageFader::insideCircle(xuiPoint pointer, xuiPoint origin, xuiPoint centre, float radius) {
    const double dx = double(pointer.x) - (double(origin.x) + centre.x);
    const double dy = double(pointer.y) - (double(origin.y) + centre.y);
    return std::sqrt(dx * dx + dy * dy) < radius;
}

float qelImageFader::stepAlpha(float current, float target, float speed) {
    if (speed <= 0.0f) return target;
    // The clamp stops overshoot: 0.9 towards 1 at speed 0.25 gives 1.
    if (current < target) return std::min(current + speed, target);
    return std::max(current - speed, target);
}

bool qelImageFader::containsPointer(xuiPoint pointer) const {
    // Without an image the hot spot is in parent coordinates.
    const xuiPoint origin = m_image ? xuiPoint(m_image->rect().x, m_image->rect().y) : xuiPoint();
    if (m_shape == kShapeRect) return insideRect(pointer, origin, m_hotSpot);
    return insideCircle(pointer, origin, m_centre, m_radius);
}

void qelImageFader::fadeLabel(bool in) {
    if (!m_label) return;
    // Entering fades the label in from nothing; leaving fades it out from full.
    if (in) m_label->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    // The starting alpha is set before the fade begins. Leaving does not clear the label's flags,
    // so the fade-out can still run.
    m_label->setTextAlpha(in ? 0.0f : m_labelAlpha);
    m_label->fadeText(in ? m_labelAlpha : 0.0f, kLabelFadeTime, 0.0f);
}
