// The product's profile: the picks of special items of the first kind are kept per scene, in two
// maps (a scene can hold two picks), in place of item set 0; and the level flow keeps the names
// of the current mission's journal entries (not saved).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "qelPlayerProfile.h"

class qelQuenthiraPlayerProfile : public qelPlayerProfile {
public:
    static constexpr int32_t kPickedMapCount = 2;

    // Index 0: both picked maps; other indexes as the base.
    void clearItemSet(int32_t index) override;
    // Index 0: the item's id goes to the first picked map without an entry (or with an empty
    // one) for the scene name; nothing when both hold one or the name is empty.
    void addItem(int32_t index, const std::u16string &sceneName, const xuiNode *item) override;
    // Index 0: the scene leaves the first picked map that holds it.
    void removeItem(int32_t index, const std::u16string &sceneName) override;
    // Index 0: whether either picked map maps the scene to the item's id.
    bool hasItem(int32_t index, const std::u16string &sceneName, const xuiNode *item) const override;
    // Index 0: the picked map of the variant becomes the scene:id pieces of the list (split at
    // every ',', empty pieces kept).
    void setItemsFromList(int32_t index, const std::u16string &list, int32_t variant) override;
    // Index 0: the picked map of the variant as scene:id pieces joined with ",", in key order.
    std::u16string itemsAsList(int32_t index, int32_t variant) const override;
    // The number of picked maps that hold the scene (0 to 2).
    int32_t itemCount(const std::u16string &sceneName) const override;
    void clearPickedNames() override { pickedNames.clear(); }
    void addPickedName(const std::u16string &name) override { pickedNames.push_back(name); }
    const std::u16string *pickedNameAt(int32_t position) const override;
    int32_t pickedNameCount() const { return static_cast<int32_t>(pickedNames.size()); }

    // Scene name -> the id of the special item of the first kind picked there, by variant.
    std::array<std::map<std::u16string, std::u16string>, kPickedMapCount> pickedItems;
    std::vector<std::u16string> pickedNames;
};
