// The game's general button. A click hides or freezes the panel under it, shows one or two
// panels and hands its value to the application's button dispatch, which knows what each
// value does. It also runs its own alpha fade, so that a button can appear gradually.
#pragma once
#include <string>

#include "qelKind.h"
#include "qelOwned.h"
#include "xuiButton.h"

class qelAllButton : public xuiButton, public qelOwned {
public:
    static constexpr int32_t kKind = kKindAllButton;

    qelAllButton() : xuiButton(kKindAllButton) {}

    bool isKindOf(int32_t kind) const override;
    // The alpha fade, then the pending click.
    void update(float dt) override;
    // The hand over an enabled button.
    bool updateCursor(xuiCursor *cursor) override;
    void click() override;

    // Centres the button horizontally in its parent control.
    void centreInParent();

    void setUnderlay(xuiNode *node) { m_underlay = node; }
    xuiNode *underlay() const { return m_underlay; }
    void setOverlay(xuiNode *node) { m_overlay = node; }
    xuiNode *overlay() const { return m_overlay; }
    void setSecondOverlay(xuiNode *node) { m_secondOverlay = node; }
    xuiNode *secondOverlay() const { return m_secondOverlay; }
    void setValue(std::u16string value) { m_value = std::move(value); }
    const std::u16string &value() const { return m_value; }

    // Whether a click with this value leaves the panel underneath drawn (frozen) rather than
    // hiding it: the options, instructions and high scores open over the screen they leave.
    static bool keepsUnderlayDrawn(const std::u16string &value);
    // The alpha of a fade from `from` at `progress` (0 to 1) of the way to `target`.
    static float fadeAlpha(float from, float target, float progress);

private:
    void stepFade(float dt);

    xuiNode *m_underlay = nullptr;       // not owned
    xuiNode *m_overlay = nullptr;        // not owned
    xuiNode *m_secondOverlay = nullptr;  // not owned
    std::u16string m_value;
};
