// The start steps that more than one mini-game takes, for their descriptors' rows.
#pragma once

class qelApplication;
class qelPdaInterface;
class xuiNode;

// The panel's labels of a level with objects left to find (spot the difference, the place game).
void qelShowObjectsLeft(qelApplication &app, xuiNode *game, qelPdaInterface &pda);
// The goal line of a mission's game, or of the bonus run, under the game: the labels of the two
// ids (match three, click two).
void qelShowGoal(const qelApplication &app, xuiNode *game, const char16_t *mission, const char16_t *bonus);
// The shuffle button, disabled until the game offers it, is there only in a bonus run.
void qelOfferShuffle(qelApplication &app, xuiNode *game, qelPdaInterface &pda);
