// The elements of the final puzzles (prefix "qz"), for the game's element factory: the frame
// with its sounds and the final block puzzle, whose boards and blocks are the block puzzle's
// elements; the silhouette puzzle on the same frame, its objects and their tray. Every reader works in load phase 1, so
// that ids name nodes that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelFinalPuzzleElements {
public:
    using Row = xuiElement<qelFinalPuzzleElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelFinalPuzzleElements> &elements();

    void parseFinalPuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseFinalBlockPuzzleGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
    void parseFinalPuzzleObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache);
    // Every attribute of the plain object, then its item parts.
    void parseFinalSilhouettePuzzleObject(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &cache);
    void parseFinalPuzzleScrollItemBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                       const xuiXMLNodeCache &cache);
};
