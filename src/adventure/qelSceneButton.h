// A place on the adventure map that leads to one hidden-object scene: it shows how many objects
// are still to find there, a caption and state pictures; the map enables, locks (disables) or
// hides it and fades it in when it reveals a page; a click hands the scene id to the
// application, which starts that scene's level. The map's own button is the subclass
// qelQuenthiraSceneButton; this base keeps the count, the labels by state and the click.
#pragma once
#include <string>

#include "qelKind.h"
#include "qelOwned.h"
#include "xuiButton.h"

class xuiLabel;

class qelSceneButton : public xuiButton, public qelOwned {
public:
    static constexpr int32_t kKind = kKindSceneButton;
    static constexpr int32_t kDefaultCount = 10;
    // Three label slots each: shown in the button states {0, 4}, {1} and {2, 3}.
    static constexpr int kLabelSlots = 3;
    // The count's text is cut to this many characters.
    static constexpr size_t kCountLength = 7;
    // The look applied last, before any.
    static constexpr State kNoStateShown = State{6};

    qelSceneButton() : xuiButton(kKindSceneButton) {}

    bool isKindOf(int32_t kind) const override;
    // Hands the scene id to the application.
    void click() override;

    bool hasSceneId(const std::u16string &id) const { return m_sceneId == id; }
    // Stores the count and writes it into every count label.
    virtual void setCount(int32_t count);
    virtual void setLabelsShown(bool) {}
    virtual void arrangeLabels(bool, bool) {}
    // Locked: disabled. Unlocking never enables the button.
    virtual void setLocked(bool locked);
    // The alpha of the button's textures (and, in the map's button, of its pictures and labels).
    virtual void setAlpha(float alpha) { xuiButton::setAlpha(alpha); }
    // From transparent to opaque over the seconds; `value` is kept.
    virtual void fadeIn(float seconds, float value);
    // The count and state labels of the state's slot shown, the others hidden.
    virtual void showState(State state);

    void setSceneId(std::u16string id) { m_sceneId = std::move(id); }
    const std::u16string &sceneId() const { return m_sceneId; }
    int32_t count() const { return m_count; }
    float fadeValue() const { return m_fadeValue; }

    void setCountLabel(int slot, xuiLabel *label);
    xuiLabel *countLabel(int slot) const;
    void setStateLabel(int slot, xuiNode *node);
    xuiNode *stateLabel(int slot) const;
    void setSecondCaptionLabel(xuiLabel *label) { m_secondCaption = label; }
    xuiLabel *secondCaptionLabel() const { return m_secondCaption; }
    // The map's page rebuild drops the references to the first two count labels, the caption
    // label and the state-1 picture.
    void clearLabelReferences();

    // The label slot of a button state: 0 for {0, 4}, 1 for {1}, 2 for {2, 3}; -1 otherwise.
    static int slotOfState(State state);

protected:
    State m_lastStateShown = kNoStateShown;

private:
    xuiLabel *m_countLabels[kLabelSlots] = {};  // not owned
    xuiNode *m_stateLabels[kLabelSlots] = {};   // not owned
    xuiLabel *m_secondCaption = nullptr;        // not owned
    std::u16string m_sceneId;
    int32_t m_count = kDefaultCount;
    float m_fadeValue = 0.0f;
};

// The map's switch of one button: enabled is the normal state with update, render and events;
// disabled is the disabled state with none of them; then the labels are arranged for the mode.
void qelSetSceneButtonEnabled(bool enabled, qelSceneButton *button, bool unlimited);
