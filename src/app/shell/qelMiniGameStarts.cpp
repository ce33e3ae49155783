// The mini-games' own starts, panel steps, play and skip steps, where a game needs more than
// the common start.
#include "qelMiniGameStarts.h"

#include <array>

#include "qelKind.h"
#include "qelLevel.h"
#include "qelMahjongGameInterface.h"
#include "qelMapInterface.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelPdaInterface.h"
#include "qelPlaceGameInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelShell.h"
#include "qelSpotDiffGameInterface.h"
#include "xuiLabel.h"
#include "xuiRandom.h"

namespace {

using P = qelPdaInterface;

// The goal line of a mission's game, or of the bonus run, under the game.
void showGoal(const qelShell &app, xuiNode *game, const char16_t *mission, const char16_t *bonus) {
    const bool unlimited = app.profile() && app.profile()->unlimited;
    if (xuiNode *label = qelFindNode(mission, kKindLabel, game))
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, !unlimited);
    if (xuiNode *label = qelFindNode(bonus, kKindLabel, game))
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, unlimited);
}

}  // namespace

// ---- Spot the difference and the place game.

void qelStartSpotDiff(qelShell &app, xuiNode *game, const qelMiniGameInterface::Start &) {
    auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(game);
    qelQuenthiraPlayerProfile *player = app.profile();
    if (!spot || !player || !app.currentLevel()) return;
    const std::u16string &scene = spot->sceneName();
    const bool unlimited = player->unlimited;
    if (unlimited) {
        player->objects = player->locationCounter(player->unlimitedMode, scene);
        if (app.map()) player->locationText = app.map()->sceneButtonCaption(unlimited, app.currentLevel()->location);
    } else {
        player->objects = app.currentLevel()->stdObjects;
    }
    const int32_t sideMode = player->sceneState(scene, unlimited);
    if (player->hasSpotDiffState(scene, unlimited)) {
        spot->startWithSet(player->spotDiffState(scene, unlimited), sideMode);
        player->objects = spot->remainingCount();
    } else {
        spot->start(player->objects, sideMode);
    }
}

void qelStartPlaceGame(qelShell &app, xuiNode *game, const qelMiniGameInterface::Start &) {
    auto *place = dynamic_cast<qelPlaceGameInterface *>(game);
    if (!place || !app.currentLevel()) return;
    if (qelPdaInterface *pda = app.devicePanel()) place->setPanelBar(pda->bar(1));
    const int32_t count = app.currentLevel()->pogObjects;
    place->start(count > 0 ? count : 10);
    if (app.profile()) app.profile()->objects = place->pieceCount();
}

void qelShowObjectsLeft(qelShell &app, xuiNode *, qelPdaInterface &pda) {
    pda.setMode(false, true, app.profile() && app.profile()->unlimited);
    pda.setItemShown(P::kItemsData, true);
    pda.setItemShown(P::kItemsLeftLabel, true);
    pda.refreshLabel(P::kAllLabels);
}

// ---- Match two.

void qelStartMatchTwo(qelShell &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    auto *board = dynamic_cast<qelMatchTwoBoardInterface *>(app.matchTwoBoard());
    if (board) {
        board->start();
        xuiRandomReseed();
        board->dealTiles();
    }
    if (auto *theme = dynamic_cast<qelMiniGameInterface *>(game)) theme->startGame(start);
}

int32_t qelMatchTwoPage(const qelShell &app) {
    constexpr std::array<int32_t, 4> kPages = {5, 6, 7, 8};
    const auto *board = dynamic_cast<const qelMatchTwoBoardInterface *>(app.matchTwoBoard());
    const int32_t type = board ? board->settings().matchType : -1;
    return type >= 0 && type < int32_t(kPages.size()) ? kPages[type] : P::kNoPage;
}

// ---- Mahjong.

void qelStartMahjong(qelShell &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    if (auto *mahjong = dynamic_cast<qelMiniGameInterface *>(game)) mahjong->startGame(start);
    const auto *board = dynamic_cast<const qelMahjongGameInterface *>(game);
    if (board && app.profile()) app.profile()->objects = board->pairCount();
}

void qelShowPairsLeft(qelShell &, xuiNode *, qelPdaInterface &pda) {
    pda.setItemShown(P::kItemsData, true);
    pda.setItemShown(P::kMatchesLeftLabel, true);
    pda.refreshLabel(P::kAllLabels);
}

// ---- Match three and click two.

void qelStartClickTwo(qelShell &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    qelMiniGameInterface::Start own = start;
    if (app.profile() && app.profile()->unlimited) own.name = app.sceneName();
    if (auto *clickTwo = dynamic_cast<qelMiniGameInterface *>(game)) clickTwo->startGame(own);
    showGoal(app, game, u"click2minigamegoal", u"click2bonusgamegoal");
}

void qelStartMatchThree(qelShell &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    const bool unlimited = app.profile() && app.profile()->unlimited;
    qelMiniGameInterface::Start own = start;
    own.firstTime = start.firstTime && !unlimited;
    if (auto *matchThree = dynamic_cast<qelMiniGameInterface *>(game)) matchThree->startGame(own);
    showGoal(app, game, u"match3minigamegoal", u"match3bonusgamegoal");
    xuiLabel *relaxed = app.devicePanel() ? app.devicePanel()->label(P::kRelaxedLabel) : nullptr;
    if (relaxed) relaxed->setPosition(unlimited ? 128 : 190, relaxed->rect().y);
}

void qelOfferShuffle(qelShell &app, xuiNode *, qelPdaInterface &pda) {
    pda.setButtonEnabled(P::kShuffleButton, false);
    pda.setButtonVisible(P::kShuffleButton, app.profile() && app.profile()->unlimited);
}

void qelBeginMahjongPlay(qelShell &shell) { shell.beginMahjongPlay(); }

void qelBeginMatchThreePlay(qelShell &shell) { shell.startMatchThreePlay(); }

void qelCompleteOnSkip(qelShell &, xuiNode *game) {
    if (auto *miniGame = dynamic_cast<qelMiniGameInterface *>(game)) miniGame->complete();
}

void qelSkipSpotDiff(qelShell &, xuiNode *game) {
    if (auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(game)) spot->complete();
}

void qelSkipPlaceGame(qelShell &, xuiNode *game) {
    if (auto *place = dynamic_cast<qelPlaceGameInterface *>(game)) place->complete();
}

void qelSkipMatchTwo(qelShell &shell, xuiNode *) {
    if (auto *board = dynamic_cast<qelMatchTwoBoardInterface *>(shell.matchTwoBoard())) board->hideTiles();
    shell.miniGameCompleted();
}
