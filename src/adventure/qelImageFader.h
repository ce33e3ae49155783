// The mouse-over highlight of a menu area. An invisible control that watches the pointer over
// a hot spot, a circle or a rectangle placed relative to an image, and moves that image's alpha
// towards one value while the pointer is inside and another while it is outside, a fixed step
// per frame. A label, when given, fades in over 0.4 s as the pointer enters and out as it
// leaves, so that an area can name itself. The main menu has one per area.
//
// The decisions (is the pointer inside, where does the alpha go next) are the plain functions
// at the end, so they are tested without a window; the control keeps the state and applies it.
#pragma once
#include "qelKind.h"
#include "xuiControl.h"

class xuiImage;
class xuiLabel;

class qelImageFader : public xuiControl {
public:
    static constexpr int32_t kKind = kKindImageFader;
    static constexpr int32_t kShapeCircle = 0;
    static constexpr int32_t kShapeRect = 1;
    // How long the label takes to fade in or out.
    static constexpr float kLabelFadeTime = 0.4f;

    qelImageFader() : xuiControl(kKindImageFader) {}

    bool isKindOf(int32_t kind) const override;
    // One alpha step towards the target (per frame; the frame time is not used), then the
    // image takes the alpha. Does nothing without an image.
    void update(float dt) override;
    // Looks at pointer motion only and never consumes an event.
    bool handleEvent(const xuiEvent &event) override;

    void setImage(xuiImage *image) { m_image = image; }
    xuiImage *image() const { return m_image; }
    void setShape(int32_t shape) { m_shape = shape; }
    int32_t shape() const { return m_shape; }
    // Relative to the image's position.
    void setHotSpotRect(const xuiRect &rect) { m_hotSpot = rect; }
    const xuiRect &hotSpotRect() const { return m_hotSpot; }
    void setCentre(xuiPoint centre) { m_centre = centre; }
    xuiPoint centre() const { return m_centre; }
    void setRadius(float radius) { m_radius = radius; }
    float radius() const { return m_radius; }
    void setHotSpotAlpha(float alpha) { m_hotSpotAlpha = alpha; }
    float hotSpotAlpha() const { return m_hotSpotAlpha; }
    void setOuterAlpha(float alpha) { m_outerAlpha = alpha; }
    float outerAlpha() const { return m_outerAlpha; }
    // Alpha change per frame; 0 or less jumps to the target at once.
    void setSpeed(float speed) { m_speed = speed; }
    float speed() const { return m_speed; }
    void setLabel(xuiLabel *label) { m_label = label; }
    xuiLabel *label() const { return m_label; }

    float currentAlpha() const { return m_currentAlpha; }
    float targetAlpha() const { return m_targetAlpha; }
    bool pointerInside() const { return m_inside; }

    // Whether the pointer lies in the hot spot, all in the parent's space with `origin` the
    // image's position: the rectangle is half-open, the circle excludes its rim.
    static bool insideRect(xuiPoint pointer, xuiPoint origin, const xuiRect &hotSpot);
    static bool insideCircle(xuiPoint pointer, xuiPoint origin, xuiPoint centre, float radius);
    // The alpha one frame later: `speed` closer to the target and never past it, or the
    // target itself when the speed is 0 or less.
    static float stepAlpha(float current, float target, float speed);

private:
    bool containsPointer(xuiPoint pointer) const;
    // The label fades in (the pointer entered) or out (it left).
    void fadeLabel(bool in);

    xuiImage *m_image = nullptr;  // not owned
    int32_t m_shape = kShapeCircle;
    xuiRect m_hotSpot;
    xuiPoint m_centre;
    float m_radius = 0.0f;
    float m_outerAlpha = 0.0f;
    float m_hotSpotAlpha = 0.0f;
    float m_speed = 0.0f;
    float m_currentAlpha = 0.0f;
    float m_targetAlpha = 0.0f;
    xuiLabel *m_label = nullptr;  // not owned
    bool m_inside = false;
    float m_labelAlpha = 1.0f;
};
