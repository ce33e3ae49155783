/*
 * Switches a dialog's frame, overlay and underlay together on opening and closing, and plays the
 * matching sound. activate() and deactivate() switch without a countdown, while open() also starts
 * the clock that update() checks against the display time.
 */
#include "qelLeaveDialog.h"

#include "qelApplication.h"
#include "qelDialogImage.h"
#include "qelPanelSwitch.h"
#include "xuiFrame.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace {

void play(xuiSFX *sound) {
    if (sound) sound->play();
}

}  // namespace

bool qelLeaveDialog::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindDialog, kKindSecondContainer, kKindControl});
}

void qelLeaveDialog::update(float dt) {
    if (!m_timing) return;
    m_phaseClock.step(dt);
    if (m_phaseClock.elapsed() < m_displayTime) return;
    // Cleared before closing, so one opening runs out only once.
    m_timing = false;
    // Without an owner, or when the owner does not close it, the dialog closes itself.
    if (!owner() || !owner()->closeInPlace(this)) closed();
}

void qelLeaveDialog::opened() {
    if (m_frame) m_frame->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    qelPanelSwitch::freeze(m_underlay);
    qelPanelSwitch::show(m_overlay);
    qelPanelSwitch::hoverButtons(m_overlay, false);
    play(m_sounds[kOpenSound]);
    m_state = kOpen;
}

void qelLeaveDialog::closed() {
    if (m_frame) m_frame->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    qelPanelSwitch::show(m_underlay);
    if (m_overlay) qelPanelSwitch::hoverButtons(m_underlay, false);
    qelPanelSwitch::hide(m_overlay);
    play(m_sounds[kCloseSound]);
    // Ends the per-frame updates that open() turned on for the countdown.
    setFlag(kNodeFlagUpdate, false);
    m_state = kClosed;
}

void qelLeaveDialog::open() {
    m_phaseClock.restart();
    m_timing = true;
    opened();
    // The countdown depends on this flag, as closed() cleared it at the last closing.
    setFlag(kNodeFlagUpdate, true);
}

void qelLeaveDialog::prepareToOpen() {
    if (!m_overlay) return;
    for (xuiNode *node : xuiNodeSearchTraversal::findAll(m_overlay, qelDialogImage::kKind))
        if (auto *frame = xuiCast<qelDialogImage>(node)) frame->prepare();
}

xuiSFX *qelLeaveDialog::sound(int index) const { return index >= 0 && index < kSoundCount ? m_sounds[index] : nullptr; }

void qelLeaveDialog::setSound(int index, xuiSFX *sound) {
    if (index >= 0 && index < kSoundCount) m_sounds[index] = sound;
}
