// One open entry of a scene's shown list as the profile keeps it, "id:slot": the id of the object
// the entry stands for and its slot. The scene's list is rebuilt from these when it is resumed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class qelListEntryRecord {
public:
    struct Parsed {
        std::u16string id;
        int32_t slot = 0;
    };

    static std::u16string text(std::u16string_view id, int32_t slot);
    // Split at the last ':'; none without one or when the slot is not within 0 .. slotCount - 1.
    static std::optional<Parsed> parse(std::u16string_view entry, int32_t slotCount);

    // The number after the last ':' as the C library's integer reading takes it (leading spaces,
    // a sign, digits up to the first other character; no digits reads 0); none without a ':',
    // or when the number is not within 0 .. slotCount - 1 (a number too long for an int is not).
    static std::optional<int32_t> slotAfterLastColon(std::u16string_view text, int32_t slotCount);
};
