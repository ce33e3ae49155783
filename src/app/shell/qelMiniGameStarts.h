// The shell's steps for the mini-games whose start, panel, play or skip needs more than the
// common start: each game's descriptor names its own in its row. They work on the shell's state
// (the profile, the current level, the device panel), which the game folders do not see.
#pragma once
#include <cstdint>

#include "qelMiniGameInterface.h"

class qelPdaInterface;
class qelShell;
class xuiNode;

// Spot the difference: the scene's saved differences again, or a new game of the level's count.
void qelStartSpotDiff(qelShell &shell, xuiNode *game, const qelMiniGameInterface::Start &start);
// The place game: a new deal of the level's count of pieces (10 when it gives none), the tray on
// the panel's bar.
void qelStartPlaceGame(qelShell &shell, xuiNode *game, const qelMiniGameInterface::Start &start);
// The panel's labels of a level with objects left to find (spot the difference, the place game).
void qelShowObjectsLeft(qelShell &shell, xuiNode *game, qelPdaInterface &pda);
// Match two: the main board's new game and deal, then the game's theme picture; the panel page
// that explains the board's match type (none for another type).
void qelStartMatchTwo(qelShell &shell, xuiNode *game, const qelMiniGameInterface::Start &start);
int32_t qelMatchTwoPage(const qelShell &shell);
// Mahjong: the board laid out, the player's count of pairs from it; the panel's count of pairs;
// play begins.
void qelStartMahjong(qelShell &shell, xuiNode *game, const qelMiniGameInterface::Start &start);
void qelShowPairsLeft(qelShell &shell, xuiNode *game, qelPdaInterface &pda);
void qelBeginMahjongPlay(qelShell &shell);
// Click two: a bonus run has no level record, its picture is the scene the run's play order
// gives; the goal line of a mission's game or of the bonus run.
void qelStartClickTwo(qelShell &shell, xuiNode *game, const qelMiniGameInterface::Start &start);
// Match three: the tutorial only for a mission's first game; the panel's relaxed label moves aside
// for the bonus run's labels; play begins.
void qelStartMatchThree(qelShell &shell, xuiNode *game, const qelMiniGameInterface::Start &start);
void qelBeginMatchThreePlay(qelShell &shell);
// The falling-tile games: the shuffle button, disabled until the game offers it, is there only in
// a bonus run.
void qelOfferShuffle(qelShell &shell, xuiNode *game, qelPdaInterface &pda);

// What the player's skip does to a game: it ends as won through its node's complete; the
// two-picture games are completed; match two's cards go and the game counts as won.
void qelCompleteOnSkip(qelShell &shell, xuiNode *game);
void qelSkipSpotDiff(qelShell &shell, xuiNode *game);
void qelSkipPlaceGame(qelShell &shell, xuiNode *game);
void qelSkipMatchTwo(qelShell &shell, xuiNode *game);
