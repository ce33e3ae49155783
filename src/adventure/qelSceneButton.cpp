/*
 * Holds what a map button needs whatever its look: the scene id passed on by a click, the count
 * written into its labels, and the choice of label slot for a button state. The label pointers are
 * borrowed and any slot may be empty.
 */
#include "qelSceneButton.h"

#include "qelApplication.h"
#include "qelDataFormat.h"
#include "qelPanelSwitch.h"
#include "qelSlots.h"
#include "xuiLabel.h"

bool qelSceneButton::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindSceneButton, kKindButton, kKindControl});
}

void qelSceneButton::click() {
    if (owner()) owner()->enterScene(m_sceneId);
}

// Only labels attached at this moment get the text; one attached later has to wait for the next
// call.
void qelSceneButton::setCount(int32_t count) {
    m_count = count;
    const std::u16string text = qelDataFormat(u"%d", {count}, kCountLength);
    for (xuiLabel *label : m_countLabels) {
        if (!label) continue;
        label->setCaption(text);
        label->invalidate();
    }
}

void qelSceneButton::setLocked(bool locked) {
    if (locked) setState(kDisabled);
}

void qelSceneButton::fadeIn(float seconds, float value) {
    // This call is virtual, so the map's button turns its pictures and labels transparent along
    // with itself.
    setAlpha(0.0f);
    fadeTo(1.0f, seconds, 0.0f);
    m_fadeValue = value;
}

void qelSceneButton::showState(State state) {
    // A state without a slot gives -1, which matches none, so all the labels are hidden.
    const int shown = slotOfState(state);
    for (int slot = 0; slot < kLabelSlots; ++slot) {
        qelPanelSwitch::setFlags(m_countLabels[slot], xuiNode::kNodeFlagsUpdateRender, slot == shown);
        qelPanelSwitch::setFlags(m_stateLabels[slot], xuiNode::kNodeFlagsUpdateRender, slot == shown);
    }
}

void qelSceneButton::setCountLabel(int slot, xuiLabel *label) { qelStoreSlot(m_countLabels, slot, label); }

xuiLabel *qelSceneButton::countLabel(int slot) const { return qelSlotAt(m_countLabels, slot); }

void qelSceneButton::setStateLabel(int slot, xuiNode *node) { qelStoreSlot(m_stateLabels, slot, node); }

xuiNode *qelSceneButton::stateLabel(int slot) const { return qelSlotAt(m_stateLabels, slot); }

// Slot 2 of both arrays and the second caption keep their pointers.
void qelSceneButton::clearLabelReferences() {
    m_countLabels[0] = m_countLabels[1] = nullptr;
    m_stateLabels[0] = m_stateLabels[1] = nullptr;
}

int qelSceneButton::slotOfState(State state) {
    switch (state) {
        case kNormal:
        case kDisabled:
            return 0;
        case kHover:
            return 1;
        case kPushed:
        case kPushedOutside:
            return 2;
        default:
            return -1;
    }
}

void qelSetSceneButtonEnabled(bool enabled, qelSceneButton *button, bool unlimited) {
    if (!button) return;
    // The state is set first because arrangeLabels chooses the picture by it; in the other order
    // it would choose by the old state.
    button->setState(enabled ? xuiButton::kNormal : xuiButton::kDisabled);
    qelPanelSwitch::setFlags(button, xuiNode::kNodeFlagsUpdateRenderEvents, enabled);
    button->arrangeLabels(enabled, unlimited);
    button->invalidate();
}
