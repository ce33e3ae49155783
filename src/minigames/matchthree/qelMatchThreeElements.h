// The elements of match three (prefix "qz"), for the game's element factory. Every reader works
// in load phase 1, so that ids name nodes that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelMatchThreeElements {
public:
    using Row = xuiElement<qelMatchThreeElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelMatchThreeElements> &elements();

    void parseMatchThreeGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMatchThreeGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache);
    void parseMatchThreeGameTile(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    void parseMatchThreeGameItemType(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                     const xuiXMLNodeCache &cache);
};
