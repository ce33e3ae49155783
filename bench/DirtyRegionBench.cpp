// Adding 1,000 random rectangles to a document's dirty region, against the brute-force
// reference of marking the same rectangles in a screen-sized mask.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "xuiDocument.h"

namespace {
// Control-sized rectangles (8 to 120 pixels), some reaching past the screen's edges.
const std::vector<xuiRect> &randomRects() {
    static const std::vector<xuiRect> rects = [] {
        std::mt19937 random(1234);
        std::uniform_int_distribution<int> x(-50, 1024), y(-50, 768), size(8, 120);
        std::vector<xuiRect> out;
        for (int i = 0; i < 1000; ++i) out.push_back({x(random), y(random), size(random), size(random)});
        return out;
    }();
    return rects;
}

void DirtyRegionAdd(benchmark::State &state) {
    for (auto _ : state) {
        xuiDocument document;
        for (const xuiRect &r : randomRects()) document.invalidate(r);
        benchmark::DoNotOptimize(document.region().size());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(DirtyRegionAdd);

void ReferenceMaskMark(benchmark::State &state) {
    std::vector<uint8_t> mask(1024 * 768);
    for (auto _ : state) {
        std::fill(mask.begin(), mask.end(), 0);
        for (const xuiRect &r : randomRects()) {
            const xuiRect c = xuiRect::intersection(r, xuiRectList::kScreenBounds);
            for (int row = c.y; row < c.bottom(); ++row)
                std::fill_n(mask.begin() + row * 1024 + c.x, std::max(c.w, 0), uint8_t(1));
        }
        benchmark::DoNotOptimize(mask.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ReferenceMaskMark);
}  // namespace

BENCHMARK_MAIN();
