/*
 * Carries out match three's own steps for the application: starting a game, loading its tuning and
 * reshuffling a board without moves. Each step reaches the game node through an interface cast and
 * does nothing to the game when the cast fails.
 */
#include "qelMatchThreeDescriptor.h"

#include "qelMatchThreeGameInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "xuiLabel.h"

void qelMatchThreeDescriptor::start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    const bool unlimited = app.profile() && app.profile()->unlimited;
    // The caller's start is const, so the first-time flag is cleared on a copy when the profile is
    // unlimited.
    qelMiniGameInterface::Start own = start;
    own.firstTime = start.firstTime && !unlimited;
    if (auto *matchThree = dynamic_cast<qelMiniGameInterface *>(game)) matchThree->startGame(own);
    qelShowGoal(app, game, u"match3minigamegoal", u"match3bonusgamegoal");
    xuiLabel *relaxed = app.devicePanel() ? app.devicePanel()->label(qelPdaInterface::kRelaxedLabel) : nullptr;
    // Only x changes, and it is set on each start, so a normal game puts the label back at 190
    // after an unlimited one left it at 128.
    if (relaxed) relaxed->setPosition(unlimited ? 128 : 190, relaxed->rect().y);
}

void qelMatchThreeDescriptor::bound(qelApplication &app, xuiNode *game) {
    if (auto *matchThree = dynamic_cast<qelMatchThreeGameInterface *>(game))
        matchThree->loadTuning(app.dataFilePath(u"match3.xml", true));
}

void qelMatchThreeDescriptor::noMoreMoves(qelApplication &, xuiNode *game) {
    if (auto *board = dynamic_cast<qelMatchThreeGameInterface *>(game)) board->shuffle();
}
