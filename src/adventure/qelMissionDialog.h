// An invisible click area laid over a mission panel: the one that opens a mission on the map
// ("startmissiondlg") and the one that ends the game ("endmissiondlg"). A left press anywhere on
// it wakes the underlay, puts the overlay to sleep and asks the application to close the mission
// panel, which goes on to the map's introduction or, after the last mission, the main menu.
#pragma once
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiControl.h"

class qelMissionDialog : public xuiControl, public qelOwned {
public:
    static constexpr int32_t kKind = kKindMissionDialog;

    qelMissionDialog() : xuiControl(kKindMissionDialog) {}

    bool isKindOf(int32_t kind) const override;
    bool handleEvent(const xuiEvent &event) override;

    void setUnderlay(xuiNode *node) { m_underlay = node; }
    xuiNode *underlay() const { return m_underlay; }
    void setOverlay(xuiNode *node) { m_overlay = node; }
    xuiNode *overlay() const { return m_overlay; }

private:
    xuiNode *m_underlay = nullptr;  // not owned
    xuiNode *m_overlay = nullptr;   // not owned
};
