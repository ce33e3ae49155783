// The elements of mahjong (prefix "qz"), for the game's element factory: the game and its final
// variant in the main document, the board and its tiles in the "msg" level files. Every reader
// works in load phase 1, so that ids name nodes that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelMahjongElements {
public:
    using Row = xuiElement<qelMahjongElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelMahjongElements> &elements();

    void parseMahjongGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMahjongGameBoard(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMahjongGameTilePiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
};
