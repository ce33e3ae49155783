/*
 * Computes the playlist's orderings and choices from positions and flags alone, leaving the
 * children themselves untouched. Randomness comes from the caller's draw, so the number and order
 * of its calls shape the result. The interactive count that order reports goes into the fill that
 * follows it, and each fill returns the cursor for the next one.
 */
#include "qelPlaylistOrder.h"

#include <algorithm>

// A Fisher-Yates shuffle over the given positions; children elsewhere do not move. The list names
// places and is not permuted itself, since replaying the swaps moves the children. For positions
// 2, 5, 7 a first draw of 4 gives k = 4 % 3 = 1 and the swap (2, 5).
void qelPlaylistOrder::shuffleWithin(const std::vector<int32_t> &positions, const Draw &draw, Swaps &swaps) {
    const auto n = static_cast<int32_t>(positions.size());
    for (int32_t i = 0; i < n - 1; ++i) {
        const int32_t k = i + draw() % (n - i);
        if (k != i) swaps.emplace_back(positions[i], positions[k]);
    }
}

qelPlaylistOrder::Swaps qelPlaylistOrder::shuffle(int32_t n, const Draw &draw) {
    std::vector<int32_t> positions(static_cast<size_t>(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) positions[i] = i;
    Swaps swaps;
    shuffleWithin(positions, draw, swaps);
    return swaps;
}

qelPlaylistOrder::Swaps qelPlaylistOrder::order(const std::vector<Child> &children, const Draw &draw,
                                                int32_t &interactiveCount) {
    std::vector<int32_t> interactive, plain;
    for (int32_t i = 0; i < static_cast<int32_t>(children.size()); ++i) {
        if (children[i].kind == ChildClass::interactiveSet) interactive.push_back(i);
        if (children[i].kind == ChildClass::plainSet) plain.push_back(i);
    }
    interactiveCount = static_cast<int32_t>(interactive.size());
    Swaps swaps;
    shuffleWithin(interactive, draw, swaps);
    shuffleWithin(plain, draw, swaps);
    // Follow the children through the swaps to find where the first clue set now stands.
    std::vector<int32_t> at(children.size());
    for (size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int32_t>(i);
    for (const auto &[a, b] : swaps) std::swap(at[a], at[b]);
    for (int32_t position = interactiveCount; position < static_cast<int32_t>(at.size()); ++position) {
        const Child &child = children[at[position]];
        if (child.kind == ChildClass::other || !child.clue) continue;
        // A clue set among the first ten positions trades places with a plain position beyond the
        // tenth. With 12 plain sets the remainder is taken by 2, so a draw of 5 gives r = 1 and
        // picks plain[11]. With ten or fewer there is no such position, and the modulus would be
        // zero.
        if (position < kSlotCount && plain.size() > static_cast<size_t>(kSlotCount)) {
            const auto r = static_cast<uint32_t>(draw()) % static_cast<uint32_t>(plain.size() - kSlotCount);
            swaps.emplace_back(position, plain[r + kSlotCount]);
        }
        break;
    }
    return swaps;
}

qelPlaylistOrder::Fill qelPlaylistOrder::fill(int32_t childCount, int32_t cursor, int32_t interactiveCount,
                                              const Draw &draw) {
    Fill fill;
    fill.slots.fill(-1);
    cursor += interactiveCount;
    const auto child = [&](int64_t position) { return position < childCount ? static_cast<int32_t>(position) : -1; };
    fill.slots[0] = interactiveCount > 0 ? child(0) : child(cursor);
    // Slot 0 holds the child at the cursor unless it holds the interactive set; the plain sets
    // follow it from the cursor on.
    const int64_t first = interactiveCount > 0 ? std::max(cursor - 1, 0) : cursor;
    // The children left from the cursor on; the remainder by m wraps within them. With 14
    // children, cursor 10 and no interactive set, m is 4 and the slots hold 10, 11, 12, 13, 10, 11
    // and so on. When m is not positive the slots stay empty and no division by zero occurs.
    const int64_t m = int64_t(childCount) - cursor;
    for (int32_t o = 1; o < kSlotCount; ++o) fill.slots[o] = m > 0 ? child(o % m + first) : -1;
    if (interactiveCount > 0) {
        const int32_t r = draw() % kSlotCount;
        if (r != 0) std::swap(fill.slots[0], fill.slots[r]);
    }
    // In that example the cursor would become 20, past the 14 children, so it returns to 0.
    fill.cursor = cursor - interactiveCount + kSlotCount;
    if (childCount < fill.cursor) fill.cursor = interactiveCount;
    return fill;
}

int32_t qelPlaylistOrder::countWaiting(const std::vector<SetState> &sets) {
    return static_cast<int32_t>(
        std::count_if(sets.begin(), sets.end(), [](const SetState &s) { return !s.queued && !s.allDone && !s.shown; }));
}

// The cursor moves on before the set is tested, so a returned set is not the next one tried. With
// three sets, cursor 2 and only set 0 waiting, it tries 2, wraps, returns 0 and leaves the cursor
// at 1.
std::optional<int32_t> qelPlaylistOrder::nextWaiting(const std::vector<SetState> &sets, int32_t &cursor) {
    const auto n = static_cast<int32_t>(sets.size());
    for (int32_t tried = 0; tried < n; ++tried) {
        if (cursor < 0 || cursor >= n) cursor = 0;
        const int32_t position = cursor++;
        const SetState &s = sets[position];
        if (!s.queued && !s.allFound && !s.shown) return position;
    }
    return std::nullopt;
}
