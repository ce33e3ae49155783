/*
 * Holds one player's progress: collected items, rank thresholds, scene lists and states, and
 * counters per location. Scene data is kept in pairs indexed by the unlimited flag, so the two
 * kinds of run do not mix. Item sets and location tables are reached by number, and an index out
 * of range reads as empty or zero and writes nothing. Item sets and location counters also convert
 * to and from comma lists, with qelParse splitting the text.
 */
#include "qelPlayerProfile.h"

#include <algorithm>

#include "osText.h"
#include "qelLevel.h"
#include "qelParse.h"
#include "xmlConfigParser.h"
#include "xmlNumber.h"
#include "xuiContainer.h"
#include "xuiLabel.h"

namespace {

// Stored location keys carry this prefix, while the comma lists hold the bare location.
constexpr std::u16string_view kLocationKeyPrefix = u"unlimited_";

std::u16string decimal(int32_t value) { return osToUtf16(std::to_string(value)); }

}  // namespace

qelPlayerProfile::qelPlayerProfile() : xuiControl(kKindPlayerProfile) {}

bool qelPlayerProfile::isKindOf(int32_t kind) const {
    return kind == kKindPlayerProfile || kind == kKindControl || xuiNode::isKindOf(kind);
}

void qelPlayerProfile::resetCollectedItems() {
    // Clears every item set along with the counts, so that neither outlives the other.
    for (int32_t index = 0; index < kItemSetCount; ++index) clearItemSet(index);
    specialItem1Count = 0;
    specialItem2Count = 0;
    hiddenItemCount = 0;
}

void qelPlayerProfile::clearItemSet(int32_t index) {
    if (validIndex(index, kItemSetCount)) itemSets[index].clear();
}

void qelPlayerProfile::addItem(int32_t index, const std::u16string &name, const xuiNode *) {
    // An empty name is refused; it could not survive the comma list, since qelCommaTokens drops
    // empty tokens.
    if (validIndex(index, kItemSetCount) && !name.empty()) itemSets[index].insert(name);
}

void qelPlayerProfile::removeItem(int32_t index, const std::u16string &name) {
    if (validIndex(index, kItemSetCount)) itemSets[index].erase(name);
}

bool qelPlayerProfile::hasItem(int32_t index, const std::u16string &name, const xuiNode *) const {
    return validIndex(index, kItemSetCount) && itemSets[index].contains(name);
}

void qelPlayerProfile::setItemsFromList(int32_t index, const std::u16string &list, int32_t) {
    if (!validIndex(index, kItemSetCount)) return;
    // The list replaces the set rather than adding to it, so an empty list leaves the set empty.
    itemSets[index].clear();
    for (std::u16string &token : qelCommaTokens(list)) itemSets[index].insert(std::move(token));
}

std::u16string qelPlayerProfile::itemsAsList(int32_t index, int32_t) const {
    std::u16string list;
    if (!validIndex(index, kItemSetCount)) return list;
    for (const std::u16string &name : itemSets[index]) {
        // The comma goes in front of every name but the first. Names must not hold commas
        // themselves, or setItemsFromList would split them.
        if (!list.empty()) list += u',';
        list += name;
    }
    return list;
}

int32_t qelPlayerProfile::itemCount(const std::u16string &) const { return static_cast<int32_t>(itemSets[0].size()); }

bool &qelPlayerProfile::firstTimeFlag(std::u16string_view attribute) {
    // An attribute asked for the first time is entered as true. The caller gets a reference to the
    // stored flag and can clear it through that.
    auto flag = firstTimeFlags.find(attribute);
    if (flag == firstTimeFlags.end()) flag = firstTimeFlags.emplace(attribute, true).first;
    return flag->second;
}

