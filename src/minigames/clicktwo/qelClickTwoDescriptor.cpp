/*
 * Starts click two for the application and has its board dealt again when no group is left.
 */
#include "qelClickTwoDescriptor.h"

#include "qelApplication.h"
#include "qelClickTwoGameInterface.h"
#include "qelQuenthiraPlayerProfile.h"

void qelClickTwoDescriptor::start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    // A copy, since the caller's start is const and an unlimited profile replaces the name with
    // the scene's.
    qelMiniGameInterface::Start own = start;
    if (app.profile() && app.profile()->unlimited) own.name = app.sceneName();
    if (auto *clickTwo = dynamic_cast<qelMiniGameInterface *>(game)) clickTwo->startGame(own);
    qelShowGoal(app, game, u"click2minigamegoal", u"click2bonusgamegoal");
}

void qelClickTwoDescriptor::noMoreMoves(qelApplication &, xuiNode *game) {
    if (auto *board = dynamic_cast<qelClickTwoGameInterface *>(game)) board->refillBoard();
}
