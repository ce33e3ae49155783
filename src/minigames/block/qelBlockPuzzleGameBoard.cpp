/*
 * Answers kind queries for the board and lists its blocks afresh on each call, casting each child
 * and leaving out those that are not blocks.
 */
#include "qelBlockPuzzleGameBoard.h"

#include "qelBlockPuzzleGameBlock.h"
#include "qelBlockPuzzleNumbers.h"

bool qelBlockPuzzleGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindBlockPuzzleGameBoard, kKindControl, kKindContainer});
}

std::vector<qelBlockPuzzleGameBlock *> qelBlockPuzzleGameBoard::blocks() const {
    std::vector<qelBlockPuzzleGameBlock *> blocks;
    for (int32_t i = 0; i < childCount(); ++i)
        if (auto *block = xuiCast<qelBlockPuzzleGameBlock>(childAt(i))) blocks.push_back(block);
    return blocks;
}
