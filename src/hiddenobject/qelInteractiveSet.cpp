/*
 * Pulses the name of a list entry while its item is held and chooses which of its pictures are
 * drawn. setItemHeld() starts and stops the pulse through the entry's state, and update() runs it
 * only in that state.
 */
#include "qelInteractiveSet.h"

#include <algorithm>

#include "qelInteractiveEndItem.h"
#include "qelInteractiveStartItem.h"

namespace {

constexpr float kPulseLow = 0.5f;

}  // namespace

void qelInteractiveSet::update(float dt) {
    qelEyeSpySet::update(dt);
    if (state() == kItemHeld) pulse(dt);
}

void qelInteractiveSet::pulse(float dt) {
    m_pulseClock.step(dt);
    const float t = m_pulseClock.progress(kPulseDuration);
    setAlpha(std::clamp(m_pulseStart + (m_pulseTarget - m_pulseStart) * t, kPulseLow, 1.0f));
    if (m_pulseClock.elapsed() >= kPulseDuration) {
        m_pulseClock.restart();
        m_pulseStart = alpha();
        // The clamp ends each half-second leg at exactly 0.5 or 1.0, so this equality test can
        // pick the opposite end.
        m_pulseTarget = alpha() == 1.0f ? kPulseLow : 1.0f;
    }
    invalidate();
}

void qelInteractiveSet::setItemHeld(bool held) {
    // Only the resting state may turn into the held one, so a repeated call does not restart the
    // pulse.
    if (held && state() == kAppearDelayed) {
        setState(kItemHeld);
        m_pulseClock.restart();
        m_pulseTarget = kPulseLow;
        m_pulseStart = 1.0f;
    } else if (!held && state() == kItemHeld) {
        setAlpha(1.0f);
        setState(kAppearDelayed);
        invalidate();
    }
}

bool qelInteractiveSet::stepFound(size_t index) const {
    const qelEyeSpyImage *image = imageAt(index);
    return image && image->found();
}

void qelInteractiveSet::showImages(bool skipDone) {
    if (!m_multiStep || images().size() != 2) {
        qelEyeSpySet::showImages(skipDone);
        return;
    }
    qelEyeSpyImage *first = images()[0], *second = images()[1];
    first->setFlag(kNodeFlagUpdate | kNodeFlagRender, !(skipDone && first->done()));
    // With skipDone, finishing the first step hides it and shows the second, which stays drawn
    // when it is done too. Without skipDone the first shows alone.
    second->setFlag(kNodeFlagUpdate | kNodeFlagRender, skipDone && (first->done() || second->done()));
    invalidate();
}

void qelInteractiveSet::showAsUsed() {
    for (qelEyeSpyImage *image : images()) image->setFlag(kNodeFlagUpdate | kNodeFlagRender, false);
    for (qelEyeSpyImage *image : images())
        if (auto *item = dynamic_cast<qelInteractiveStartItem *>(image))
            if (qelInteractiveEndItem *end = item->usedEndItem()) end->showUsedLook();
}
