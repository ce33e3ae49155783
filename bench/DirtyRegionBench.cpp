// Adding R random rectangles to a document's dirty region and reading back the dirty area over
// the screen, as a frame does (DirtyRegionAdd/R), against the brute-force reference of marking
// the same rectangles in a screen-sized mask (ReferenceMaskMark/R). The growth from R = 100 to
// R = 3,000 is the figure to watch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "xuiDocument.h"

namespace {
// Control-sized rectangles (8 to 120 pixels), some reaching past the screen's edges.
std::vector<xuiRect> randomRects(int64_t count) {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> x(-50, 1024), y(-50, 768), size(8, 120);
    std::vector<xuiRect> out;
    for (int64_t i = 0; i < count; ++i) out.push_back({x(random), y(random), size(random), size(random)});
    return out;
}

void DirtyRegionAdd(benchmark::State &state) {
    const std::vector<xuiRect> rects = randomRects(state.range(0));
    xuiDocument document;
    for (auto _ : state) {
        for (const xuiRect &r : rects) document.invalidate(r);
        benchmark::DoNotOptimize(document.coverRegion(xuiRectList::kScreenBounds).size());
        document.clearDirty();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DirtyRegionAdd)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void ReferenceMaskMark(benchmark::State &state) {
    const std::vector<xuiRect> rects = randomRects(state.range(0));
    std::vector<uint8_t> mask(1024 * 768);
    for (auto _ : state) {
        std::fill(mask.begin(), mask.end(), 0);
        for (const xuiRect &r : rects) {
            const xuiRect c = xuiRect::intersection(r, xuiRectList::kScreenBounds);
            for (int row = c.y; row < c.bottom(); ++row)
                std::fill_n(mask.begin() + row * 1024 + c.x, std::max(c.w, 0), uint8_t(1));
        }
        benchmark::DoNotOptimize(mask.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReferenceMaskMark)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
