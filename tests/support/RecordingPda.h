// A device panel that keeps each button's enabled state by position and does nothing else: for
// tests of what a game asks of the panel through its owner. Header-only.
#pragma once
#include <array>

#include "qelPdaInterface.h"

// Holds one flag per button and answers the rest of the panel's interface with nothing: null for
// the objects asked for, false for barRaised() even after raisePanel(). The buttons start enabled,
// since the constructor overrides the array's false initial values, so a test that looks for
// enabling has to clear them first. setButtonEnabled() and wasEnabled() share the array through
// at(), which throws std::out_of_range for a bad position; -1 becomes a huge size_t and throws
// too. Neither setMode() nor setRelaxedMode() touches the flags. Code that asks for the score
// keeper or the clock must cope with null here.
class RecordingPda : public qelPdaInterface {
public:
    RecordingPda() { enabled.fill(true); }

    void setProfile(qelPlayerProfile *) override {}
    qelScoreInterface *scoreKeeper() const override { return nullptr; }
    qelClockInterface *clock() const override { return nullptr; }
    xuiLabel *label(int32_t) const override { return nullptr; }
    xuiNode *page(int32_t) const override { return nullptr; }
    void setButtonEnabled(int32_t position, bool on) override { enabled.at(size_t(position)) = on; }
    bool wasEnabled(int32_t position) const override { return enabled.at(size_t(position)); }
    void setButtonVisible(int32_t, bool) override {}
    void fadeJournalButton(float) override {}
    void placePenaltyPopups() override {}
    void setRelaxedMode(bool) override {}
    void reapplyRelaxedMode() override {}
    void setClockPaused(bool) override {}
    void setItemShown(int32_t, bool) override {}
    void refreshLabel(int32_t) override {}
    void snapshotLabels() override {}
    void setMode(bool, bool, bool) override {}
    void showSpecialItemIcons(bool, bool) override {}
    void updateSpecialItemIcons(const std::u16string &, int32_t, bool) override {}
    xuiNode *findSpecialItem1Icon() override { return nullptr; }
    xuiNode *findSpecialItem2Icon() override { return nullptr; }
    void showPage(int32_t) override {}
    void openPage(int32_t) override {}
    void showModePage() override {}
    void showUnlimitedMapPage(const std::u16string &) override {}
    void lowerPanel(float, int32_t) override {}
    void raisePanel(int32_t, float) override {}
    bool barRaised() const override { return false; }
    xuiControl *bar(int32_t) const override { return nullptr; }

    // Whether any of the nine buttons is enabled.
    bool anyEnabled() const {
        for (bool on : enabled)
            if (on) return true;
        return false;
    }

    std::array<bool, kButtonCount> enabled{};
};
