// The elements of match two (prefix "qz"), for the game's element factory. Every reader works in
// load phase 1, so that ids name nodes that exist. A card takes its board's face-down looks and
// shadow when its own element is read, so the board's attributes are read before its cards'.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelMatchTwoElements {
public:
    using Row = xuiElement<qelMatchTwoElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelMatchTwoElements> &elements();

    void parseMatchTwoGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMatchTwoGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                const xuiXMLNodeCache &cache);
    void parseMatchTwoGameTile(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                               const xuiXMLNodeCache &cache);
};
