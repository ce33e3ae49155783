// The mahjong shuffle on the largest demo layout (the pagoda, 84 tiles on four layers): the
// faces exchanged and the greedy clear test run until it passes (ShuffleWithClearTest, with
// the attempts it took per shuffle and the share of shuffles that passed), against filling the
// board's grid with the same tiles once (ReferencePlainFill). The ratio is what the shuffle
// costs in grid fills.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "osText.h"
#include "qelApplication.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"
#include "qelMahjongRules.h"
#include "qelRandomSource.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

class SeededRandom : public qelRandomSource {
public:
    explicit SeededRandom(uint32_t seed) { xuiRandomSeed(seed); }
    int32_t draw() override { return xuiRandom(); }
};

struct Pagoda {
    Pagoda() {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        const std::filesystem::path path =
            std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels" / "mahjong2.msg";
        level.reset(parser.load(osToUtf16(path.string())));
        board = xuiCast<qelMahjongGameBoard>(qelFindFirstNode(kKindMahjongGameBoard, level.get()));
        board->loadTileSets();
        for (int i = 0; i < board->childCount(); ++i) {
            auto *tile = xuiCast<qelMahjongGameTilePiece>(board->childAt(i));
            tile->face.set = board->findTileSet(tile->face.setName);
            tiles.push_back(tile);
        }
    }
    std::unique_ptr<xuiDocument> level;
    qelMahjongGameBoard *board = nullptr;
    qelMahjongRules::Tiles tiles;
};

void ShuffleWithClearTest(benchmark::State &state) {
    Pagoda pagoda;
    qelMahjongRules rules(pagoda.board->grid(), pagoda.board->geometry().layers);
    SeededRandom random(11);
    int64_t attempts = 0, passed = 0;
    for (auto _ : state) {
        const qelMahjongRules::Shuffle shuffle = rules.shuffle(pagoda.tiles, random);
        attempts += shuffle.attempts;
        passed += shuffle.clearable;
    }
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
    state.counters["passed"] = benchmark::Counter(double(passed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShuffleWithClearTest)->Unit(benchmark::kMicrosecond);

void ReferencePlainFill(benchmark::State &state) {
    Pagoda pagoda;
    for (auto _ : state) {
        pagoda.board->grid().fill(pagoda.tiles);
        benchmark::DoNotOptimize(pagoda.board->grid().cellAt(0, 0, 2));
    }
}
BENCHMARK(ReferencePlainFill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
