// The real game's frames, screen by screen: the built program run headless on the platform
// library's virtual clock (each frame one 33 ms tick, frames as fast as the game draws them) with
// the end-to-end tests' scripted input and stored players, through each screen's busiest path,
// its frame log (ZEB_FRAME_LOG) giving each flip's main-thread CPU time, its real time, the audio
// catch-up's part of the CPU time and the resident sizes.
//
// Each benchmark is one run of the game from its start, its screen a window of flips:
//   Start          from the first flip to the main menu taking clicks
//   Start4Cores    the same, the game allowed only four processors (three texture decoders
//                  beside its main thread, which decodes beside them once it waits)
//   HiddenObject   the chalet from its entry: its things all found, and the all-objects-picked
//                  dialog opening
//   MatchThree     the fifth mission's level from its entry: the swaps of a known win and their
//                  cascades
//   JigSaw         the sixth mission's pieces turned upright and dragged home a step a frame
//   FinalJigSaw    the final jigsaw from its entry, after the last mission: its help, then the same
//                  for its pieces
//   Mahjong        the eighth mission's level from its entry: its help, the tiles cleared pair by
//                  pair, the win and the entry of the place's own game after it
//   Map            the first mission's map, the pointer sweeping between its button and the others'
//   MiniGameEntry  the sixth mission's jigsaw entered from the main menu to its help dialog
//   MiniGameHelp   the same after the entry's own flip: the fade into the game, the help opening
//                  and closing, and the doors opening up to the jigsaw's first drag
//   SceneZoom      the map's zoom into the chalet, up to the flip that enters the scene
// and the counters, each the median of three runs:
//   max_ms, p99_ms             main-thread CPU of a flip, the audio catch-up taken out
//   entry_ms                   the same for the slowest flip of the window that enters a scene or
//                              a mini-game (an entry's budget is not a play frame's): kept out of
//                              max_ms and p99_ms; 0 where the window enters nothing
//   wall_max_ms                the real time of the slowest flip: the main thread's CPU and its
//                              waits (for the texture decoders, for processors others hold)
//   window_wall_ms             the real time of all the window's flips (the start: to the menu)
//   catchup_max_ms, _p99_ms    the audio catch-up's own (on the virtual clock the main thread mixes
//                              what the audio thread mixes on the real clock)
//   rss_mb                     the process's peak resident size at the window's end
//   floor_ms, first_rss_mb     the floors, measured with each run
//   *_x_floor, rss_x_first     each against its floor (the real times against the floor's CPU)
// The floor of a frame is a bare program's frame that pays only the texture update and present
// of the whole screen: this process's own display on the same platform library and video driver,
// the whole screen changed and flipped, the median thread CPU of 60 flips right before each run.
// (The game's idle menu presents nothing, as nothing changes, and costs about 0.1 ms.) The floor of
// the resident size is the game's own at its first flip: the program, its libraries and window,
// and the first splash screen. Reported, not judged.
//
//   cmake --build build --target bench_GameFrameBench && build/bench/bench_GameFrameBench
// (--benchmark_filter=Map for one screen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sched.h>
#include <time.h>

#include "BenchScene.h"
#include "FrameLogLine.h"
#include "GameRun.h"
#include "JigSawPieces.h"
#include "MahjongDeal.h"
#include "MatchThreePlayer.h"
#include "PlayerSave.h"
#include "RouteScript.h"
#include "SceneThing.h"
#include "StageFiles.h"
#include "TempDir.h"
#include "osText.h"
#include "qelFinalJigSawGame.h"
#include "qelJigSawGame.h"

