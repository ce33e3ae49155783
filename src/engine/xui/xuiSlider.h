// A horizontal knob dragged along a back texture, mapping its position to an
// integer value, smoothly or in steps. The value hook tells subclasses of drags.
#pragma once
#include "xuiControl.h"

class xuiSFX;
class xuiTexture;

class xuiSlider : public xuiControl {
public:
    // Movement of the knob: anywhere along the back, or in steps of the value.
    static constexpr int32_t kSmooth = 0;
    static constexpr int32_t kDiscrete = 1;
    // States of the knob, which are also its texture slots.
    enum class KnobState : int32_t { kKnobNormal = 0, kKnobOver = 1, kKnobDragged = 2 };
    using enum KnobState;
    static constexpr int kKnobStateCount = 3;
    static constexpr int32_t kKind = kKindSlider;

    xuiSlider() : xuiSlider(kKindSlider) {}
    explicit xuiSlider(int32_t kind) : xuiControl(kind) {}

    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;
    virtual void valueChanged() {}

    // Clamps to the range and places the knob (needs the back and the current knob texture).
    void setValue(int32_t value);
    int32_t value() const { return m_value; }
    void setRange(int32_t minimum, int32_t maximum);
    int32_t minimum() const { return m_minimum; }
    int32_t maximum() const { return m_maximum; }
    void setType(int32_t type);
    int32_t type() const { return m_type; }
    void setBackTexture(xuiTexture *texture);
    xuiTexture *backTexture() const { return m_back; }
    void setKnobTexture(xuiTexture *texture, KnobState knobState);
    xuiTexture *knobTexture(KnobState knobState) const;
    void setKnobOffset(int32_t x, int32_t y) { m_knobOffset = {x, y}; }
    void setBackOffset(int32_t x, int32_t y) { m_backOffset = {x, y}; }
    void setClickSound(xuiSFX *sound) { m_clickSound = sound; }
    xuiSFX *clickSound() const { return m_clickSound; }
    KnobState knobState() const { return m_knobState; }
    int32_t knobPosition() const { return m_knobPosition; }
    xuiRect knobRect() const;

    // Truncation toward zero, plus one when the fraction is at least 0.5.
    static int32_t rounded(double value);

private:
    int32_t range() const { return int32_t(int64_t(m_maximum) - m_minimum); }
    int32_t backWidth() const;
    void drag(int32_t pointerX);
    void setKnobState(KnobState state);

    int32_t m_type = kSmooth;
    int32_t m_minimum = 0;
    int32_t m_maximum = 0;
    int32_t m_value = 0;
    xuiTexture *m_back = nullptr;
    xuiTexture *m_knobs[kKnobStateCount] = {};
    KnobState m_knobState = kKnobNormal;
    int32_t m_knobPosition = 0;
    int32_t m_grabOffset = 0;
    xuiSFX *m_clickSound = nullptr;
    xuiPoint m_knobOffset;
    xuiPoint m_backOffset;
};
