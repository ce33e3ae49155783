/*
 * Passes the dialog's closing on to the game, skipping nodes without the interface.
 */
#include "qelFinalPuzzleDescriptor.h"

#include "qelFinalPuzzleInterface.h"

void qelFinalPuzzleDescriptor::beginBlockPuzzle(qelApplication &, xuiNode *game) {
    if (auto *puzzle = dynamic_cast<qelFinalPuzzleInterface *>(game)) puzzle->beginBlockPuzzle();
}