namespace {

constexpr uint32_t kSeed = 20261219;
constexpr int kFloorFlips = 60;
// Runs of each screen; the figures are their medians.
constexpr int kRuns = 3;
// Off the boards, where the pointer lights nothing up.
constexpr int kAwayX = 1000, kAwayY = 20;
// The frames a jigsaw piece is dragged home over.
constexpr int kCarryFrames = 30;
// The adventure button's click, at the menu's frame, enters the player's mini-game two flips later.
constexpr int kMiniGameEntryFlip = RouteScript::kMenuFrame + 2;
// A scene button's click on the map zooms into the scene, which is entered at the zoom's end.
constexpr int kSceneZoomFlips = 16;

// A screen's run: the player's save written into the home, the route, the flips [from, to)
// that are the screen, those of them that enter a scene or a mini-game, and the number of
// processors the game may use (0: all of this process's).
struct ScreenRun {
    std::function<void(const TempDir &)> player;
    RouteScript route;
    int from = 0, to = 0;
    std::vector<int> entries;
    int cores = 0;
};

// Runs `start` with the calling thread (and so a process it starts) allowed only the first
// `cores` of its processors; with all of them when `cores` is 0 or no fewer than it has.
void withProcessors(int cores, const std::function<void()> &start) {
    cpu_set_t all, first;
    CPU_ZERO(&first);
    const bool limit = cores > 0 && sched_getaffinity(0, sizeof all, &all) == 0 && CPU_COUNT(&all) > cores;
    for (int cpu = 0, kept = 0; limit && cpu < CPU_SETSIZE && kept < cores; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &first);
            ++kept;
        }
    const bool limited = limit && sched_setaffinity(0, sizeof first, &first) == 0;
    start();
    if (limited) sched_setaffinity(0, sizeof all, &all);
}

// The frame log of one run of the game on the route, with the seed fixed; empty when the game did
// not end by itself with code 0.
std::vector<FrameLogLine> play(const ScreenRun &run) {
    TempDir home;
    if (run.player) run.player(home);
    GameRun game(home, "bench");
    game.process().setEnv("XUI_RANDOM_SEED", std::to_string(kSeed));
    withProcessors(run.cores, [&] { game.script(home, run.route.text()).start(); });
    const TestProcessResult result = game.process().wait(std::chrono::seconds(300));
    if (!result.exitedWith(0)) return {};
    return FrameLogLine::readFile(game.frameLog());
}

double milliseconds(uint64_t microseconds) { return double(microseconds) / 1000.0; }

uint64_t threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return uint64_t(now.tv_sec) * 1000000 + uint64_t(now.tv_nsec) / 1000;
}

// The value at the fraction of the sorted values (0.5 the median, 0.99 the p99, 1 the max).
double quantile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(fraction * double(values.size() - 1) + 0.5)];
}

// The floor's frame: the whole screen of this process's display changed, then flipped; the
// median CPU time of the flips, in ms.
double floorMs() {
    zebDisplay *display = benchDisplay();
    xuiTexture screen(zebGetRenderTarget());
    xuiDrawContext context(&screen);
    std::vector<double> flips;
    for (int flip = 0; flip < kFloorFlips; ++flip) {
        context.clearRect({0, 0, 1024, 768}, flip % 2 ? 0xff000000u : 0xff406080u);
        const uint64_t begin = threadCpuMicroseconds();
        zebFlip(display);
        flips.push_back(milliseconds(threadCpuMicroseconds() - begin));
    }
    return quantile(flips, 0.5);
}

// The flips of a window: each play flip's CPU time without the catch-up, the catch-up's, its real
// time; the slowest entry flip's CPU time without the catch-up; the real time of all the flips and
// the peak resident size at the window's end.
struct Window {
    std::vector<double> workMs, catchUpMs, wallMs;
    double entryMs = 0, allWallMs = 0;
    double peakMb = 0;
};

Window window(const std::vector<FrameLogLine> &lines, const ScreenRun &run) {
    Window flips;
    for (const FrameLogLine &line : lines) {
        if (line.flip < uint64_t(run.from) || line.flip >= uint64_t(run.to)) continue;
        const uint64_t catchUp = std::min(line.audioMicroseconds, line.cpuMicroseconds);
        const double workMs = milliseconds(line.cpuMicroseconds - catchUp);
        flips.peakMb = std::max(flips.peakMb, double(line.peakKilobytes) / 1024.0);
        flips.allWallMs += milliseconds(line.wallMicroseconds);
        if (std::find(run.entries.begin(), run.entries.end(), int(line.flip)) != run.entries.end()) {
            flips.entryMs = std::max(flips.entryMs, workMs);
            continue;
        }
        flips.workMs.push_back(workMs);
        flips.catchUpMs.push_back(milliseconds(catchUp));
        flips.wallMs.push_back(milliseconds(line.wallMicroseconds));
    }
    return flips;
}

