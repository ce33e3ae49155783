// The three-way gender choice of the new-player dialog: its children are the checkboxes of
// the choices generic, male and female, and exactly one stays ticked. Ticking another choice
// moves the selection to it; clicking the selected one leaves it ticked. Each choice may
// have an indicator checkbox elsewhere that mirrors it.
#pragma once
#include <vector>

#include "qelKind.h"
#include "qelRadioButtonInterface.h"
#include "xuiContainer.h"

class xuiCheckbox;

class qelRadioButton : public xuiContainer, public qelRadioButtonInterface {
public:
    static constexpr int32_t kKind = kKindRadioButton;
    static constexpr int kChoiceCount = 3;

    qelRadioButton() : xuiContainer(kKindRadioButton) {}

    bool isKindOf(int32_t kind) const override;
    // Settles the selection after the boxes have toggled themselves (the container's own
    // alpha fade is not run).
    void update(float dt) override;

    // index 0 to 2; others are ignored.
    void setIndicator(int index, xuiCheckbox *indicator);
    xuiCheckbox *indicator(int index) const;
    // The selected choice: the new profile's gender.
    int32_t selected() const override { return m_selected; }
    // Ticks (state 3) or unticks (state 0) an indicator.
    void checkIndicator(int index, bool ticked);

    // The choice to select next, given which children are ticked (state 3 only): the first
    // ticked one that is not the selection, else the selection itself.
    static int32_t nextSelection(const std::vector<bool> &ticked, int32_t selected);

private:
    xuiCheckbox *choice(int index) const;

    xuiCheckbox *m_indicators[kChoiceCount] = {};  // not owned
    int32_t m_selected = 0;
};
