/*
 * Keeps special items of the first kind as scene-to-id picks in two parallel maps, so one scene
 * can hold two picks. Each override that takes an item set index handles index 0 here and hands
 * the others to the base class. Adding, removing, looking up and counting go across both maps,
 * while the list conversions work on the single map that the variant selects. The names of journal
 * entries are a separate list, read by position.
 */
#include "qelQuenthiraPlayerProfile.h"

#include "qelParse.h"
#include "xmlSplitList.h"

namespace {

// The empty string is static so that the reference returned for a null item outlives the call.
const std::u16string &idOf(const xuiNode *item) {
    static const std::u16string kNone;
    return item ? item->id() : kNone;
}

}  // namespace

void qelQuenthiraPlayerProfile::clearItemSet(int32_t index) {
    if (index != 0) return qelPlayerProfile::clearItemSet(index);
    for (auto &picked : pickedItems) picked.clear();
}

void qelQuenthiraPlayerProfile::addItem(int32_t index, const std::u16string &sceneName, const xuiNode *item) {
    if (index != 0) return qelPlayerProfile::addItem(index, sceneName, item);
    if (sceneName.empty()) return;
    for (auto &picked : pickedItems) {
        // The lookup creates an empty entry when the scene is absent, so a new scene and one with
        // an empty id both count as free. With the first map taken, the second pick lands in the
        // second map; with both taken, neither changes.
        std::u16string &id = picked[sceneName];
        if (id.empty()) {
            id = idOf(item);
            return;
        }
    }
}

void qelQuenthiraPlayerProfile::removeItem(int32_t index, const std::u16string &sceneName) {
    if (index != 0) return qelPlayerProfile::removeItem(index, sceneName);
    // Stopping at the first hit takes away one pick per call, so a scene with two picks needs two
    // calls.
    for (auto &picked : pickedItems)
        if (picked.erase(sceneName) > 0) return;
}

bool qelQuenthiraPlayerProfile::hasItem(int32_t index, const std::u16string &sceneName, const xuiNode *item) const {
    if (index != 0) return qelPlayerProfile::hasItem(index, sceneName, item);
    for (const auto &picked : pickedItems)
        if (const auto found = picked.find(sceneName); found != picked.end() && found->second == idOf(item))
            return true;
    return false;
}

void qelQuenthiraPlayerProfile::setItemsFromList(int32_t index, const std::u16string &list, int32_t variant) {
    if (index != 0) return qelPlayerProfile::setItemsFromList(index, list, variant);
    if (variant < 0 || variant >= kPickedMapCount) return;
    auto &picked = pickedItems[variant];
    picked.clear();
    std::vector<std::u16string> pieces;
    xmlSplitList(list, pieces);
    for (const std::u16string &piece : pieces) {
        auto [scene, id] = qelKeyAndValue(piece);
        // A scene named twice in the list keeps its last id.
        picked[std::move(scene)] = std::move(id);
    }
}

std::u16string qelQuenthiraPlayerProfile::itemsAsList(int32_t index, int32_t variant) const {
    if (index != 0) return qelPlayerProfile::itemsAsList(index, variant);
    std::u16string list;
    if (variant < 0 || variant >= kPickedMapCount) return list;
    bool first = true;
    for (const auto &[scene, id] : pickedItems[variant]) {
        if (!first) list += u',';
        first = false;
        list += scene;
        list += u':';
        list += id;
    }
    return list;
}

int32_t qelQuenthiraPlayerProfile::itemCount(const std::u16string &sceneName) const {
    int32_t count = 0;
    for (const auto &picked : pickedItems) count += picked.contains(sceneName) ? 1 : 0;
    return count;
}

const std::u16string *qelQuenthiraPlayerProfile::pickedNameAt(int32_t position) const {
    // Positions start at 1: with three names, 1 to 3 answer and 0 or 4 give null. The pointer
    // leads into the vector, so adding or clearing names can invalidate it.
    if (position <= 0 || position > pickedNameCount()) return nullptr;
    return &pickedNames[position - 1];
}
