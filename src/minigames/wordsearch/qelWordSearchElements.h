// The elements of the word search (prefix "qz"), for the game's element factory; every reader
// works in load phase 1.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelWordSearchElements {
public:
    using Row = xuiElement<qelWordSearchElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelWordSearchElements> &elements();

    void parseWordSearchGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseWordSearchGameTiles(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache);
};
