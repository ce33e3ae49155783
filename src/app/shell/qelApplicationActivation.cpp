// The running game under a dialog: its document stops taking input and animating while a
// dialog covers it, and comes back when the dialog closes.
#include "qelApplication.h"
#include "qelScreens.h"
#include "xuiNode.h"

void qelApplication::setGameActive(bool active) {
    // The device panel's buttons for the mode come with the panel.
    if (m_playMode == kModeMissionSummary || m_playMode == 12 || m_playMode == kModeMatchOne) return;
    if (xuiNode *game = modeDocument(m_playMode))
        game->setFlag(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents, active);
}

// The map's scene buttons, the scene's items and the paused games come with those games.
void qelApplication::coverGame(bool) {}

void qelApplication::updateSolveButton() {}

void qelApplication::setScorePopupsHidden(bool, bool) {}
