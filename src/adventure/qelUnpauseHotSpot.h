// The click area of the pause screen: a left press inside it brings the frozen game screen
// back, hides the pause screen and asks the application to resume.
#pragma once
#include "qelKind.h"
#include "qelOwned.h"
#include "qelPauseTargetInterface.h"
#include "xuiControl.h"

class qelUnpauseHotSpot : public xuiControl, public qelOwned, public qelPauseTargetInterface {
public:
    static constexpr int32_t kKind = kKindUnpauseHotSpot;

    qelUnpauseHotSpot() : xuiControl(kKindUnpauseHotSpot) {}

    bool isKindOf(int32_t kind) const override;
    // Consumes the left press inside the hot spot; leaves every other event alone.
    bool handleEvent(const xuiEvent &event) override;

    void setUnderlay(xuiNode *node) override { m_underlay = node; }
    xuiNode *underlay() const { return m_underlay; }
    void setOverlay(xuiNode *node) { m_overlay = node; }
    xuiNode *overlay() const override { return m_overlay; }

private:
    xuiNode *m_underlay = nullptr;  // not owned
    xuiNode *m_overlay = nullptr;   // not owned
};
