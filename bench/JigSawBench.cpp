// The jigsaw screen of the main document (the chalet's picture, the deal area and the piece tray
// between its arrows) drawn into the screen of a headless display, with the largest demo level
// (jigsaw2.jsw, 6 x 5 pieces).
//
// CutAtLevelStart: the game's start on the level just read: every piece cut out of the picture
// through its mask, then the deal; against ReadLevel, reading the level's file (its masks,
// reliefs, highlights and shadows decoded). The counter "percent_of_200ms" is the start's CPU time
// in percent of 200 ms.
//
// DragOverTray: a frame in which the held piece follows the mouse up and down over the tray;
// DragTurnedOutOfTray: the same with the held piece turned a quarter and taken out of the tray
// again every sixth frame, so that its growth to full size (neither angle nor scale changing)
// runs in five frames of six, and its counter "copiesPerFrame" the turned or scaled copies made in
// a frame (none is due: no frame changes the angle or the scale); both against FullRedraw, the same
// screen redrawn whole with nothing moving. The counter "percent_of_tick" is the frame's CPU time in
// percent of the game's 33 ms tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "BenchShare.h"
#include "CopyRequests.h"
#include "qelApplication.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawNumbers.h"
#include "qelXMLExtension.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

constexpr float kTick = 0.033f;
constexpr double kStartBudget = 0.2;
constexpr const char16_t *kLevel = u"levels/jigsaw2.jsw";
constexpr const char16_t *kPuzzle = u"jswgamepuzzle";
// The tray's column in the main document: the mouse sweeps it from top to bottom and back.
constexpr int32_t kTrayX = 950, kTrayTop = 150, kTraySweep = 450;

xuiDocument *readDocument(const std::u16string &name) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension());
    parser.addExtension(qelXMLExtension::make());
    return parser.load(name);
}

struct JigSawScreen {
    JigSawScreen() : display(benchDisplay()), target(zebGetRenderTarget()), context(&target) {
        benchMountArchive();
        // The jigsaw's screen taken out of the main document, which keeps its textures.
        main.reset(readDocument(u"envs.kqe"));
        game = xuiCast<qelJigSawGame>(qelDetachFirstNodeOfKind(main.get(), kKindJigSawGame));
        screen.addChild(game);
        placeholder = qelFindNode(kPuzzle, kKindJigSawGamePuzzle, game);
        game->setOwner(&owner);
        game->setFlag(xuiNode::kNodeFlagsAll, true);
        context.applyClip();
    }
    ~JigSawScreen() {
        unload();
        screen.removeChild(game);
        delete game;
    }

    // The level read and its puzzle put in the placeholder's place, as the application does.
    void load() {
        level.reset(readDocument(kLevel));
        puzzle = qelDetachPuzzleById(level.get(), kPuzzle);
        qelReplaceNode(placeholder, puzzle);
        game->setLevelBoard(puzzle);
    }
    void unload() {
        if (!level) return;
        game->levelUnloading();
        qelPutPlaceholderBack(puzzle, placeholder);
        game->setLevelBoard(nullptr);
        level.reset();
    }
    void start() { game->start(level.get(), u"chalet", qelFindFirstNode(kKindJigSawGameScrollBox, game)); }

    // The level started and its topmost loose piece in the player's hand.
    void pickUpAPiece() {
        load();
        start();
        frame();
        qelJigSawGamePiece *top = nullptr;
        for (xuiControl *child : game->pieces()->children())
            if (auto *piece = dynamic_cast<qelJigSawGamePiece *>(child)) top = piece;
        const xuiTexture *shown = top->transformed() ? top->transformed() : top->texture();
        for (int32_t y = shown->height() / 3; y < shown->height() && !game->heldPiece(); ++y)
            for (int32_t x = shown->width() / 3; x < shown->width() && !game->heldPiece(); ++x)
                if (shown->getPixel(x, y) != 0)
                    benchMouse(screen, xuiEventMouseButtonDown, top->rect().x + x, top->rect().y + y);
    }
    void frame() {
        benchFrame(screen, context, kTick);
        zebFlip(display);
    }

    zebDisplay *display;
    xuiTexture target;
    xuiDrawContext context;
    std::unique_ptr<xuiDocument> main, level;
    xuiDocument screen;
    qelApplication owner;
    qelJigSawGame *game = nullptr;
    xuiNode *placeholder = nullptr;
    xuiNode *puzzle = nullptr;
};

JigSawScreen &jigsaw() {
    static JigSawScreen theScreen;
    return theScreen;
}

void CutAtLevelStart(benchmark::State &state) {
    JigSawScreen &s = jigsaw();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.unload();
        s.load();
        state.ResumeTiming();
        const double before = benchCpuSeconds();
        s.start();
        seconds += benchCpuSeconds() - before;
    }
    benchPercentOf(state, "percent_of_200ms", seconds, kStartBudget);
    s.unload();
}

void ReadLevel(benchmark::State &state) {
    for (auto _ : state) {
        std::unique_ptr<xuiDocument> level(readDocument(kLevel));
        benchmark::DoNotOptimize(level.get());
    }
}

// The mouse a step further along its sweep over the tray.
void sweepTray(JigSawScreen &s, int32_t step) {
    const int32_t along = (7 * step) % (2 * kTraySweep);
    benchMouse(s.screen, xuiEventMouseMotion, kTrayX, kTrayTop + (along < kTraySweep ? along : 2 * kTraySweep - along));
}

void DragOverTray(benchmark::State &state) {
    JigSawScreen &s = jigsaw();
    s.pickUpAPiece();
    if (!s.game->heldPiece()) state.SkipWithError("no piece picked up");
    int32_t step = 0;
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        sweepTray(s, step++);
        s.frame();
    }
    benchPercentOf(state, "percent_of_tick", benchCpuSeconds() - before, kTick);
    s.unload();
}

void DragTurnedOutOfTray(benchmark::State &state) {
    JigSawScreen &s = jigsaw();
    s.pickUpAPiece();
    qelJigSawGamePiece *held = s.game->heldPiece();
    if (!held) state.SkipWithError("no piece picked up");
    if (held) held->rotateTo(held->angle() - 90.0f, qelJigSawGame::kTurnSeconds);
    while (held && held->state() == qelJigSawGamePiece::kRotating) s.frame();
    const CopyRequests copies;
    int32_t step = 0;
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        if (step % 6 == 0) {
            held->grow(qelJigSawGame::kGrowSeconds);
            held->setState(qelJigSawGamePiece::kGrowingHeld);
        }
        sweepTray(s, step++);
        s.frame();
    }
    const double seconds = benchCpuSeconds() - before;
    state.counters["copiesPerFrame"] =
        benchmark::Counter(double(CopyRequests::made.size()), benchmark::Counter::kAvgIterations);
    benchPercentOf(state, "percent_of_tick", seconds, kTick);
    s.unload();
}

void FullRedraw(benchmark::State &state) {
    JigSawScreen &s = jigsaw();
    s.pickUpAPiece();
    const double before = benchCpuSeconds();
    for (auto _ : state) {
        s.screen.invalidateAll();
        s.frame();
    }
    benchPercentOf(state, "percent_of_tick", benchCpuSeconds() - before, kTick);
    s.unload();
}

}  // namespace

BENCHMARK(CutAtLevelStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ReadLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DragOverTray)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DragTurnedOutOfTray)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
