// The elements of the hidden-object scenes (prefix "qz"): one row per element with its name,
// kind, creation and the reader of its attributes, for the game's element factory, which asks
// the rows of every game folder in turn. Most readers work in load phase 1, over the finished
// document, so that ids name nodes that exist; an id of a node of another kind counts as absent.
// The scene's images and sets are read while they are created, so a set holds only the images
// that stand before it in the document.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelHiddenObjectElements {
public:
    using Row = xuiElement<qelHiddenObjectElements>;
    // The load phase of every reader here.
    static constexpr int32_t kPhase = 1;
    // The load phase of the readers of the scene's images and sets.
    static constexpr int32_t kCreationPhase = 0;

    // The rows, for the factory to gather; the factory derives from this class, so that the
    // readers are its members.
    static std::span<const Row> rows();
    static const xuiElementTable<qelHiddenObjectElements> &elements();

    void parseCollectable(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseInteractiveStart(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseInteractiveDrag(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseInteractiveEnd(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseInteractiveSet(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseClock(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseEyeSpyArea(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseEyeSpyPlaylist(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseEyeSpyImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseEyeSpySet(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseFloatingPoints(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parsePda(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseHint(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseScore(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
};
