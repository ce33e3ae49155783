// The elements of simon says (prefix "qz"), for the game's element factory; every reader works
// in load phase 1.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelSimonSaysElements {
public:
    using Row = xuiElement<qelSimonSaysElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelSimonSaysElements> &elements();

    void parseSimonSaysGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseSimonSaysGameObjects(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
    void parseSimonSaysGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache);
};
