// One findable picture of a hidden-object scene. When found it leaves its layer for the area, so
// that it draws above the scene, pulses twice (up to 1.4 and back, stepped per frame), then flies
// for 0.85 s to its list entry, shrinking toward the entry's width, and finally hides, goes back
// to its layer and tells its set.
#pragma once
#include "qelKind.h"
#include "xuiImage.h"
#include "xuiStopwatch.h"

class qelEyeSpySet;
class xuiContainer;

class qelEyeSpyImage : public xuiImage {
public:
    static constexpr int32_t kKind = kKindEyeSpyImage;
    enum Phase { kIdle = 0, kPulseUp = 1, kPulseDown = 2, kFlight = 3 };
    static constexpr float kPulseDuration = 0.2f;
    static constexpr float kFlightDuration = 0.85f;
    static constexpr float kPulseScale = 1.4f;

    explicit qelEyeSpyImage(int32_t kind = kKindEyeSpyImage) : xuiImage(kind) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    virtual void setDone(bool done) { m_done = done; }
    // Starts the found animation: the image moves from its parent container to the end of the
    // area's children. Nothing happens when the parent is not a container.
    virtual void onFound(xuiContainer *area);

    // Takes the image out of its parent and, when it came from a saved parent, appends it there.
    void restoreParent();
    // A found image back to idle at its start position, in its parent at its saved index, shown;
    // an unfound image is left as it is.
    void resetFound();

    // The list entry to fly to: its centre and size.
    void setFlightTarget(int32_t centreX, int32_t centreY, int32_t width, int32_t height);

    // The scale at flight time t (0 .. 1) toward the target scale, held within 0.75 .. 1.
    static float flightScale(float targetScale, float t);
    // The target scale of the flight: the entry's width over the picture's when the entry is
    // narrower, else 0 (which the flight holds at 0.75).
    static float flightTargetScale(int32_t entryWidth, int32_t pictureWidth);

    void setSet(qelEyeSpySet *set) { m_set = set; }
    qelEyeSpySet *set() const { return m_set; }
    void setClue(bool clue) { m_clue = clue; }
    bool clue() const { return m_clue; }
    bool found() const { return m_found; }
    void setFound(bool found) { m_found = found; }
    bool done() const { return m_done; }
    int32_t phase() const { return m_phase; }
    float scale() const { return m_scale; }
    xuiContainer *savedParent() const { return m_savedParent; }

protected:
    // Takes the image out of its parent container into the area, appended so that it draws
    // above the scene; the parent and the index are kept for its way back. False, and nothing
    // moved, when the parent is not a container.
    bool moveIntoArea(xuiContainer *area);
    // Takes the image out of its current parent and inserts it at its saved index (held within
    // the child count) into its saved parent, or into the same parent when none is saved.
    void returnToSavedIndex();

private:
    void pulseUp();
    void pulseDown();
    void fly();
    void applyPulseScale();

    qelEyeSpySet *m_set = nullptr;
    xuiContainer *m_savedParent = nullptr;
    int32_t m_startX = 0, m_startY = 0;
    int32_t m_targetCentreX = 0, m_targetCentreY = 0, m_targetWidth = 0, m_targetHeight = 0;
    bool m_found = false;
    bool m_done = false;
    bool m_clue = false;
    int32_t m_pulseCount = 0;
    int32_t m_savedIndex = -1;
    float m_phaseDuration = 0.0f;
    xuiStopwatch m_phaseClock;
    float m_scale = 1.0f;
    float m_startScale = 1.0f;
    float m_targetScale = 0.0f;
    float m_scaleStep = 0.1f;
    int32_t m_phase = kIdle;
};
