// Presenting the screen on a headless display: after a 64 x 64 change (PresentSmall) against
// after a change of the whole screen (PresentFull). Only the flip is timed.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

namespace {
void presentAfterClearing(benchmark::State &state, int32_t w, int32_t h) {
    zebDisplay *display = benchDisplay();
    xuiTexture screen(zebGetRenderTarget());
    xuiDrawContext context(&screen);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int32_t x = (frame * 97) % (1024 - w + 1), y = (frame * 61) % (768 - h + 1);
        context.clearRect({x, y, w, h}, frame % 2 ? 0xff000000u : 0xff406080u);
        ++frame;
        state.ResumeTiming();
        zebFlip(display);
    }
}

void PresentSmall(benchmark::State &state) { presentAfterClearing(state, 64, 64); }
void PresentFull(benchmark::State &state) { presentAfterClearing(state, 1024, 768); }

BENCHMARK(PresentSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(PresentFull)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
