// The rows of the mini-game starts, one block per game, and the games' own starts where a game
// needs more than its node's start with the location's name.
#include <array>

#include "qelApplication.h"
#include "qelDialogRegistry.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMahjongGameInterface.h"
#include "qelMapInterface.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelMiniGameStartRow.h"
#include "qelPdaInterface.h"
#include "qelPlaceGameInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelSpotDiffGameInterface.h"
#include "xuiLabel.h"
#include "xuiRandom.h"

namespace {

using Row = qelMiniGameStartRow;
using M = Row::Music;
using Doors = Row::Doors;
using D = qelDialogRegistry;
using S = Row::Switch;
using P = qelPdaInterface;
using Profile = qelPlayerProfile;

// ---- Spot the difference and the place game.

// The scene's saved differences again, or a new game of the level's count.
void startSpotDiff(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &) {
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

// A new deal of the level's count of pieces (10 when it gives none), the tray on the panel's bar.
void startPlaceGame(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &) {
    auto *place = dynamic_cast<qelPlaceGameInterface *>(game);
    if (!place || !app.currentLevel()) return;
    if (qelPdaInterface *pda = app.devicePanel()) place->setPanelBar(pda->bar(1));
    const int32_t count = app.currentLevel()->pogObjects;
    place->start(count > 0 ? count : 10);
    if (app.profile()) app.profile()->objects = place->pieceCount();
}

// The panel's labels of a level with objects left to find.
void showObjectsLeft(qelApplication &app, xuiNode *, qelPdaInterface &pda) {
    pda.setMode(false, true, app.profile() && app.profile()->unlimited);
    pda.setItemShown(P::kItemsData, true);
    pda.setItemShown(P::kItemsLeftLabel, true);
    pda.refreshLabel(P::kAllLabels);
}

// ---- Match two.

// The main board's new game and deal, then the game's theme picture.
void startMatchTwo(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    auto *board = dynamic_cast<qelMatchTwoBoardInterface *>(app.matchTwoBoard());
    if (board) {
        board->start();
        xuiRandomReseed();
        board->dealTiles();
    }
    if (auto *theme = dynamic_cast<qelMiniGameInterface *>(game)) theme->startGame(start);
}

// The page that explains the board's match type; none for another type.
int32_t matchTwoPage(const qelApplication &app) {
    constexpr std::array<int32_t, 4> kPages = {5, 6, 7, 8};
    const auto *board = dynamic_cast<const qelMatchTwoBoardInterface *>(app.matchTwoBoard());
    const int32_t type = board ? board->settings().matchType : -1;
    return type >= 0 && type < int32_t(kPages.size()) ? kPages[type] : P::kNoPage;
}

// ---- Mahjong.

// The board laid out, the player's count of pairs from it.
void startMahjong(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    if (auto *mahjong = dynamic_cast<qelMiniGameInterface *>(game)) mahjong->startGame(start);
    const auto *board = dynamic_cast<const qelMahjongGameInterface *>(game);
    if (board && app.profile()) app.profile()->objects = board->pairCount();
}

// The panel's count of pairs.
void showPairsLeft(qelApplication &, xuiNode *, qelPdaInterface &pda) {
    pda.setItemShown(P::kItemsData, true);
    pda.setItemShown(P::kMatchesLeftLabel, true);
    pda.refreshLabel(P::kAllLabels);
}

// ---- Match three and click two.

// The goal line of a mission's game, or of the bonus run, under the game.
void showGoal(const qelApplication &app, xuiNode *game, const char16_t *mission, const char16_t *bonus) {
    const bool unlimited = app.profile() && app.profile()->unlimited;
    if (xuiNode *label = qelFindNode(mission, kKindLabel, game))
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, !unlimited);
    if (xuiNode *label = qelFindNode(bonus, kKindLabel, game))
        label->setFlag(xuiNode::kNodeFlagsUpdateRender, unlimited);
}

// A bonus run has no level record: its picture is the scene the run's play order gives.
void startClickTwo(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    qelMiniGameInterface::Start own = start;
    if (app.profile() && app.profile()->unlimited) own.name = app.sceneName();
    if (auto *clickTwo = dynamic_cast<qelMiniGameInterface *>(game)) clickTwo->startGame(own);
    showGoal(app, game, u"click2minigamegoal", u"click2bonusgamegoal");
}

// The tutorial only for a mission's first game; the panel's relaxed label moves aside for the
// bonus run's labels.
void startMatchThree(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) {
    const bool unlimited = app.profile() && app.profile()->unlimited;
    qelMiniGameInterface::Start own = start;
    own.firstTime = start.firstTime && !unlimited;
    if (auto *matchThree = dynamic_cast<qelMiniGameInterface *>(game)) matchThree->startGame(own);
    showGoal(app, game, u"match3minigamegoal", u"match3bonusgamegoal");
    xuiLabel *relaxed = app.devicePanel() ? app.devicePanel()->label(P::kRelaxedLabel) : nullptr;
    if (relaxed) relaxed->setPosition(unlimited ? 128 : 190, relaxed->rect().y);
}

// The shuffle button, disabled until the game offers it, is there only in a bonus run.
void offerShuffle(qelApplication &app, xuiNode *, qelPdaInterface &pda) {
    pda.setButtonEnabled(P::kShuffleButton, false);
    pda.setButtonVisible(P::kShuffleButton, app.profile() && app.profile()->unlimited);
}

// The rows. A plain game's row names its music, doors, first-time flag and panel switches; its
// node's startGame does the rest.
const Row kRows[] = {
    // The tile puzzles.
    {kModeTileGame, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeTileGame,
     D::kHowToPlayTileGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff},
    {kModeTileRotGame, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeTileRotGame,
     D::kHowToPlayTileRotGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff},
    {kModeTileSwapAndRotateGame, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kReset,
     &Profile::isFirstTimeTileSwapAndRotateGame, D::kHowToPlayTileSwapAndRotateGameDlg, S::kOff, S::kOn, S::kOff,
     S::kOn, S::kOff},
    // Word search.
    {kModeWordSearch, Row::kNeedsLevel, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeWordSearchGame,
     D::kHowToPlayWordSearchGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff},
    // The jigsaw: its node finds its tray; the level document comes in the start.
    {kModeJigSaw, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeJigSaw,
     D::kHowToPlayJigSawDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff},
    // Simon says.
    {kModeSimonSays, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeSimonSaysGame,
     D::kHowToPlaySimonSaysGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff},
    // The block puzzle.
    {kModeBlockPuzzle, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeBlockPuzzleGame,
     D::kHowToPlayBlockPuzzleGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff},
    // Match one.
    {kModeMatchOne, Row::kNeedsNode, M::kFadeOutThenTheme, Doors::kOpen, &Profile::isFirstTimeMatchOneGame, -1, S::kOff,
     S::kOn, S::kOn, S::kOn, S::kOff},
    // Match two.
    {kModeMatchTwo, Row::kNeedsMatchTwoBoard, M::kFadeOutThenTheme, Doors::kReset, &Profile::isFirstTimeMatchTwoGame,
     D::kHowToPlayMatchTwoGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kOff, &startMatchTwo, &matchTwoPage},
    // The place game.
    {kModePlaceGame, Row::kNeedsLevel, M::kTheme, Doors::kUntouched, &Profile::isFirstTimePlaceGame,
     D::kHowToPlayPlaceGameDlg, S::kNotFirstTime, S::kOn, S::kNotFirstTime, S::kOn, S::kOff, &startPlaceGame, nullptr,
     &showObjectsLeft, true, false, true},
    // Mahjong: play begins once the help has gone, or at once.
    {kModeMahjong, Row::kNeedsNode, M::kFadeOutOnChange, Doors::kReset, &Profile::isFirstTimeMahjong,
     D::kHowToPlayMahjongGameDlg, S::kOff, S::kOn, S::kOff, S::kOn, S::kUnlimited, &startMahjong, nullptr,
     &showPairsLeft, false, false, false, &qelApplication::beginMahjongPlay},
    // Spot the difference.
    {kModeSpotDifference, Row::kNeedsLevel | Row::kNeedsProfile, M::kTheme, Doors::kUntouched,
     &Profile::isFirstTimeStdGame, D::kHowToPlaySTDGameDlg, S::kNotFirstTime, S::kOn, S::kNotFirstTime, S::kOn, S::kOff,
     &startSpotDiff, nullptr, &showObjectsLeft, false, true, true},
    // Match three and click two: the skip is offered outside a bonus run.
    {kModeMatchThree, Row::kNeedsNode, M::kFadeOutOnChange, Doors::kReset, &Profile::isFirstTimeMatchThreeGame, -1,
     S::kOff, S::kOn, S::kOff, S::kNotUnlimited, S::kUnlimited, &startMatchThree, nullptr, &offerShuffle, false, false,
     false, &qelApplication::startMatchThreePlay},
    {kModeClickTwo, Row::kNeedsNode, M::kFadeOutOnChange, Doors::kReset, &Profile::isFirstTimeClickTwoGame,
     D::kHowToPlayClickTwoGameDlg, S::kOff, S::kOn, S::kOff, S::kNotUnlimited, S::kUnlimited, &startClickTwo, nullptr,
     &offerShuffle},
};

}  // namespace

const qelMiniGameStartRow *qelMiniGameStartRowOf(int32_t mode) {
    for (const Row &row : kRows)
        if (row.mode == mode) return &row;
    return nullptr;
}
