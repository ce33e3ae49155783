/*
 * Sorts a scene's find records into those of the current visit and those of earlier ones, and then
 * picks one fate for all the earlier ones. Set positions and record indices in the plan refer to
 * the lists as they were when it was made, so removing or erasing entries makes the remaining ones
 * stale.
 */
#include "qelSceneRestore.h"

#include <set>
#include <utility>

qelSceneRestore::Plan qelSceneRestore::plan(const std::vector<std::u16string> &records, const std::u16string &area,
                                            const qelFindRecord::Visit &visit, bool unlimited, int32_t setCount,
                                            const Lookup &lookup) {
    Plan plan;
    std::vector<std::pair<size_t, int32_t>> earlier;  // record index, set
    std::set<int32_t> earlierSets;
    for (size_t k = 0; k < records.size(); ++k) {
        std::optional<qelFindRecord::Parsed> parsed = qelFindRecord::parse(records[k], area, visit, unlimited);
        if (!parsed) continue;
        const std::optional<Place> place = lookup(parsed->id);
        if (!place) continue;
        if (parsed->currentVisit) {
            // Without a slot the set would stand nowhere while its object is hidden as found.
            if (parsed->slot) plan.finds.push_back({k, std::move(parsed->id), *place, *parsed->slot});
            continue;
        }
        earlier.emplace_back(k, place->set);
        earlierSets.insert(place->set);
    }
    // Sets are counted once however many records they have. With 3 earlier sets, 13 sets leave 10
    // and the earlier ones go; 12 leave 9 and their records are erased. The signed cast keeps the
    // difference from wrapping below zero.
    if (setCount - static_cast<int64_t>(earlierSets.size()) > kFullList) {
        std::set<int32_t> taken;
        for (const auto &[k, set] : earlier)
            if (taken.insert(set).second) plan.removedSets.push_back(set);
    } else {
        for (auto it = earlier.rbegin(); it != earlier.rend(); ++it) plan.erasedRecords.push_back(it->first);
    }
    return plan;
}

// Marking first makes repeated or out-of-range indices harmless, and the kept records stay in
// order.
void qelSceneRestore::eraseRecords(std::vector<std::u16string> &records, const std::vector<size_t> &erased) {
    // One pass, so that a save file of many old records costs no more than reading it.
    std::vector<char> gone(records.size(), 0);
    for (size_t k : erased)
        if (k < records.size()) gone[k] = 1;
    size_t kept = 0;
    for (size_t k = 0; k < records.size(); ++k) {
        if (gone[k]) continue;
        // Skips moving a string onto itself, which could lose its text.
        if (kept != k) records[kept] = std::move(records[k]);
        ++kept;
    }
    records.resize(kept);
}
