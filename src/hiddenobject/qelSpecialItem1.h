// A collectable item of a hidden-object scene, of the first kind. A left click on one of its
// opaque pixels tells the application and starts its found animation: the item moves into the
// scene's area, so that it draws above the scene, pulses twice (to 1.25 and back, stepped per
// frame), then flies for 0.85 s to its target rectangle, taking the target's size and fading
// out, hides, and tells the application again. The other collectable kinds differ only in their
// kind and in what they tell the application.
#pragma once
#include "qelCollectableItemInterface.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "qelSpecialItem.h"
#include "xuiRect.h"
#include "xuiStopwatch.h"

class xuiContainer;

class qelSpecialItem1 : public qelSpecialItem, public qelOwned, public qelCollectableItemInterface {
public:
    static constexpr int32_t kKind = kKindSpecialItem1;
    enum class State : int32_t { kIdle = 0, kGrowing = 1, kShrinking = 2, kFlying = 4, kDone = 6 };
    using enum State;
    static constexpr float kPulseTime = 0.4f;
    static constexpr float kFlightTime = 0.85f;
    static constexpr float kPulseScale = 1.25f;

    qelSpecialItem1() : qelSpecialItem1(kKindSpecialItem1) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Takes a left click on an opaque pixel of an idle item.
    bool handleEvent(const xuiEvent &event) override;
    bool waitsInScene() const override;
    void collect() override;

    // Where the flight ends, and the size it ends at.
    void setFlightTarget(const xuiRect &target);
    const xuiRect &flightTarget() const { return m_target; }
    State state() const { return m_state; }
    bool animating() const { return m_animating; }
    float animationScale() const { return m_scale; }
    // The item's place in the scene's object layer, kept while it is collected; null before.
    xuiContainer *homeParent() const { return m_homeParent; }
    // A collected item leaves the area for its place in the scene, so that it goes with the
    // scene's document; nothing for an item that was never clicked.
    void returnHome();

protected:
    explicit qelSpecialItem1(int32_t kind) : qelSpecialItem(kind) {}

    // What the application hears at the click, and at the end of the flight (announced) or
    // when the item is collected at the end of a scene (not announced).
    virtual void notifyPicked(int32_t x, int32_t y);
    virtual void notifyFound(bool announced);

private:
    void startAnimation();
    void moveIntoArea();
    void grow();
    void shrink();
    void fly();
    // The pulse's scale, centred on the place the item was clicked at.
    void applyPulseScale();
    void setScaledRect(float x, float y, float scaleX, float scaleY);

    xuiContainer *m_area = nullptr;
    xuiContainer *m_homeParent = nullptr;
    State m_state = kIdle;
    int32_t m_startX = 0, m_startY = 0;
    xuiRect m_target;
    float m_targetScaleX = 0.0f, m_targetScaleY = 0.0f;
    bool m_animating = false;
    int32_t m_homeIndex = 0;
    int32_t m_pulses = 0;
    float m_phaseTime = 0.0f;
    xuiStopwatch m_phaseClock;
    float m_scale = 1.0f;
    float m_startScale = 1.0f;
    float m_targetScale = 1.0f;
    float m_scaleStep = 0.0f;
    float m_startAlpha = 1.0f, m_endAlpha = 0.0f;
};
