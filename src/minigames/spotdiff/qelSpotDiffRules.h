// The decisions of spot the difference, as plain functions of plain values: which twin objects
// become this game's differences and on which picture each is left, how a saved difference reads,
// and where a point of one picture lies on the other. The game node applies them to its pictures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class qelRandomSource;

class qelSpotDiffRules {
public:
    // A twin pair that is a difference: its child index in both pictures, and whether the copy
    // left standing is the right picture's.
    struct Difference {
        int32_t index = 0;
        bool right = false;
        bool operator==(const Difference &) const = default;
    };
    // One saved difference: "id:left,1" (found) or "id:right,0".
    struct SavedEntry {
        std::u16string id;
        bool right = false;
        bool found = false;
        bool operator==(const SavedEntry &) const = default;
    };

    // Side modes 0 and 1 stay; 2 becomes 1 on a draw below one half, else 0.
    static int32_t chooseSideMode(int32_t mode, qelRandomSource &random);
    // Shuffles the indices of the available twin pairs and takes the first min(count, available)
    // as differences, each on the right picture on a draw of one half or more.
    static std::vector<Difference> chooseDifferences(int32_t available, int32_t count, qelRandomSource &random);
    // An entry without a colon, or without a comma after it, is none.
    static std::optional<SavedEntry> parseEntry(std::u16string_view text);

    // A point of the right picture (x beyond rightX) on the left one; a left point stays.
    static int32_t toLeftPicture(int32_t x, int32_t rightX, int32_t sideWidth) {
        return x > rightX ? x - sideWidth : x;
    }
    // The same point on the other picture.
    static int32_t toOtherPicture(int32_t x, int32_t rightX, int32_t sideWidth) {
        return x > rightX ? x - sideWidth : x + sideWidth;
    }
};
