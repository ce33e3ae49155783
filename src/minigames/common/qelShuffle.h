// The shuffles of the mini-games, over any list, drawing from a random source.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "qelRandomSource.h"

// Fisher-Yates: entry i changes places with entry i + draw % (n - i), for i from 0 to n - 2.
template <class T>
void qelShuffle(std::vector<T> &list, qelRandomSource &random) {
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) std::swap(list[i], list[i + size_t(random.draw()) % (n - i)]);
}

// Sattolo's shuffle: as Fisher-Yates, but an entry never stays (a draw that would keep it is
// drawn again), so the result is one cycle through every entry and none keeps its place. Lists
// of fewer than two entries stay as they are. A source that only ever draws multiples of n - i
// would never end: after a bounded number of draws the next entry is taken instead.
template <class T>
void qelSattoloShuffle(std::vector<T> &list, qelRandomSource &random) {
    constexpr int kMaxDraws = 64;
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t k = 0;
        for (int tries = 0; k == 0 && tries < kMaxDraws; ++tries) k = size_t(random.draw()) % (n - i);
        if (k == 0) k = 1;
        std::swap(list[i], list[i + k]);
    }
}
