// A click in a hidden-object scene of 200 findable objects: ten shown sets of twenty images at
// random places, each 48 x 48 with alpha rising from left to right, tested by slot order, then
// list order, with the pixel under the point (ObjectClick), against the same walk testing only
// the images' rectangles (ReferenceRectangles). The ratio is the cost of the pixel reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "BenchScene.h"
#include "qelObjectClick.h"
#include "xuiImage.h"

namespace {
constexpr int kSize = 48;
constexpr int kSets = 10;
constexpr int kPerSet = 20;

struct ClickScene {
    ClickScene() {
        benchDisplay();
        texture.reset(benchTranslucentTexture(kSize, 1));
        std::mt19937 random(5);
        std::uniform_int_distribution<int> x(0, 1024 - kSize), y(0, 600 - kSize);
        for (int i = 0; i < kSets * kPerSet; ++i) {
            auto image = std::make_unique<xuiImage>();
            image->setTexture(texture.get());
            image->setRect(x(random), y(random), kSize, kSize, false);
            images.push_back(std::move(image));
        }
        slots.assign(kSets, qelObjectClick::Slot{std::vector<qelObjectClick::Image>(kPerSet)});
        std::uniform_int_distribution<int> px(0, 1023), py(0, 599);
        for (int i = 0; i < 1024; ++i) points.emplace_back(px(random), py(random));
    }
    const xuiImage &image(int32_t slot, int32_t index) const { return *images[slot * kPerSet + index]; }

    std::unique_ptr<xuiTexture> texture;
    std::vector<std::unique_ptr<xuiImage>> images;
    std::vector<qelObjectClick::Slot> slots;
    std::vector<std::pair<int32_t, int32_t>> points;
};

ClickScene &scene() {
    static ClickScene theScene;
    return theScene;
}

void ObjectClick(benchmark::State &state) {
    ClickScene &s = scene();
    size_t n = 0;
    for (auto _ : state) {
        const auto [x, y] = s.points[n++ % s.points.size()];
        benchmark::DoNotOptimize(qelObjectClick::pick(
            s.slots, [&](int32_t slot, int32_t index) { return s.image(slot, index).containsPoint(x, y); }));
    }
}

void ReferenceRectangles(benchmark::State &state) {
    ClickScene &s = scene();
    size_t n = 0;
    for (auto _ : state) {
        const auto [x, y] = s.points[n++ % s.points.size()];
        benchmark::DoNotOptimize(qelObjectClick::pick(s.slots, [&](int32_t slot, int32_t index) {
            const xuiRect r = s.image(slot, index).rect();
            return r.x <= x && x < r.right() && r.y <= y && y < r.bottom();
        }));
    }
}

}  // namespace

BENCHMARK(ObjectClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceRectangles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
