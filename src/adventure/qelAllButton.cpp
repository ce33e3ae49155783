/*
 * A click works in a fixed order: the panel underneath is frozen or hidden, the overlays are
 * shown, and the value goes to the owner last, so the dispatch runs with the panels already
 * switched. Each update advances the button's own fade before the base class update.
 */
#include "qelAllButton.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelHandCursor.h"
#include "qelPanelSwitch.h"

bool qelAllButton::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindAllButton, kKindButton, kKindControl});
}

void qelAllButton::update(float dt) {
    stepFade(dt);
    xuiButton::update(dt);
}

bool qelAllButton::updateCursor(xuiCursor *cursor) { return qelHandCursor(cursor, state() != kDisabled); }

void qelAllButton::click() {
    if (keepsUnderlayDrawn(m_value))
        qelPanelSwitch::freeze(m_underlay);
    else
        qelPanelSwitch::hide(m_underlay);
    qelPanelSwitch::show(m_overlay);
    qelPanelSwitch::hoverButtons(m_overlay, true);
    qelPanelSwitch::show(m_secondOverlay);
    // A button without a value only switches panels.
    if (owner() && !m_value.empty()) owner()->buttonClicked(m_value);
}

void qelAllButton::centreInParent() {
    xuiControl *parentControl = xuiCast<xuiControl>(parent());
    if (!parentControl) return;
    // Only the parent's width counts, not its position: a parent 800 wide and a button 101 wide
    // give 400 - 50 = 350.
    const xuiRect own = rect();
    // setRect redraws the old and the new place and tells the parent.
    setRect(parentControl->rect().w / 2 - own.w / 2, own.y, own.w, own.h, true);
}

bool qelAllButton::keepsUnderlayDrawn(const std::u16string &value) {
    return value == u"optionsBtn" || value == u"instructionsBtn" || value == u"viewHighScoresBtn";
}

float qelAllButton::fadeAlpha(float from, float target, float progress) {
    return std::clamp(from + (target - from) * progress, 0.0f, 1.0f);
}

void qelAllButton::stepFade(float dt) {
    if (!m_fade.step(dt)) return;
    float alpha;
    // The finished fade takes the target itself rather than an interpolated value.
    if (m_fade.done()) {
        alpha = m_fade.target();
        m_fade.stop();
    } else {
        alpha = fadeAlpha(m_fadeStart, m_fade.target(), m_fade.progress());
    }
    setCaptionAlpha(alpha);
    setAlpha(alpha);
}
