// The elements of the tile puzzles (prefix "qz"): one row per element with its name, kind,
// creation and the reader of its attributes, for the game's element factory. Every reader works
// in load phase 1, over the finished document, so that ids name nodes that exist; an id of a
// node of another kind counts as absent, and a missing integer reads 0.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelTileElements {
public:
    using Row = xuiElement<qelTileElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelTileElements> &elements();

    void parseTileGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseTileGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseTileGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseTileRotGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseTileRotGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                 const xuiXMLNodeCache &cache);
    void parseTileRotGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache);
    void parseTileSwapAndRotateGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &cache);
    void parseTileSwapAndRotateGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                           const xuiXMLNodeCache &cache);
};