int32_t qelPlayerProfile::rankIndexOfScore(int32_t value) const {
    // The top rank needs both the score and enough special items. A score above the top threshold
    // without the items falls through to the loop, which starts one rank lower.
    if (value >= rankThresholds[kRankCount - 1] && specialItem1Count >= itemGoal) return kRankCount - 1;
    // Searching downwards finds the highest rank reached; a score below all of these thresholds
    // gives -1.
    for (int32_t i = kRankCount - 2; i >= 0; --i)
        if (value >= rankThresholds[i]) return i;
    return -1;
}

void qelPlayerProfile::loadRankings(const std::u16string &path) {
    if (path.empty()) return;
    xmlConfigParser config;
    if (!config.load(path)) return;
    // The keys count from 1 and the array from 0, so kRank1 fills rankThresholds[0].
    for (int32_t i = 0; i < kRankCount; ++i) config.getInt(u"kRank" + decimal(i + 1), rankThresholds[i]);
}

bool qelPlayerProfile::isSceneStarted(const std::u16string &id, bool unlimited) const {
    // The flag serves as the array index: false selects 0 and true selects 1.
    return startedScenes[unlimited].contains(id);
}

std::vector<std::u16string> qelPlayerProfile::startedSceneNames(bool unlimited) const {
    return {startedScenes[unlimited].begin(), startedScenes[unlimited].end()};
}

void qelPlayerProfile::clearStartedScenes(bool unlimited) { startedScenes[unlimited].clear(); }

void qelPlayerProfile::setSceneObjects(const std::u16string &id, const std::vector<std::u16string> &list,
                                       bool unlimited) {
    if (id.empty()) return;
    // Storing a list replaces the scene's earlier one and also marks the scene as started. The two
    // are cleared separately: clearSceneObjects leaves the mark, and clearStartedScenes leaves the
    // list.
    sceneObjectLists[unlimited][id] = list;
    startedScenes[unlimited].insert(id);
}

void qelPlayerProfile::setSceneObjectsFromNode(xuiNode *node, const std::u16string &id, bool unlimited) {
    const xuiContainer *container = xuiCast<xuiContainer>(node);
    if (!container || id.empty()) return;
    std::vector<std::u16string> captions;
    // Children that are not labels are skipped. A container without labels still stores an empty
    // list and so starts the scene.
    for (xuiControl *child : container->children())
        if (const xuiLabel *label = xuiCast<xuiLabel>(child)) captions.push_back(label->caption());
    setSceneObjects(id, captions, unlimited);
}

std::vector<std::u16string> qelPlayerProfile::sceneObjects(const std::u16string &id, bool unlimited) const {
    const auto found = sceneObjectLists[unlimited].find(id);
    return found == sceneObjectLists[unlimited].end() ? std::vector<std::u16string>{} : found->second;
}

int32_t qelPlayerProfile::remainingObjectCount(const std::u16string &id, bool unlimited) const {
    const auto found = sceneObjectLists[unlimited].find(id);
    // A scene with no stored list gives the default count, while one whose stored list is empty
    // gives 0.
    if (id.empty() || found == sceneObjectLists[unlimited].end()) return kDefaultRemainingObjects;
    return static_cast<int32_t>(found->second.size());
}

void qelPlayerProfile::clearSceneObjects(bool unlimited) { sceneObjectLists[unlimited].clear(); }

void qelPlayerProfile::storeSpotDiffState(const std::u16string &id, const std::vector<SpotDiffObject> &objects,
                                          bool unlimited) {
    if (id.empty()) return;
    std::vector<std::u16string> texts;
    // Each object becomes one text of id, side and found mark, such as "vase:right,1" for a found
    // object on the right.
    for (const SpotDiffObject &object : objects)
        texts.push_back(object.id + (object.right ? u":right," : u":left,") + (object.found ? u"1" : u"0"));
    spotDiffStates[unlimited][id] = std::move(texts);
}

std::vector<std::u16string> qelPlayerProfile::spotDiffState(const std::u16string &id, bool unlimited) const {
    const auto found = spotDiffStates[unlimited].find(id);
    return found == spotDiffStates[unlimited].end() ? std::vector<std::u16string>{} : found->second;
}

