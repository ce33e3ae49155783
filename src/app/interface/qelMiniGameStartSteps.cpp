/*
 * Steps that set up the device panel and the goal labels when a game starts, each choosing by the
 * profile's unlimited flag. Without a profile the run counts as not unlimited.
 */
#include "qelMiniGameStartSteps.h"

#include "qelApplication.h"
#include "qelKind.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "xuiNode.h"

namespace {

using P = qelPdaInterface;

}  // namespace

void qelShowObjectsLeft(qelApplication &app, xuiNode *, qelPdaInterface &pda) {
    pda.setMode(false, true, app.profile() && app.profile()->unlimited);
    pda.setItemShown(P::kItemsData, true);
    pda.setItemShown(P::kItemsLeftLabel, true);
    pda.refreshLabel(P::kAllLabels);
}

// One of the two labels is drawn and the other hidden: the mission label in an ordinary run, the
// bonus label in an unlimited one. A label that is not found is skipped.
void qelShowGoal(const qelApplication &app, xuiNode *game, const char16_t *mission, const char16_t *bonus) {
    const bool unlimited = app.profile() && app.profile()->unlimited;
    if (xuiNode *label = qelFindNode(mission, kKindLabel, game))
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, !unlimited);
    if (xuiNode *label = qelFindNode(bonus, kKindLabel, game))
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, unlimited);
}

void qelOfferShuffle(qelApplication &app, xuiNode *, qelPdaInterface &pda) {
    pda.setButtonEnabled(P::kShuffleButton, false);
    pda.setButtonVisible(P::kShuffleButton, app.profile() && app.profile()->unlimited);
}
