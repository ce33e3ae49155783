/*
 * Keeps two linked numbers, the knob's pixel position and the value. setValue derives the position
 * from the value; drag derives the value from the position and is the one path that calls
 * valueChanged. handleEvent drives the knob state: a left press on the knob starts a drag, motion
 * feeds it, and a left release ends it. Changing the range or a texture only repaints, so setValue
 * has to follow for the knob to move to its new place.
 */
#include "xuiSlider.h"

#include <algorithm>

#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiTruncate.h"

// Values are mapped as offsets from the minimum: the knob sits at (value - minimum)
// times the scale, so any range works the same way. A range or travel of 0 keeps the
// knob at the left end instead of dividing by zero.

int32_t xuiSlider::rounded(double value) {
    const int32_t whole = xuiTruncate(value);
    // The fraction of a negative number is never positive, so -2.7 gives -2 while 2.5 gives 3. The
    // INT32_MAX test keeps the added one from overflowing a saturated result.
    return value - whole >= 0.5 && whole < INT32_MAX ? whole + 1 : whole;
}

void xuiSlider::setRange(int32_t minimum, int32_t maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    invalidate();
}

void xuiSlider::setType(int32_t type) {
    m_type = type;
    invalidate();
}

void xuiSlider::setBackTexture(xuiTexture *texture) {
    m_back = texture;
    invalidate();
}

void xuiSlider::setKnobTexture(xuiTexture *texture, KnobState knobState) {
    const int32_t slot = int32_t(knobState);
    // The state indexes m_knobs directly, so a number cast from outside the enum must be refused
    // here.
    if (slot < 0 || slot >= kKnobStateCount) return;
    m_knobs[slot] = texture;
    invalidate();
}

xuiTexture *xuiSlider::knobTexture(KnobState knobState) const {
    const int32_t slot = int32_t(knobState);
    return slot >= 0 && slot < kKnobStateCount ? m_knobs[slot] : nullptr;
}

int32_t xuiSlider::backWidth() const { return m_back ? m_back->width() : 0; }

xuiRect xuiSlider::knobRect() const {
    xuiRect k = rect();
    const xuiTexture *knob = knobTexture(m_knobState);
    // Without a texture for the current state the whole slider stands in for the knob, and a press
    // anywhere in it starts a drag.
    if (!knob) return k;
    k.x = xuiTruncate(double(k.x) + m_knobPosition);
    k.w = knob->width();
    k.h = knob->height();
    return k;
}

void xuiSlider::setValue(int32_t value) {
    const xuiTexture *knob = knobTexture(m_knobState);
    if (!m_back || !knob) return;
    const int32_t span = range();
    // With a back 110 wide, a knob 10 wide and a range of 0 to 50, the scale is 2 and the value 20
    // puts the knob at 40.
    const double scale = span > 0 ? double(backWidth() - knob->width()) / span : 0.0;
    // std::clamp needs ordered bounds; with a maximum below the minimum, this collapses the range
    // to the minimum.
    value = std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
    m_knobPosition = rounded((double(value) - m_minimum) * scale);
    m_value = value;
    invalidate();
}

void xuiSlider::setKnobState(KnobState state) {
    m_knobState = state;
    invalidate();
}

void xuiSlider::drag(int32_t pointerX) {
    const xuiTexture *dragged = knobTexture(kKnobDragged);
    // Measured with the dragged texture, whatever the other states' widths are. It never goes
    // below 0, since it is the upper bound of the clamp further down.
    const int32_t travel = std::max(0, backWidth() - (dragged ? dragged->width() : 0));
    // Taking off the grab offset keeps the pressed point of the knob under the pointer: with the
    // slider at 100 and a grab offset of 6, a pointer at 166 gives 60.
    const int32_t p = xuiTruncate(double(pointerX) - m_grabOffset - rect().x);
    const int32_t span = std::max(0, range());
    if (m_type == kDiscrete && span > 0) {
        const double step = double(travel) / span;
        // Snaps to the nearest step: with a travel of 100 and a span of 4, a step is 25 pixels, so
        // 40 / 25 = 1.6 becomes step 2 and the knob lands at 50. No travel means a step of 0,
        // which must not divide.
        const int32_t n = step > 0.0 ? std::clamp(rounded(p / step), 0, span) : 0;
        m_knobPosition = rounded(step * n);
    } else {
        m_knobPosition = std::clamp(p, 0, travel);
    }
    m_value = travel > 0 ? rounded(double(m_knobPosition) / travel * span + m_minimum) : m_minimum;
    // Runs once position and value are both stored, so an override reads the new value. It is
    // called for each drag motion, even when the value stays the same.
    valueChanged();
    invalidate();
}

void xuiSlider::render(xuiDrawContext &context) {
    const xuiRect &r = rect();
    // The back goes first so that the knob is drawn over it. Positions are summed in 64 bits and
    // then saturated, so large offsets cannot wrap.
    if (m_back)
        context.drawTexture(xuiRect(0, 0, r.w, r.h), m_back, xuiSaturate(int64_t(r.x) + m_backOffset.x),
                            xuiSaturate(int64_t(r.y) + m_backOffset.y));
    const xuiTexture *knob = knobTexture(m_knobState);
    if (!knob) return;
    const xuiRect k = knobRect();
    context.drawTexture(xuiRect(0, 0, k.w, k.h), knob, xuiSaturate(int64_t(m_knobOffset.x) + k.x),
                        xuiSaturate(int64_t(m_knobOffset.y) + k.y));
}

bool xuiSlider::handleEvent(const xuiEvent &event) {
    const xuiRect k = knobRect();
    const bool inside = k.x <= event.x && event.x < k.right() && k.y <= event.y && event.y < k.bottom();
    switch (event.type) {
        case xuiEventMouseMotion:
            // A drag ignores whether the pointer is still over the knob, so it continues outside
            // the slider until the button is released.
            if (m_knobState == kKnobDragged) {
                drag(event.x);
                return true;
            }
            setKnobState(inside ? kKnobOver : kKnobNormal);
            return inside;
        case xuiEventMouseButtonDown:
            if (event.button != xuiEvent::kLeftButton || !inside) return false;
            setKnobState(kKnobDragged);
            m_grabOffset = event.x - k.x;
            if (m_clickSound) m_clickSound->play();
            return true;
        case xuiEventMouseButtonUp:
            if (event.button != xuiEvent::kLeftButton || m_knobState != kKnobDragged) return false;
            setKnobState(inside ? kKnobOver : kKnobNormal);
            return true;
        default:
            return false;
    }
}
