/*
 * Ties five element names to the nodes they create and the methods that fill them. The table is
 * built from the rows, and each reader casts its node to the class that its row's creator must
 * supply. Reading a level also looks upward, to the time of its parent mission and the mode of the
 * missions list above that, so both have to be filled before the level is read.
 */
#include "qelProgressElements.h"

#include "qelLevel.h"
#include "qelLevels.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelParse.h"
#include "qelPlayerFile.h"
#include "qelQuenthiraPlayerProfile.h"
#include "xmlAttributes.h"
#include "xmlNumber.h"

namespace {

// The texts are compared exactly, case included, so "Unlimited" matches neither and the node's
// earlier mode stands.
void readMode(const xmlAttributes &attributes, int32_t &mode) {
    const std::u16string value = attributes.value(u"mode");
    if (value == u"unlimited") mode = qelMissions::kModeUnlimited;
    if (value == u"seekfind") mode = qelMissions::kModeSeekFind;
}

int32_t readInt(const xmlAttributes &attributes, std::u16string_view name) {
    return xmlParseInt(attributes.value(name));
}

// A level's time: its mission's when that is not 0, else its own.
int32_t levelTime(xuiNode *parent, const xmlAttributes &attributes) {
    // A mission time of 300 wins over a level "time" of 120; with a mission time of 0, or a parent
    // that is no mission, the level gets 120.
    if (const qelMission *mission = xuiCast<qelMission>(parent); mission && mission->time != 0) return mission->time;
    return readInt(attributes, u"time");
}

// Looks exactly two steps up, from the level's parent to that parent's own parent. A level
// standing elsewhere counts as not unlimited, and the mode of a qelLevels list plays no part.
bool isUnlimitedLevel(xuiNode *parent) {
    const qelMissions *missions = parent ? xuiCast<qelMissions>(parent->parent()) : nullptr;
    return missions && missions->mode == qelMissions::kModeUnlimited;
}

}  // namespace

std::span<const qelProgressElements::Row> qelProgressElements::rows() {
    using E = qelProgressElements;
    // Must be static, because the returned span points into this array after the method has ended.
    static constexpr Row kRows[] = {
        {u"playerprofile", kKindPlayerProfile, xuiCreateNode<qelQuenthiraPlayerProfile>, kPhase, &E::parsePlayerProfile,
         false},
        {u"missions", kKindMissions, xuiCreateNode<qelMissions>, kPhase, &E::parseMissions, false},
        {u"mission", kKindMission, xuiCreateNode<qelMission>, kPhase, &E::parseMission, false},
        {u"levels", kKindLevels, xuiCreateNode<qelLevels>, kPhase, &E::parseLevels, false},
        {u"level", kKindLevel, xuiCreateNode<qelLevel>, kPhase, &E::parseLevel, false},
    };
    // Elements are told apart by name, so a repeated name stops the build here.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelProgressElements> &qelProgressElements::elements() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const xuiElementTable<qelProgressElements> table{rows()};
    return table;
}

void qelProgressElements::parsePlayerProfile(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &cache) {
    // The cast result is used without a null test, so this reader suits only a row whose creator
    // makes a qelPlayerProfile.
    qelPlayerFile::readProfile(*xuiCast<qelPlayerProfile>(node), attributes, cache);
}

void qelProgressElements::parseMissions(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &) {
    readMode(attributes, xuiCast<qelMissions>(node)->mode);
}

void qelProgressElements::parseLevels(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                      const xuiXMLNodeCache &) {
    readMode(attributes, xuiCast<qelLevels>(node)->mode);
}

void qelProgressElements::parseMission(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                       const xuiXMLNodeCache &) {
    qelMission *mission = xuiCast<qelMission>(node);
    mission->isMidwayFinal = qelParseBool(attributes.value(u"ismidwayfinal"));
    mission->time = readInt(attributes, u"time");
}

void qelProgressElements::parseLevel(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                     const xuiXMLNodeCache &) {
    qelLevel *level = xuiCast<qelLevel>(node);
    level->isFinalLevel = qelParseBool(attributes.value(u"isfinallevel"));
    // The flag is read first because it picks the branch, and it outranks the list's mode: a final
    // level in an unlimited list still reads "time" and "objects", and its "sets" is ignored.
    // Fields that a branch does not read keep the values the node already had.
    if (level->isFinalLevel) {
        level->time = levelTime(parent, attributes);
        level->objects = readInt(attributes, u"objects");
        level->stdObjects = readInt(attributes, u"stdobjects");
        level->pogObjects = readInt(attributes, u"pogobjects");
        level->journalObject = readInt(attributes, u"journalobject");
        level->spotDifference = attributes.value(u"std");
        level->setPlaceGame(attributes.value(u"pog"));
        level->minigame = attributes.value(u"minigame");
    } else if (isUnlimitedLevel(parent)) {
        // No time is taken here, so a time on the mission has no effect on an unlimited level.
        level->sets = readInt(attributes, u"sets");
        level->stdObjects = readInt(attributes, u"stdobjects");
    } else {
        level->time = levelTime(parent, attributes);
        level->objects = readInt(attributes, u"objects");
    }
    level->map = attributes.value(u"map");
    level->location = attributes.value(u"location");
}