// One run's figures, in ms and MB.
struct Figures {
    double maxMs = 0, p99Ms = 0, entryMs = 0, catchUpMaxMs = 0, catchUpP99Ms = 0, wallMaxMs = 0, windowWallMs = 0,
           rssMb = 0, floorMs = 0, firstRssMb = 0;
};

std::optional<Figures> measureOnce(const ScreenRun &run) {
    Figures figures;
    figures.floorMs = floorMs();
    const std::vector<FrameLogLine> lines = play(run);
    const Window flips = window(lines, run);
    if (flips.workMs.empty() || figures.floorMs <= 0) return std::nullopt;
    figures.maxMs = quantile(flips.workMs, 1);
    figures.p99Ms = quantile(flips.workMs, 0.99);
    figures.entryMs = flips.entryMs;
    figures.catchUpMaxMs = quantile(flips.catchUpMs, 1);
    figures.catchUpP99Ms = quantile(flips.catchUpMs, 0.99);
    figures.wallMaxMs = quantile(flips.wallMs, 1);
    figures.windowWallMs = flips.allWallMs;
    figures.rssMb = flips.peakMb;
    figures.firstRssMb = double(lines.front().residentKilobytes) / 1024.0;
    return figures;
}

// The median of the runs' figures, each taken apart.
double median(const std::vector<Figures> &runs, double Figures::*figure) {
    std::vector<double> values;
    for (const Figures &run : runs) values.push_back(run.*figure);
    return quantile(values, 0.5);
}

void measure(benchmark::State &state, const ScreenRun &run) {
    for (auto _ : state) {
        std::vector<Figures> runs;
        for (int n = 0; n < kRuns; ++n) {
            const std::optional<Figures> figures = measureOnce(run);
            if (!figures) {
                state.SkipWithError("the game did not play the route to its end and quit with code 0");
                return;
            }
            runs.push_back(*figures);
        }
        const double maxMs = median(runs, &Figures::maxMs), p99Ms = median(runs, &Figures::p99Ms);
        const double catchUpMax = median(runs, &Figures::catchUpMaxMs);
        const double wallMax = median(runs, &Figures::wallMaxMs), windowWall = median(runs, &Figures::windowWallMs);
        const double rss = median(runs, &Figures::rssMb), floor = median(runs, &Figures::floorMs);
        const double firstRss = median(runs, &Figures::firstRssMb);
        state.SetIterationTime(maxMs / 1000.0);
        state.counters["max_ms"] = maxMs;
        state.counters["p99_ms"] = p99Ms;
        state.counters["entry_ms"] = median(runs, &Figures::entryMs);
        state.counters["catchup_max_ms"] = catchUpMax;
        state.counters["catchup_p99_ms"] = median(runs, &Figures::catchUpP99Ms);
        state.counters["wall_max_ms"] = wallMax;
        state.counters["window_wall_ms"] = windowWall;
        state.counters["rss_mb"] = rss;
        state.counters["floor_ms"] = floor;
        state.counters["first_rss_mb"] = firstRss;
        state.counters["max_x_floor"] = maxMs / floor;
        state.counters["p99_x_floor"] = p99Ms / floor;
        state.counters["catchup_max_x_floor"] = catchUpMax / floor;
        state.counters["wall_max_x_floor"] = wallMax / floor;
        state.counters["window_wall_x_floor"] = windowWall / floor;
        state.counters["rss_x_first"] = rss / firstRss;
        state.counters["flips"] = double(run.to - run.from);
    }
}

// The game's archive mounted here, so that the mini-games' deals are laid out by the game's own
// nodes as the real game lays them out.
void mountArchive() {
    benchBindPlatform();
    benchMountArchive();
}

