// The elements of click two (prefix "qz"), for the game's element factory. Every reader works in
// load phase 1, so that ids name nodes that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelClickTwoElements {
public:
    using Row = xuiElement<qelClickTwoElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelClickTwoElements> &elements();

    void parseClickTwoGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseClickTwoGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache);
    void parseClickTwoGameTile(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    void parseClickTwoGameItemType(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
};