bool qelPlayerProfile::hasSpotDiffState(const std::u16string &id, bool unlimited) const {
    return spotDiffStates[unlimited].contains(id);
}

void qelPlayerProfile::clearSpotDiffStates() { spotDiffStates[0].clear(); }

int32_t qelPlayerProfile::sceneState(const std::u16string &id, bool unlimited) const {
    const auto found = sceneStates[unlimited].find(id);
    // A scene with no stored state reads 2 in an unlimited run and 0 otherwise; the look-up itself
    // stores nothing.
    if (found == sceneStates[unlimited].end()) return unlimited ? 2 : 0;
    return found->second;
}

void qelPlayerProfile::setSceneState(const std::u16string &id, int32_t value, bool unlimited) {
    if (!id.empty()) sceneStates[unlimited][id] = value;
}

int32_t qelPlayerProfile::locationCounter(int32_t table, const std::u16string &key) const {
    if (!validIndex(table, kLocationTableCount)) return 0;
    const auto found = locationCounters[table].find(key);
    return found == locationCounters[table].end() ? 0 : found->second;
}

void qelPlayerProfile::setLocationCounter(int32_t table, const std::u16string &key, int32_t value) {
    if (!validIndex(table, kLocationTableCount)) return;
    // Changes existing entries only; an unknown key is ignored instead of becoming a new location
    // that the counts and sums would include. The key is the stored one, prefix included.
    if (const auto found = locationCounters[table].find(key); found != locationCounters[table].end())
        found->second = value;
}

int32_t qelPlayerProfile::countEmptyLocations(int32_t table) const {
    if (!validIndex(table, kLocationTableCount)) return 0;
    return static_cast<int32_t>(std::count_if(locationCounters[table].begin(), locationCounters[table].end(),
                                              [](const auto &entry) { return entry.second == 0; }));
}

int32_t qelPlayerProfile::sumLocationCounters(int32_t table) const {
    if (!validIndex(table, kLocationTableCount)) return 0;
    // Summed in 64 bits and then held within the 32-bit range: two counters of 2,000,000,000 give
    // 2,147,483,647 instead of overflowing.
    int64_t sum = 0;
    for (const auto &entry : locationCounters[table]) sum += entry.second;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void qelPlayerProfile::initLocationCounters(xuiNode *levels, int32_t table) {
    const xuiContainer *list = xuiCast<xuiContainer>(levels);
    // Only tables 0 and 2 can be filled from levels, table 0 with their sets and table 2 with
    // their stdObjects.
    if (!list || (table != 0 && table != 2)) return;
    for (xuiControl *child : list->children()) {
        const qelLevel *level = xuiCast<qelLevel>(child);
        if (!level) continue;
        // Assignment overwrites, so if two levels share a location the later child's number stays.
        // Entries of locations not among the levels are kept.
        locationCounters[table][std::u16string(kLocationKeyPrefix) + level->location] =
            table == 0 ? level->sets : level->stdObjects;
    }
}

void qelPlayerProfile::setLocationCountersFromList(const std::u16string &text, int32_t table) {
    if (!validIndex(table, kLocationTableCount)) return;
    for (const std::u16string &token : qelCommaTokens(text)) {
        // "cellar:3" sets the entry "unlimited_cellar" to 3. Locations that the text does not name
        // keep their counts.
        const auto [location, count] = qelKeyAndValue(token);
        locationCounters[table][std::u16string(kLocationKeyPrefix) + location] = xmlParseInt(count);
    }
}

std::u16string qelPlayerProfile::locationCountersAsList() const {
    std::u16string list;
    for (const auto &[key, count] : locationCounters[0]) {
        if (!list.empty()) list += u',';
        // Cuts at the first underscore only, so "unlimited_old_mill" is written as "old_mill", and
        // setLocationCountersFromList puts the prefix back on reading.
        const size_t underscore = key.find(u'_');
        list += underscore == std::u16string::npos ? key : key.substr(underscore + 1);
        list += u':';
        list += decimal(count);
    }
    return list;
}