// The adventure button of a player in a mini-game, its help dialog closed after `helpFrames` and
// the pointer taken away `playFrames` later.
void enterMiniGame(RouteScript &route, int helpFrames, int playFrames) {
    route.adventure().after(helpFrames).dialogOk().after(playFrames).move(kAwayX, kAwayY).after(1);
}

ScreenRun start() {
    ScreenRun run;
    run.route.at(RouteScript::kMenuFrame).after(10).quit();
    run.from = 1;
    run.to = RouteScript::kMenuFrame;
    return run;
}

ScreenRun startOnFourCores() {
    ScreenRun run = start();
    run.cores = 4;
    return run;
}

ScreenRun hiddenObject() {
    constexpr int kScene = RouteScript::kMenuFrame + RouteScript::kMapFrames + 150;
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().writeTo(home); };
    run.route.toMap().click(sceneButton("chalet"));
    run.from = run.route.frame() + 1 + kSceneZoomFlips;
    run.entries = {run.from};
    findEverything(run.route.at(kScene + 40), sceneThings("chalet"));
    run.route.after(200);
    run.to = run.route.frame();
    run.route.dialogOk().after(30).quit();
    return run;
}

ScreenRun matchThree() {
    constexpr int kMission = 5;
    constexpr int kDealt = RouteScript::kMenuFrame + 240;
    mountArchive();
    const StageRow level = missionLevels().at(kMission - 1).back();
    const MatchThreePlayer player(level.at("minigame"), kSeed, level.at("location"));
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().inMiniGame(kMission).firstTimeFlagsCleared().writeTo(home); };
    run.route.adventure().at(kDealt);
    run.from = kMiniGameEntryFlip;
    run.entries = {run.from};
    player.swapEach(run.route);
    run.to = run.route.frame();
    run.route.after(10).quit();
    return run;
}

// A jigsaw entered through its help, then each piece of its deal picked up, turned upright and
// dragged home.
ScreenRun placingPieces(std::function<void(const TempDir &)> player, int helpFrames, int playFrames,
                        const std::vector<JigSawPieces::Move> &moves) {
    ScreenRun run;
    run.player = std::move(player);
    enterMiniGame(run.route, helpFrames, playFrames);
    run.from = run.route.frame();
    JigSawPieces::place(run.route, moves, kCarryFrames);
    run.to = run.route.frame();
    run.route.after(10).quit();
    return run;
}

ScreenRun jigSaw() {
    constexpr int kMission = 6;
    mountArchive();
    const StageRow level = missionLevels().at(kMission - 1).back();
    return placingPieces([](const TempDir &home) { PlayerSave().inMiniGame(kMission).writeTo(home); },
                         JigSawPieces::kHelpFrames, JigSawPieces::kDoorsFrames,
                         JigSawPieces::dealt<qelJigSawGame>(osToUtf16(level.at("minigame")), nullptr,
                                                            osToUtf16(level.at("location")), kSeed));
}

// The final jigsaw has no doors: play starts with its help closed. Its window begins at its entry.
ScreenRun finalJigSaw() {
    mountArchive();
    ScreenRun run = placingPieces(
        [](const TempDir &home) {
            PlayerSave().atFinalStage(PlayerSave::FinalStage::kJigsaw).firstTimeFlagsCleared().writeTo(home);
        },
        JigSawPieces::kFinalFrames, 1,
        JigSawPieces::dealt<qelFinalJigSawGame>(u"jigsaw.fjs", u"finaljswgamepuzzle", {}, kSeed));
    run.from = kMiniGameEntryFlip;
    run.entries = {run.from};
    return run;
}

// The route's wait after the last pair outlasts its tiles' fade: the win enters the place's own
// game this many flips before that wait ends.
constexpr int kWonToPlaceGameEntry = 5;

