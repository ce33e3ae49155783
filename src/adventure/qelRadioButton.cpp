/*
 * Keeps one choice selected by polling instead of reacting to clicks: each update reads the ticks
 * of the child boxes, lets nextSelection decide and corrects the previous box and its indicator.
 */
#include "qelRadioButton.h"

#include "xuiCheckbox.h"

bool qelRadioButton::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindRadioButton, kKindContainer, kKindControl});
}

void qelRadioButton::update(float) {
    std::vector<bool> ticked(static_cast<size_t>(childCount()));
    bool anyTicked = false;
    for (int i = 0; i < childCount(); ++i) {
        const xuiCheckbox *box = choice(i);
        // A child that is not a checkbox still takes an entry, so positions in the list match
        // child indices.
        ticked[size_t(i)] = box && box->state() == xuiCheckbox::kOn;
        anyTicked = anyTicked || ticked[size_t(i)];
    }
    const int32_t next = nextSelection(ticked, m_selected);
    if (anyTicked && next == m_selected) return;
    // Another box was ticked: the selection moves; none is ticked: the selection is ticked again.
    const int32_t old = m_selected;
    // With 0 selected and children 0 and 2 ticked, next is 2 and box 0 is cleared; with none
    // ticked, next stays 0 and box 0 is ticked again.
    if (xuiCheckbox *box = choice(old)) box->setState(anyTicked ? xuiCheckbox::kOff : xuiCheckbox::kOn);
    checkIndicator(old, !anyTicked);
    m_selected = next;
}

void qelRadioButton::setIndicator(int index, xuiCheckbox *indicator) {
    if (index >= 0 && index < kChoiceCount) m_indicators[index] = indicator;
}

xuiCheckbox *qelRadioButton::indicator(int index) const {
    return index >= 0 && index < kChoiceCount ? m_indicators[index] : nullptr;
}

void qelRadioButton::checkIndicator(int index, bool ticked) {
    if (xuiCheckbox *box = indicator(index)) box->setState(ticked ? xuiCheckbox::kOn : xuiCheckbox::kOff);
}

// The lowest index wins: with 0 selected and 1 and 2 ticked, 1 is chosen now and 2 on the
// following update.
int32_t qelRadioButton::nextSelection(const std::vector<bool> &ticked, int32_t selected) {
    for (size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i] && int32_t(i) != selected) return int32_t(i);
    return selected;
}

xuiCheckbox *qelRadioButton::choice(int index) const {
    // A child that is not a checkbox is no choice.
    return xuiCast<xuiCheckbox>(childAt(index));
}
