// The flag changes by which the game's buttons and dialogs show, hide and freeze the panels
// they switch between: shown is update, render and events; hidden clears all three; frozen
// clears update and events and stays drawn. A control is redrawn when it is shown or hidden
// (xuiControl::flagsChanged). Opening a panel also gives its buttons the look the resting
// pointer calls for at once.
#pragma once
#include "xuiNode.h"
#include "xuiPoint.h"
#include "xuiRect.h"

namespace qelPanelSwitch {

constexpr int32_t kUnfrozen = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;

// Sets or clears the bits of a node (none: nothing).
void setFlags(xuiNode *node, int32_t bits, bool on);
inline void show(xuiNode *node) { setFlags(node, xuiNode::kNodeFlagsUpdateRenderEvents, true); }
inline void hide(xuiNode *node) { setFlags(node, xuiNode::kNodeFlagsUpdateRenderEvents, false); }
inline void freeze(xuiNode *node) { setFlags(node, kUnfrozen, false); }

// Whether a pointer in the screen's space lies on a button of a panel at `panelOrigin`, the
// button's rectangle edges included.
bool onButton(xuiPoint pointer, xuiPoint panelOrigin, const xuiRect &button);
// Each button child of a container panel (none, or not a container: nothing) gets the hover
// state when the pointer lies on it and the normal state otherwise; disabled buttons are
// skipped unless `disabledToo`.
void hoverButtons(xuiNode *panel, bool disabledToo);

}  // namespace qelPanelSwitch
