// The button that pauses play: it freezes the game screen under it, shows the pause screen
// over it and asks the application to pause. The unpause hot spot undoes it.
#pragma once
#include "qelKind.h"
#include "qelOwned.h"
#include "qelPauseTargetInterface.h"
#include "xuiButton.h"

class qelPauseButton : public xuiButton, public qelOwned, public qelPauseTargetInterface {
public:
    static constexpr int32_t kKind = kKindPauseButton;

    qelPauseButton() : xuiButton(kKindPauseButton) {}

    bool isKindOf(int32_t kind) const override;
    // The hand over an enabled button.
    bool updateCursor(xuiCursor *cursor) override;
    void click() override;

    xuiNode *overlay() const override { return m_overlay; }
    void setOverlay(xuiNode *node) { m_overlay = node; }
    xuiNode *underlay() const { return m_underlay; }
    void setUnderlay(xuiNode *node) override { m_underlay = node; }

private:
    xuiNode *m_underlay = nullptr;  // not owned
    xuiNode *m_overlay = nullptr;   // not owned
};
