// One find of a hidden-object scene as the save file keeps it, "(area:g,m,n):slot['id']": the
// scene control's name, the player's gamesplayed, missions and mission counters at the find, the
// list slot of the object's set and the object's id. Restoring a scene reads the records back;
// a record that does not name the scene and an object id is not used.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class qelFindRecord {
public:
    // The visit a record belongs to: the profile's counters when the find was made.
    struct Visit {
        int32_t gamesPlayed = 0;
        int32_t missions = 0;
        int32_t mission = 0;
    };
    struct Parsed {
        std::u16string id;            // begins with "obj"
        std::optional<int32_t> slot;  // none when the number after the last ':' is not a slot
        bool currentVisit = false;
    };

    // The record text, whole: a long area name or id is kept, not cut, so the record still reads.
    static std::u16string text(std::u16string_view area, const Visit &visit, int32_t slot, std::u16string_view id);

    // The object id and slot of a record of the area; none when the record lacks "(area:", "['obj"
    // or a closing "']" after it. Every record of the area is of the current visit in unlimited
    // mode; in story mode only those made with the visit's counters.
    static std::optional<Parsed> parse(std::u16string_view record, std::u16string_view area, const Visit &visit,
                                       bool unlimited);

    static constexpr int32_t kSlotCount = 10;
};
