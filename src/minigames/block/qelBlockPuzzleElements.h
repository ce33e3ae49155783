// The elements of the sliding-block puzzles (prefix "qz"), for the game's element factory:
// the block puzzle's game, board and blocks. Every reader works in load phase 1, so that ids
// name nodes that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class qelBlockPuzzleGame;
class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelBlockPuzzleElements {
public:
    using Row = xuiElement<qelBlockPuzzleElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelBlockPuzzleElements> &elements();

    // The game's attributes, which the final block puzzle's element shares.
    static void readGame(qelBlockPuzzleGame &game, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);

    void parseBlockPuzzleGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseBlockPuzzleGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
    void parseBlockPuzzleGameBlock(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
};
