// The elements of the player's progress (prefix "qz"): the profile of a save file and the
// campaign's records of a level document. One row per element with its name, kind, creation and
// reader, for the game's element factory, which asks the rows of every part of the game in
// turn. Every reader works in load phase 1, over the finished document, so that a level sees its
// mission and list, and the profile the containers of its scenes.
#pragma once
#include <span>

#include "xuiElementTable.h"

class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelProgressElements {
public:
    using Row = xuiElement<qelProgressElements>;
    static constexpr int32_t kPhase = 1;

    static std::span<const Row> rows();
    static const xuiElementTable<qelProgressElements> &elements();

    void parsePlayerProfile(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    // "mode": "unlimited" 1, "seekfind" 0, any other text leaves the mode.
    void parseMissions(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    void parseLevels(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    void parseMission(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
    // Which attributes a level reads depends on "isfinallevel" and on where it stands: a final
    // level reads the full record; a level of a missions list in the unlimited mode its sets and
    // spot-the-difference objects; any other its time and objects. A mission's time, when not
    // 0, replaces the level's own. Every level reads "map" and "location".
    void parseLevel(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &);
};
