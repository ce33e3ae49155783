// The map's scene button, the one the element "scenebutton" makes. Its pictures and labels sit
// in a label group container beside it: in story mode children 0 to 2 are the pictures of the
// normal, hover and pushed states, child 3 the count label and child 4 a container holding the
// caption label and a second caption label for captions too wide for the first; in free play
// child 0 is the count label. An optional looping animation plays on enabled story buttons.
// Only the hot spot rectangle reacts to the mouse, and the button runs its own fade-in.
#pragma once
#include <string>

#include "qelSceneButton.h"

class xuiContainer;
class xuiImage;

class qelQuenthiraSceneButton : public qelSceneButton {
public:
    // Label group children by position.
    static constexpr int kCountChild = 3;
    static constexpr int kCaptionChild = 4;
    // Where the caption container moves while the button is pushed.
    static constexpr int32_t kPushedOffset = 2;

    // The fade, the look of a new state, then the pending click.
    void update(float dt) override;
    // The press, hover and release of the engine's button, on the hot spot.
    bool reactsAt(int32_t x, int32_t y) const override;
    // The hand over a button that is enabled and not transparent.
    bool updateCursor(xuiCursor *cursor) override;

    void setLabelsShown(bool shown) override;
    void arrangeLabels(bool enabled, bool unlimited) override;
    void setAlpha(float alpha) override;
    void fadeIn(float seconds, float value) override;

    void setLabelGroup(xuiContainer *group) { m_labelGroup = group; }
    xuiContainer *labelGroup() const { return m_labelGroup; }
    void setAnimation(xuiImage *image) { m_animation = image; }
    xuiImage *animation() const { return m_animation; }
    void setHotspot(int32_t x, int32_t y, int32_t w, int32_t h) { m_hotspot = {x, y, w, h}; }
    const xuiRect &hotspot() const { return m_hotspot; }
    void setSceneName(std::u16string name) { m_sceneName = std::move(name); }
    const std::u16string &sceneName() const { return m_sceneName; }
    bool unlimited() const { return m_unlimited; }

    // The alpha one frame of a fade moves to, from the current alpha, eased out, within 0 to 1.
    static float fadeStep(float alpha, float target, float progress);

private:
    void stepFade(float dt);
    void showStateLook();
    // Whether the caption's text is at least as wide as the caption label, in the label's font.
    bool captionTooWide(const xuiLabel *caption) const;

    xuiContainer *m_labelGroup = nullptr;  // not owned
    xuiImage *m_animation = nullptr;       // not owned
    xuiRect m_hotspot;
    bool m_unlimited = false;
    std::u16string m_sceneName;
};
