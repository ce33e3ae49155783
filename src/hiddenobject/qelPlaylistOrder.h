// The playlist's choices as plain functions of its children: the order of the sets at the start
// of a fresh scene (one shuffle in unlimited mode; in story mode interactive and plain sets
// shuffled among themselves and a clue set kept out of the first list), which sets a fill shows
// in the ten slots, and which set waits next for a completed entry's place. The orderings answer
// the swaps of child positions, which the playlist replays on its children in order.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class qelPlaylistOrder {
public:
    static constexpr int32_t kSlotCount = 10;
    using Draw = std::function<int32_t()>;  // the runtime's generator, 0 .. 32767
    using Swaps = std::vector<std::pair<int32_t, int32_t>>;

    enum class ChildClass { interactiveSet, plainSet, other };
    struct Child {
        ChildClass kind = ChildClass::plainSet;
        bool clue = false;  // some image of the set is a clue
    };

    // Unlimited mode: one uniform shuffle of n children.
    static Swaps shuffle(int32_t n, const Draw &draw);
    // Story mode; interactiveCount is the number of interactive sets.
    static Swaps order(const std::vector<Child> &children, const Draw &draw, int32_t &interactiveCount);

    struct Fill {
        std::array<int32_t, kSlotCount> slots;  // child position per slot, -1 empty
        int32_t cursor = 0;
    };
    // The shown list of a fill, from the cursor before it and the interactive count of the
    // ordering this fill made (0 when the children were ordered by an earlier fill).
    static Fill fill(int32_t childCount, int32_t cursor, int32_t interactiveCount, const Draw &draw);

    struct SetState {
        bool queued = false;
        bool allDone = false;   // every image has finished its found animation
        bool allFound = false;  // every image is found
        bool shown = false;
    };
    static int32_t countWaiting(const std::vector<SetState> &sets);
    // The next waiting set from the cursor on, wrapping once; the cursor moves past it. None when
    // a whole round finds none (a set counted as waiting may be found and still flying).
    static std::optional<int32_t> nextWaiting(const std::vector<SetState> &sets, int32_t &cursor);

private:
    static void shuffleWithin(const std::vector<int32_t> &positions, const Draw &draw, Swaps &swaps);
};
