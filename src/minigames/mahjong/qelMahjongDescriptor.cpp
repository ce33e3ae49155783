/*
 * Starts a mahjong game and keeps the player's pair count in step with its board. The count goes
 * to the profile, and the panel items for it are then shown and their labels refreshed.
 */
#include "qelMahjongDescriptor.h"

#include "qelMahjongGameInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"

void qelMahjongDescriptor::start(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    if (auto *mahjong = dynamic_cast<qelMiniGameInterface *>(game)) mahjong->startGame(start);
    // Read after startGame, so the count comes from the board just laid out.
    const auto *board = dynamic_cast<const qelMahjongGameInterface *>(game);
    if (board && app.profile()) app.profile()->objects = board->pairCount();
}

void qelMahjongDescriptor::showPairsLeft(qelApplication &, xuiNode *, qelPdaInterface &pda) {
    pda.setItemShown(qelPdaInterface::kItemsData, true);
    pda.setItemShown(qelPdaInterface::kMatchesLeftLabel, true);
    pda.refreshLabel(qelPdaInterface::kAllLabels);
}

void qelMahjongDescriptor::beginPlay(qelApplication &app, xuiNode *) { app.beginMahjongPlay(); }
