// What a scene's find records say when the scene starts: which objects the current visit found
// and in which list slots their sets stand, and what becomes of the sets an earlier visit found
// objects of. A plain function of the records and of the scene's object lookup, so that the
// scene control only carries the answer out.
//
// An earlier visit's sets leave the scene when enough sets remain for a full list (more than
// nine); otherwise their records are erased, so that their objects can be found again.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qelFindRecord.h"

class qelSceneRestore {
public:
    // Where an object id stands in the scene: the position of its set among the playlist's
    // children and of the image in the set.
    struct Place {
        int32_t set = 0;
        int32_t image = 0;
    };
    using Lookup = std::function<std::optional<Place>(const std::u16string &id)>;

    struct Find {
        size_t record = 0;  // index of the record in the list
        std::u16string id;
        Place place;
        int32_t slot = 0;  // 0 .. 9
    };
    struct Plan {
        std::vector<Find> finds;            // current visit, in record order
        std::vector<int32_t> removedSets;   // earlier visits' sets leaving the scene, by first record, each once
        std::vector<size_t> erasedRecords;  // earlier visits' records to erase, highest index first
    };

    // Records not of the area, without an object id, naming no object of the scene, or (current
    // visit) with a slot outside the list are left alone and stay in the list.
    static Plan plan(const std::vector<std::u16string> &records, const std::u16string &area,
                     const qelFindRecord::Visit &visit, bool unlimited, int32_t setCount, const Lookup &lookup);

    // Erases the plan's records from the list (indices highest first, as the plan gives them).
    static void eraseRecords(std::vector<std::u16string> &records, const std::vector<size_t> &erased);

    static constexpr int32_t kFullList = 9;
};
