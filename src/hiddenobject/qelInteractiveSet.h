// A list entry whose images are interactive start items. A multi-step entry's items must be used
// in list order, one shown at a time; a sequence entry's items may be picked up in any order but
// used only in order. While one of its items is held the entry's name pulses between half and
// full alpha.
#pragma once
#include "qelEyeSpySet.h"
#include "xuiStopwatch.h"

class qelInteractiveSet : public qelEyeSpySet {
public:
    static constexpr int32_t kKind = kKindInteractiveSet;
    // The state in which the name pulses.
    static constexpr State kItemHeld = State{7};
    static constexpr float kPulseDuration = 0.5f;

    qelInteractiveSet() : qelEyeSpySet(kKindInteractiveSet) {}

    void update(float dt) override;
    // A multi-step entry of two items shows only the step to do; others show as plain entries.
    void showImages(bool skipDone) override;

    // The image at the index is found; false past the end.
    bool stepFound(size_t index) const;
    // Held: the name starts pulsing (from the resting state); no longer held: it stops.
    void setItemHeld(bool held);
    // The picture after every interaction: the items gone, their end items in their used look.
    void showAsUsed();

    bool multiStep() const { return m_multiStep; }
    void setMultiStep(bool multiStep) { m_multiStep = multiStep; }
    bool sequenceStep() const { return m_sequenceStep; }
    void setSequenceStep(bool sequenceStep) { m_sequenceStep = sequenceStep; }

private:
    void pulse(float dt);

    float m_pulseTarget = 1.0f;
    float m_pulseStart = 1.0f;
    xuiStopwatch m_pulseClock;
    bool m_multiStep = false;
    bool m_sequenceStep = false;
};
