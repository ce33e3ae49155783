// The node kinds of a mini-game's mode as a few runs of consecutive numbers. A game folder declares
// its runs once, in its numbers header, and takes each kind constant from them with qelKindIn, which
// refuses at compile time a number outside them; a kind the application names in qelKind.h is
// checked against them with qelKindsHold. So the runs, which the descriptor's mode names as its
// kinds, hold every kind of the mode, and the composition root's uniqueness check over every run
// covers them all.
#pragma once
#include <cstdint>
#include <span>

struct qelKindRange {
    int32_t first = 0;
    int32_t last = -1;

    constexpr bool holds(int32_t kind) const { return kind >= first && kind <= last; }
};

// Whether one of the runs holds the kind.
constexpr bool qelKindsHold(std::span<const qelKindRange> ranges, int32_t kind) {
    for (const qelKindRange &range : ranges)
        if (range.holds(kind)) return true;
    return false;
}

// The kind numbered kind, which one of the runs must hold: a number outside them does not compile.
consteval int32_t qelKindIn(std::span<const qelKindRange> ranges, int32_t kind) {
    if (!qelKindsHold(ranges, kind)) throw "a kind outside its mode's runs";
    return kind;
}
