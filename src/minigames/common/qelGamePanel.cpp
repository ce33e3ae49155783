/*
 * Reaches the device panel through the application and switches its clock node and play buttons.
 * The clock functions share clockNode, which gives null when a link on the way is absent, so the
 * callers need no checks of their own.
 */
#include "qelGamePanel.h"

#include "qelApplication.h"
#include "qelClockInterface.h"
#include "qelPdaInterface.h"
#include "xuiNode.h"

namespace {

constexpr int32_t kRunning = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;

xuiNode *clockNode(qelApplication *app) {
    qelPdaInterface *panel = app ? app->devicePanel() : nullptr;
    // The clock comes as an interface; one that is not also a node gives null.
    return panel ? dynamic_cast<xuiNode *>(panel->clock()) : nullptr;
}

}  // namespace

namespace qelGamePanel {

void stopClock(qelApplication *app) {
    xuiNode *clock = clockNode(app);
    if (clock && clock->hasFlags(kRunning)) clock->setFlag(kRunning, false);
}

void startClock(qelApplication *app) {
    if (xuiNode *clock = clockNode(app)) clock->setFlag(kRunning, true);
}

void disablePlayButtons(qelApplication *app) {
    qelPdaInterface *panel = app ? app->devicePanel() : nullptr;
    // Without a profile the buttons keep their state.
    if (!panel || !app->profile()) return;
    for (int32_t button : {qelPdaInterface::kSkipButton, qelPdaInterface::kHintButton, qelPdaInterface::kShuffleButton})
        panel->setButtonEnabled(button, false);
}

}  // namespace qelGamePanel
