// Match three on the larger demo level (9 x 12 cells) in the game's screen of the main document,
// drawn into the screen of a headless display with the game's own art and tuning.
//
// CascadeFrame: the frames of a move's resolution in which blasts sweep the board (items
// vanishing and falling, blast sweeps, the refill dropping in, score pop-ups), reached by a
// scripted player that swaps into runs, bombs first; only those frames are timed. Against
// StillFrame, the same screen redrawn whole with nothing moving. The counter "percent_of_tick" is
// the frame's time (CascadeFrame: its real time, StillFrame: its CPU time) in percent of the game's
// 33 ms tick; "blasts" the sweeps running in a timed frame.
//
// Deal: a new deal of the board, every item drawn so that it stands in no run, with its item
// nodes made; against GridFill, the board's grid of type numbers filled by unchecked draws. The
// counter "percent_of_1ms" is the deal's CPU time in percent of a millisecond.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "BenchScene.h"
#include "BenchShare.h"
#include "qelApplication.h"
#include "qelFallingGrid.h"
#include "qelFallingTile.h"
#include "qelMatchThreeGame.h"
#include "qelMatchThreeGameBoard.h"
#include "qelMatchThreeGameItem.h"
#include "qelMatchThreeNumbers.h"
#include "qelRandomSource.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

constexpr float kTick = 0.033f;
using Cell = qelFallingGrid::Cell;

// Takes the game's reports: a won level is played again, a board without moves is reshuffled.
class BenchOwner : public qelApplication {
public:
    void bonusGameLevelWon() override { won = true; }
    void showMatchThreeNoMoreMoves() override { noMoreMoves = true; }
    void showMatchThreeHelp(bool, int32_t, int32_t, bool) override {}
    bool won = false;
    bool noMoreMoves = false;
};

xuiDocument *readDocument(const std::u16string &name) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension());
    parser.addExtension(qelXMLExtension::make());
    return parser.load(name);
}

struct MatchThreeScreen {
    MatchThreeScreen() : display(benchDisplay()), target(zebGetRenderTarget()), context(&target) {
        benchMountArchive();
        main.reset(readDocument(u"envs.kqe"));
        level.reset(readDocument(u"levels/matchthree1.mtg"));
        game = xuiNodeSearchTraversal::findFirst<qelMatchThreeGame>(main.get());
        board = xuiCast<qelMatchThreeGameBoard>(qelDetachFirstNodeOfKind(level.get(), kKindMatchThreeGameBoard));
        xuiNode *placeholder = qelFindFirstNode(kKindMatchThreeGameBoard, main.get());
        qelReplaceNode(placeholder, board);
        delete placeholder;
        game->setOwner(&owner);
        game->loadTuning(u"match3.xml");
        game->setLevelBoard(board);
        game->setFlags(xuiNode::kNodeFlagsAll);
        xuiRandomSeed(5);
        start();
        context.applyClip();
    }
    ~MatchThreeScreen() { game->levelUnloading(); }

    void start() {
        owner.won = false;
        game->start(u"chalet", false);
    }
    void frame() {
        benchFrame(*main, context, kTick);
        zebFlip(display);
    }
    // The item of a cell; null for a hole or an empty cell.
    qelMatchThreeGameItem *itemAt(Cell cell) const {
        qelFallingTile *tile = board->cellAt(cell.col, cell.row);
        return tile ? static_cast<qelMatchThreeGameItem *>(tile->item()) : nullptr;
    }
    // A swap into a run, one that moves a bomb when there is one.
    std::optional<std::pair<Cell, Cell>> pickMove() const {
        qelMatchThreeRules rules = board->rules();
        std::optional<std::pair<Cell, Cell>> found;
        for (int32_t row = 0; row < board->rows(); ++row)
            for (int32_t col = 0; col < board->cols(); ++col) {
                const std::optional<Cell> to = rules.findMoveFrom(row, col);
                if (!to || !itemAt(*to) || !itemAt({row, col})) continue;
                if (itemAt({row, col})->isBomb()) return std::pair{Cell{row, col}, *to};
                if (!found) found = std::pair{Cell{row, col}, *to};
            }
        return found;
    }
    void press(Cell cell) const {
        const xuiRect &rect = board->cellAt(cell.col, cell.row)->rect();
        benchMouse(*main, xuiEventMouseButtonDown, rect.x + rect.w / 2, rect.y + rect.h / 2);
    }
    // Once the game waits for the player: the next move, a reshuffle, or the level again.
    void play() {
        if (owner.won) return start();
        if (game->state() != qelMatchThreeGame::kPlay || board->state() != qelMatchThreeGameBoard::kIdle) return;
        const std::optional<std::pair<Cell, Cell>> move = pickMove();
        if (!move) return game->shuffle();
        press(move->first);
        press(move->second);
    }
    bool blastsRunning() const { return board->blastCount() > 0; }
    // Frames until the move under way has settled and the game waits for the player.
    void settle() {
        for (int n = 0;
             n < 1000 && (game->state() != qelMatchThreeGame::kPlay || board->state() != qelMatchThreeGameBoard::kIdle);
             ++n)
            frame();
    }

    zebDisplay *display;
    xuiTexture target;
    xuiDrawContext context;
    BenchOwner owner;
    std::unique_ptr<xuiDocument> main, level;
    qelMatchThreeGame *game = nullptr;
    qelMatchThreeGameBoard *board = nullptr;
};

MatchThreeScreen &screen() {
    static MatchThreeScreen theScreen;
    return theScreen;
}

void CascadeFrame(benchmark::State &state) {
    MatchThreeScreen &s = screen();
    int64_t blasts = 0;
    double seconds = 0;
    for (auto _ : state) {
        for (int n = 0; n < 100000 && !s.blastsRunning(); ++n) {
            s.play();
            s.frame();
        }
        blasts += int64_t(s.board->blastCount());
        const auto begin = std::chrono::steady_clock::now();
        s.frame();
        const double frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(frameSeconds);
        seconds += frameSeconds;
        s.play();
    }
    benchPercentOf(state, "percent_of_tick", seconds, kTick);
    state.counters["blasts"] = benchmark::Counter(double(blasts), benchmark::Counter::kAvgIterations);
}

void StillFrame(benchmark::State &state) {
    MatchThreeScreen &s = screen();
    s.settle();
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        s.main->invalidateAll();
        s.frame();
    }
    benchPercentOf(state, "percent_of_tick", benchCpuSeconds() - before, kTick);
}

void Deal(benchmark::State &state) {
    MatchThreeScreen &s = screen();
    s.settle();
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        s.board->deal(false);
        benchmark::DoNotOptimize(s.board->items().size());
    }
    benchPercentOf(state, "percent_of_1ms", benchCpuSeconds() - before, 0.001);
}

void GridFill(benchmark::State &state) {
    MatchThreeScreen &s = screen();
    qelFallingGrid grid = s.board->grid();
    const int32_t types = xuiCast<xuiContainer>(qelFindNode(u"itemtypes", kKindContainer, s.board))->childCount();
    qelRandomSource &random = qelRandomSource::engine();
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        for (int32_t row = 0; row < grid.rows(); ++row)
            for (int32_t col = 0; col < grid.cols(); ++col)
                if (grid.exists(row, col))
                    grid.set(row, col, qelFallingGrid::pickType(random, types, [](int32_t) { return true; }));
        benchmark::DoNotOptimize(grid.at(0, 0));
    }
    benchPercentOf(state, "percent_of_1ms", benchCpuSeconds() - before, 0.001);
}

}  // namespace

BENCHMARK(CascadeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Deal)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(GridFill)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
