// The elements of the place game (prefix "qz"): the game of the main document and the pieces of
// a level file, one row each for the game's element factory. Every reader works in load phase
// 1, over the finished document, so that ids name nodes that exist; an id of a node of another
// kind counts as absent.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelPlaceGameElements {
public:
    using Row = xuiElement<qelPlaceGameElements>;
    static constexpr int32_t kPhase = 1;

    // The rows, for the factory to gather; the factory derives from this class, so that the
    // readers are its members.
    static std::span<const Row> rows();
    static const xuiElementTable<qelPlaceGameElements> &elements();

    void parsePlaceGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parsePlaceGameObject(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
};