ScreenRun mahjong() {
    constexpr int kMission = 8;
    mountArchive();
    const MahjongDeal deal(missionLevels().at(kMission - 1).back());
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().inMiniGame(kMission).writeTo(home); };
    enterMiniGame(run.route, MahjongDeal::kHelpFrames, MahjongDeal::kFadeInFrames);
    run.from = kMiniGameEntryFlip;
    deal.takePairs(run.route, deal.clearing());
    run.entries = {run.from, run.route.frame() - kWonToPlaceGameEntry};
    run.route.after(150);
    run.to = run.route.frame();
    run.route.quit();
    return run;
}

ScreenRun map() {
    constexpr int kStepFrames = 8, kRounds = 4;
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().writeTo(home); };
    run.route.toMap().move(kAwayX, kAwayY).after(30);
    run.from = run.route.frame();
    // From the button of the player's place (the one the map offers) out to the button of each
    // other place of the story and back, a step a frame, four times over: the pointer enters and leaves the
    // offered button again and again and crosses the map between.
    const std::string here = missionLevels().front().front().at("location");
    std::vector<std::string> places;
    for (const std::vector<StageRow> &mission : missionLevels())
        for (const StageRow &row : mission)
            if (row.count("location") && row.at("location") != here && !sceneButton(row.at("location")).empty() &&
                std::find(places.begin(), places.end(), row.at("location")) == places.end())
                places.push_back(row.at("location"));
    int x = kAwayX, y = kAwayY;
    const auto sweepTo = [&](const ScreenRect &button) {
        for (int step = 1; step <= kStepFrames; ++step)
            run.route
                .move(x + (button.centreX() - x) * step / kStepFrames, y + (button.centreY() - y) * step / kStepFrames)
                .after(1);
        x = button.centreX();
        y = button.centreY();
    };
    for (int round = 0; round < kRounds; ++round)
        for (const std::string &place : places) {
            sweepTo(sceneButton(here));
            sweepTo(sceneButton(place));
        }
    run.to = run.route.frame();
    run.route.after(10).quit();
    return run;
}

ScreenRun miniGameEntry() {
    constexpr int kMission = 6;
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().inMiniGame(kMission).writeTo(home); };
    run.route.adventure();
    run.from = RouteScript::kMenuFrame;
    run.route.after(JigSawPieces::kHelpFrames);
    run.to = run.route.frame();
    run.route.dialogOk().after(10).quit();
    return run;
}

// The frames after the entry's own are play: up to the jigsaw's first drag (the JigSaw screen's
// route from there on).
ScreenRun miniGameHelp() {
    constexpr int kMission = 6;
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().inMiniGame(kMission).writeTo(home); };
    enterMiniGame(run.route, JigSawPieces::kHelpFrames, JigSawPieces::kDoorsFrames);
    run.from = kMiniGameEntryFlip + 1;
    run.to = run.route.frame();
    run.route.after(10).quit();
    return run;
}

ScreenRun sceneZoom() {
    ScreenRun run;
    run.player = [](const TempDir &home) { PlayerSave().writeTo(home); };
    run.route.toMap().click(sceneButton("chalet"));
    run.from = run.route.frame() + 1;
    run.entries = {run.from + kSceneZoomFlips};
    run.to = run.entries.front() + 1;
    run.route.after(kSceneZoomFlips + 30).quit();
    return run;
}

void registerScreens() {
    const std::pair<const char *, ScreenRun (*)()> screens[] = {
        {"Start", start},
        {"Start4Cores", startOnFourCores},
        {"HiddenObject", hiddenObject},
        {"MatchThree", matchThree},
        {"JigSaw", jigSaw},
        {"FinalJigSaw", finalJigSaw},
        {"Mahjong", mahjong},
        {"Map", map},
        {"MiniGameEntry", miniGameEntry},
        {"MiniGameHelp", miniGameHelp},
        {"SceneZoom", sceneZoom},
    };
    // Each screen's route is built once, at its first repetition.
    for (const auto &[name, screen] : screens)
        benchmark::RegisterBenchmark(
            name,
            [screen, run = std::make_shared<std::optional<ScreenRun>>()](benchmark::State &state) {
                if (!*run) *run = screen();
                measure(state, **run);
            })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}

}  // namespace

int main(int argc, char **argv) {
    registerScreens();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
