// The elements of spot the difference (prefix "qz"): the game of the screen document and the
// board and objects of a level file, one row each for the game's element factory. Every reader
// works in load phase 1, over the finished document, so that ids name nodes that exist; an id
// of a node of another kind counts as absent.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelSpotDiffElements {
public:
    using Row = xuiElement<qelSpotDiffElements>;
    static constexpr int32_t kPhase = 1;

    // The rows, for the factory to gather; the factory derives from this class, so that the
    // readers are its members.
    static std::span<const Row> rows();
    static const xuiElementTable<qelSpotDiffElements> &elements();

    void parseSpotDiffGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseSpotDiffObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
};
