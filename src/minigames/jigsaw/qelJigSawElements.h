// The elements of the jigsaws (prefix "qz"), for the game's element factory: the image infos,
// puzzle frame and pieces of a level file, the game and the tray of the jigsaw screen, and the
// final jigsaw's game and pieces. Every reader works in load phase 1, so that ids name nodes
// that exist.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelJigSawElements {
public:
    using Row = xuiElement<qelJigSawElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelJigSawElements> &elements();

    void parseJigSawImageInfo(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseJigSawGamePuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    void parseJigSawGamePiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    void parseJigSawGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseJigSawGameScrollBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache);
    void parseFinalJigSawGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseFinalJigSawGamePiece(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache);
};
