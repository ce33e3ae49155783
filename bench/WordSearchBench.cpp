// Generating a word-search grid (GridGeneration: at most ten words of a demo list hidden, filler
// letters drawn and scrubbed of every hidden and filter word) against filling the same grid with
// random letters and nothing else (PlainFill), in the same run, on the demo levels' 10 x 10 and
// 12 x 10 grids and the largest grid a level may have, 19 x 19. The goal is 10 ms a grid.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "qelRandomSource.h"
#include "qelWordSearchRules.h"
#include "xuiRandom.h"

namespace {

class EngineDraws : public qelRandomSource {
public:
    int32_t draw() override { return xuiRandom(); }
};

const std::vector<std::u16string> &words() {
    static const std::vector<std::u16string> list = qelWordSearchRules::candidates(
        u"LANTERN,SPICES,CARPET,TEAPOT,DATES,SAFFRON,CAMEL,CARAVANSERAI,MARKET,BAZAAR,OASIS,MINT");
    return list;
}

void PlainFill(benchmark::State &state) {
    EngineDraws random;
    xuiRandomSeed(1);
    const auto columns = int32_t(state.range(0)), rows = int32_t(state.range(1));
    for (auto _ : state) {
        qelWordSearchRules rules(columns, rows);
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c) rules.setLetter({c, r}, char16_t(u'A' + random.draw() % 26));
        benchmark::DoNotOptimize(rules.letter({0, 0}));
    }
}

void GridGeneration(benchmark::State &state) {
    EngineDraws random;
    xuiRandomSeed(1);
    const auto columns = int32_t(state.range(0)), rows = int32_t(state.range(1));
    const std::vector<std::u16string> filter = qelWordSearchRules::filterWords();
    for (auto _ : state) {
        qelWordSearchRules rules(columns, rows);
        benchmark::DoNotOptimize(rules.generate(words(), filter, random));
    }
}

}  // namespace

BENCHMARK(PlainFill)->Args({10, 10})->Args({12, 10})->Args({19, 19})->Unit(benchmark::kMicrosecond);
BENCHMARK(GridGeneration)->Args({10, 10})->Args({12, 10})->Args({19, 19})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
