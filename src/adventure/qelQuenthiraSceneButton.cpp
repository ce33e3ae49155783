/*
 * Styles a map button whose pictures, count and captions live in a separate container, so hiding,
 * fading or restyling it means reaching into that container too. arrangeLabels records the mode
 * and wires the container's children into the base class's label slots. From then on update steps
 * the fade, restyles the pictures when the button state has changed and hands over to the engine's
 * button.
 */
#include "qelQuenthiraSceneButton.h"

#include <algorithm>

#include "qelHandCursor.h"
#include "qelPanelSwitch.h"
#include "xuiContainer.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// A null group or an index past the end gives null, so callers can probe a group that has fewer
// children. The index must not be negative.
xuiControl *childOf(const xuiContainer *group, int index) {
    return group && index < group->childCount() ? group->childAt(index) : nullptr;
}

}  // namespace

void qelQuenthiraSceneButton::update(float dt) {
    stepFade(dt);
    // The remembered state starts at kNoStateShown, so the first frame styles the button too.
    if (state() != m_lastStateShown) showStateLook();
    xuiButton::update(dt);
}

void qelQuenthiraSceneButton::stepFade(float dt) {
    if (!m_fade.running()) return;
    m_fade.step(dt);
    float next = fadeStep(alpha(), m_fade.target(), m_fade.progress());
    // The last step stores the target itself, so rounding cannot leave the alpha slightly off;
    // updateCursor compares it with exactly 0.
    if (m_fade.done()) {
        next = m_fade.target();
        m_fade.stop();
    }
    setAlpha(next);
    invalidate();
}

float qelQuenthiraSceneButton::fadeStep(float alpha, float target, float progress) {
    // Each step covers a fraction of the distance still left: from 0 towards 1, progress 0.5 gives
    // 0.5, and progress 0.75 then gives 0.5 + 0.5 * 0.75 = 0.875.
    return std::clamp(alpha + (target - alpha) * progress, 0.0f, 1.0f);
}

void qelQuenthiraSceneButton::showStateLook() {
    for (int i = 0; i < 3; ++i) {
        // In free play the test fails for every index, so any image among the first three children
        // is hidden.
        if (xuiImage *picture = xuiCast<xuiImage>(childOf(m_labelGroup, i)))
            qelPanelSwitch::setFlags(picture, xuiNode::kNodeFlagsUpdateRender, !m_unlimited && slotOf(state()) == i);
    }
    if (xuiContainer *caption = xuiCast<xuiContainer>(childOf(m_labelGroup, kCaptionChild))) {
        const int32_t offset = state() == kPushed ? kPushedOffset : 0;
        caption->setPosition(offset, offset);
    }
    m_lastStateShown = state();
}

bool qelQuenthiraSceneButton::reactsAt(int32_t x, int32_t y) const {
    // A button with a hit mask keeps the engine's test.
    if (textureAt(kMaskSlot)) return containsPoint(x, y);
    return x >= m_hotspot.x && int64_t(x) < m_hotspot.right() && y >= m_hotspot.y && int64_t(y) < m_hotspot.bottom();
}

bool qelQuenthiraSceneButton::updateCursor(xuiCursor *cursor) {
    return qelHandCursor(cursor, state() != kDisabled && alpha() != 0.0f);
}

// Passing true does not bring the group back; arrangeLabels does that. Either way the labels
// return to the normal state's slot.
void qelQuenthiraSceneButton::setLabelsShown(bool shown) {
    if (!shown) {
        qelPanelSwitch::setFlags(m_labelGroup, xuiNode::kNodeFlagsUpdateRender, false);
        qelPanelSwitch::setFlags(m_animation, xuiNode::kNodeFlagsUpdateRender, false);
    }
    showState(kNormal);
}

// Reads the button state to choose the picture, so the state must be set before the call, as
// qelSetSceneButtonEnabled does. Without a label group nothing changes, not even the stored mode.
void qelQuenthiraSceneButton::arrangeLabels(bool enabled, bool unlimited) {
    if (!m_labelGroup) return;
    m_unlimited = unlimited;
    qelPanelSwitch::setFlags(m_labelGroup, xuiNode::kNodeFlagsUpdateRender, enabled);
    qelPanelSwitch::setFlags(m_animation, xuiNode::kNodeFlagsUpdateRender, enabled && !unlimited);
    if (unlimited) {
        // Count slot 0 is bound to child 0 here and to child 3 in story mode. The early return
        // leaves the caption slots as they were.
        setCountLabel(0, xuiCast<xuiLabel>(childOf(m_labelGroup, 0)));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (xuiImage *picture = xuiCast<xuiImage>(childOf(m_labelGroup, i)))
            qelPanelSwitch::setFlags(picture, xuiNode::kNodeFlagsUpdateRender, enabled && slotOf(state()) == i);
    }
    setCountLabel(0, xuiCast<xuiLabel>(childOf(m_labelGroup, kCountChild)));
    if (m_labelGroup->childCount() > kCaptionChild) {
        const xuiContainer *captions = xuiCast<xuiContainer>(childOf(m_labelGroup, kCaptionChild));
        setStateLabel(0, xuiCast<xuiLabel>(childOf(captions, 0)));
        setSecondCaptionLabel(xuiCast<xuiLabel>(childOf(captions, 1)));
    }
    xuiLabel *caption = xuiCast<xuiLabel>(stateLabel(0));
    if (!caption) return;
    caption->setCaption(this->caption());
    // captionTooWide reads the font without a check, so a label without one must stop here.
    if (!caption->font()) return;
    const bool tooWide = captionTooWide(caption);
    qelPanelSwitch::setFlags(caption, xuiNode::kNodeFlagsUpdateRender, !tooWide);
    qelPanelSwitch::setFlags(secondCaptionLabel(), xuiNode::kNodeFlagsUpdateRender, tooWide);
}

bool qelQuenthiraSceneButton::captionTooWide(const xuiLabel *caption) const {
    int64_t width = 0;
    for (char16_t c : this->caption()) width += caption->font()->charAdvance(c, false);
    // Ten characters with an advance of 12 make 120, which is too wide for a label of 120 but fits
    // one of 121.
    return width >= caption->rect().w;
}

void qelQuenthiraSceneButton::setAlpha(float alpha) {
    if (m_labelGroup) {
        if (m_animation) m_animation->setAlpha(alpha);
        // Handles one level of children only, which is why the nested caption container gets its
        // own call below.
        const auto apply = [alpha](const xuiContainer *group) {
            if (!group) return;
            for (xuiControl *child : group->children()) {
                if (xuiImage *image = xuiCast<xuiImage>(child))
                    image->setAlpha(alpha);
                else if (xuiLabel *label = xuiCast<xuiLabel>(child))
                    label->setTextAlpha(alpha);
            }
        };
        apply(m_labelGroup);
        if (m_labelGroup->childCount() > kCaptionChild)
            apply(xuiCast<xuiContainer>(childOf(m_labelGroup, kCaptionChild)));
    }
    xuiButton::setAlpha(alpha);
}

void qelQuenthiraSceneButton::fadeIn(float seconds, float value) {
    qelSceneButton::fadeIn(seconds, value);
    if (!m_animation) return;
    m_animation->setPlayType(xuiImage::kPlayRepeat);
    m_animation->setPlayCount(-1);
}
