// The elements of match one (prefix "qz"), for the game's element factory; every reader works in
// load phase 1.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelMatchOneElements {
public:
    using Row = xuiElement<qelMatchOneElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelMatchOneElements> &elements();

    void parseMatchOneGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMatchOneGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache);
    void parseMatchOneGameItem(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
};
