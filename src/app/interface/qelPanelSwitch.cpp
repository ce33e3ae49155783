/*
 * Switches node flag bits and gives a panel's buttons their hover or normal state from the mouse
 * position, which hoverButtons reads once and passes to onButton for each button it considers.
 */
#include "qelPanelSwitch.h"

#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiCursor.h"

namespace qelPanelSwitch {

void setFlags(xuiNode *node, int32_t bits, bool on) {
    if (!node) return;
    node->setFlag(bits, on);
}

bool onButton(xuiPoint pointer, xuiPoint panelOrigin, const xuiRect &button) {
    // Button rectangles are relative to the panel. With the panel at x 100, a button at x 20 of
    // width 50 is hit from 120 through 170.
    const int64_t left = int64_t(panelOrigin.x) + button.x, top = int64_t(panelOrigin.y) + button.y;
    return pointer.x >= left && pointer.x <= left + button.w && pointer.y >= top && pointer.y <= top + button.h;
}

void hoverButtons(xuiNode *panel, bool disabledToo) {
    xuiContainer *container = xuiCast<xuiContainer>(panel);
    if (!container) return;
    const xuiPoint pointer = xuiGetMousePosition();
    const xuiPoint origin(container->rect().x, container->rect().y);
    for (xuiControl *child : container->children()) {
        xuiButton *button = xuiCast<xuiButton>(child);
        if (!button || (!disabledToo && button->state() == xuiButton::kDisabled)) continue;
        button->setState(onButton(pointer, origin, button->rect()) ? xuiButton::kHover : xuiButton::kNormal);
    }
}

}  // namespace qelPanelSwitch
