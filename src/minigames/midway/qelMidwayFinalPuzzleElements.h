// The elements of the midway final puzzle (prefix "qz"), for the game's element factory: the
// puzzle with its sounds, its platforms and its chess pieces. Every reader works in load phase 1,
// so that ids name nodes that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelMidwayFinalPuzzleElements {
public:
    using Row = xuiElement<qelMidwayFinalPuzzleElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelMidwayFinalPuzzleElements> &elements();

    void parseMidwayFinalPuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache);
    void parseMidwayFinalPuzzleTile(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &cache);
    void parseMidwayFinalPuzzleChessPiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &cache);
};
