// The real game, headless: start-up, frames, the single-instance guard and every way it ends.
#include "FrameChecks.h"
#include "FrameLogLine.h"
#include "GameRun.h"
#include "GeneratorRun.h"
#include "LaterMiniGames.h"
#include "StageFiles.h"
#include "TempDir.h"
#include "TestProcess.h"
#include "UserFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>

namespace {

using namespace std::chrono_literals;

struct ScriptCase {
    const char *what;
    const char *script;
    size_t minFrames, maxFrames;
};

// The window closing after flip N ends the game at the next event: at most one frame more, for a
// tick that was queued before the close.
TEST(GameProcess, RunsFramesAndEndsWithCodeZeroWhenTheWindowCloses) {
    const ScriptCase cases[] = {
        {"close", "frame 5\nquit\n", 5, 6},
        {"window messages, then close", "frame 2\nmaximize\nfocus 0\nfocus 1\nframe 6\nquit\n", 6, 7},
    };
    for (const auto &c : cases) {
        TempDir home;
        GameRun game(home, "game");
        game.script(home, c.script).start();
        const TestProcessResult result = game.process().wait();
        EXPECT_TRUE(result.exitedWith(0))
            << c.what << ": code " << result.exitCode << " signal " << result.signal << "\n"
            << result.err;
        EXPECT_GE(game.frames(), c.minFrames) << c.what;
        EXPECT_LE(game.frames(), c.maxFrames) << c.what;
        EXPECT_EQ(result.err, "") << c.what;
    }
}

TEST(GameProcess, QuitSignalsEndTheGameWithCodeZero) {
    for (int signal : {SIGINT, SIGTERM}) {
        TempDir home;
        GameRun game(home, "game");
        game.start();
        ASSERT_TRUE(game.waitForFrames(3)) << game.process().errSoFar();
        game.process().sendSignal(signal);
        const TestProcessResult result = game.process().wait(10s);
        EXPECT_TRUE(result.exitedWith(0))
            << "signal " << signal << ": code " << result.exitCode << " signal " << result.signal << "\n"
            << result.err;
    }
}

TEST(GameProcess, SecondCopyEndsAtOnceAndTheFirstKeepsRunning) {
    TempDir home;
    GameRun first(home, "first");
    first.start();
    ASSERT_TRUE(first.waitForFrames(3)) << first.process().errSoFar();

    GameRun second(home, "second");
    second.start();
    const TestProcessResult result = second.process().wait(5s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << " signal " << result.signal;
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(second.logExists()) << "the second copy opened a display";

    const size_t seen = first.frames();
    EXPECT_TRUE(first.waitForFrames(seen + 3)) << "the first copy stopped";
    first.process().sendSignal(SIGTERM);
    EXPECT_TRUE(first.process().wait(10s).exitedWith(0));
}

TEST(GameProcess, ACopyKilledHardLeavesNoLockBehind) {
    TempDir home;
    GameRun killed(home, "killed");
    killed.start();
    ASSERT_TRUE(killed.waitForFrames(3)) << killed.process().errSoFar();
    killed.process().sendSignal(SIGKILL);
    EXPECT_EQ(killed.process().wait(5s).signal, SIGKILL);

    GameRun next(home, "next");
    next.script(home, "frame 3\nquit\n").start();
    EXPECT_TRUE(next.process().wait().exitedWith(0));
    EXPECT_GE(next.frames(), 3u);
}

// A game folder of its own: the executable copied (its folder decides the data folder), the
// platform library beside it, and an empty data folder.
std::string gameFolder(const TempDir &home) {
    const std::string folder = home.makeDir("game");
    std::filesystem::copy_file(kGame, folder + "/quenthira");
    std::filesystem::permissions(folder + "/quenthira", std::filesystem::perms::owner_all);
    std::filesystem::create_symlink(std::string(QUENTHIRA_BIN_DIR) + "/libzeb.so", folder + "/libzeb.so");
    home.makeDir("game/data");
    return folder;
}

// The game says which archive it could not read (and stops when the splash screens are gone); a pipe in the
// archive's place must not hang the start (nor keep the quit signals from working).
TEST(GameProcess, AnUnreadableArchiveIsNamedOnStandardError) {
    const std::string shipped = readWholeFile(std::string(QUENTHIRA_BIN_DIR) + "/data/Quenthira5.z");
    ASSERT_GT(shipped.size(), 100u);
    struct Case {
        const char *what;
        std::function<void(const std::string &)> make;
        const char *problem;
        Permissions permissions;
    };
    const Case cases[] = {
        {"missing", [](const std::string &) {}, "No such file or directory", Permissions::kAsUser},
        {"empty", [](const std::string &p) { std::ofstream{p}; }, "damaged archive table", Permissions::kAsUser},
        {"cut short",
         [&](const std::string &p) { std::ofstream(p, std::ios::binary) << shipped.substr(0, shipped.size() - 100); },
         "damaged archive table", Permissions::kAsUser},
        {"unreadable",
         [&](const std::string &p) {
             std::ofstream(p, std::ios::binary) << shipped;
             std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         "Permission denied", Permissions::kHonoured},
        {"a pipe", [](const std::string &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file",
         Permissions::kAsUser},
        {"a folder", [](const std::string &p) { std::filesystem::create_directory(p); }, "not a regular file",
         Permissions::kAsUser},
    };
    for (const Case &c : cases) {
        TempDir home;
        const std::string folder = gameFolder(home);
        const std::string archive = folder + "/data/Quenthira5.z";
        c.make(archive);
        GameRun game(home, "game", folder + "/quenthira", c.permissions);
        game.script(home, "frame 3\nquit\n").start();
        const TestProcessResult result = game.process().wait(10s);
        EXPECT_NE(result.err.find("Quenthira: cannot read the resource archive " + archive + ": " + c.problem + "\n"),
                  std::string::npos)
            << c.what << ": " << result.err;
        // Without the splash screens in what could be read the start stops there, says which member it
        // missed and fails; else the game runs and ends normally.
        const bool stopped = result.err.find("missing or bad splash screens file!") != std::string::npos;
        EXPECT_TRUE(stopped || game.frames() >= 3u) << c.what << ": " << result.err;
        EXPECT_TRUE(result.exitedWith(stopped ? 1 : 0))
            << c.what << ": code " << result.exitCode << " signal " << result.signal
            << (result.timedOut ? " (timed out)" : "") << "\n"
            << result.err;
        if (stopped) {
            EXPECT_NE(result.err.find("Quenthira: cannot read 'splashscreens.xui' from the resource archive " +
                                      archive + "\n"),
                      std::string::npos)
                << c.what << ": " << result.err;
        }
    }
}

// Without $XDG_RUNTIME_DIR the lock lives in a folder of the user's own in $TMPDIR: another user
// holding the shared name there no longer keeps the game from starting, and the guard still works.
TEST(GameProcess, WithoutARuntimeFolderTheGuardUsesAPrivateFolder) {
    TempDir home;
    const std::string temp = home.makeDir("tmp");
    const int squatter = open((temp + "/Quenthira.lock").c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_EQ(flock(squatter, LOCK_EX | LOCK_NB), 0);

    GameRun first(home, "first");
    first.process().unsetEnv("XDG_RUNTIME_DIR").setEnv("TMPDIR", temp);
    first.start();
    ASSERT_TRUE(first.waitForFrames(3)) << first.process().errSoFar();
    EXPECT_EQ(first.process().errSoFar(), "");

    GameRun second(home, "second");
    second.process().unsetEnv("XDG_RUNTIME_DIR").setEnv("TMPDIR", temp);
    second.start();
    const TestProcessResult result = second.process().wait(5s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << " signal " << result.signal;
    EXPECT_FALSE(second.logExists()) << "the second copy opened a display";

    first.process().sendSignal(SIGTERM);
    EXPECT_TRUE(first.process().wait(10s).exitedWith(0));
    close(squatter);
}

// A read-only runtime folder: the lock goes to the private folder in $TMPDIR (or, when the lock
// file is already there, is taken on it read-only), so a second copy is still refused.
TEST(GameProcess, AReadOnlyRuntimeFolderKeepsTheGuard) {
    for (const bool lockFileThere : {false, true}) {
        TempDir home;
        const std::string run = home.makeDir("ro-run");
        if (lockFileThere) home.write("ro-run/Quenthira.lock", "");
        std::filesystem::permissions(run, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const std::string temp = home.makeDir("tmp");
        auto copy = [&](const std::string &name) {
            auto game = std::make_unique<GameRun>(home, name, kGame, Permissions::kHonoured);
            game->process().setEnv("XDG_RUNTIME_DIR", run).setEnv("TMPDIR", temp);
            return game;
        };
        auto first = copy("first");
        first->start();
        ASSERT_TRUE(first->waitForFrames(3)) << first->process().errSoFar();
        EXPECT_EQ(first->process().errSoFar(), "") << lockFileThere;

        auto second = copy("second");
        second->start();
        const TestProcessResult result = second->process().wait(5s);
        EXPECT_TRUE(result.exitedWith(0)) << lockFileThere << ": code " << result.exitCode;
        EXPECT_FALSE(second->logExists()) << lockFileThere << ": the second copy opened a display";
        first->process().sendSignal(SIGTERM);
        EXPECT_TRUE(first->process().wait(10s).exitedWith(0));
    }
}

// When no private folder can hold the lock the game says so and runs without the guard.
TEST(GameProcess, NoPrivateFolderForTheLockIsSaidAndTheGameStillRuns) {
    TempDir home;
    const std::string temp = home.makeDir("tmp");
    const std::string own = home.makeDir("tmp/Quenthira-" + std::to_string(geteuid()));
    std::filesystem::permissions(own, std::filesystem::perms::all);
    GameRun game(home, "game");
    game.process().unsetEnv("XDG_RUNTIME_DIR").setEnv("TMPDIR", temp);
    game.script(home, "frame 3\nquit\n").start();
    const TestProcessResult result = game.process().wait();
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << " signal " << result.signal;
    EXPECT_GE(game.frames(), 3u);
    EXPECT_EQ(result.err, "Quenthira: no private folder for the instance lock (" + own +
                              ": writable by other users); running without the single-instance guard\n");
}

// The options file as the game writes it in a window, with the music volume and relaxed mode given.
std::string optionsFile(const std::string &music, const std::string &relaxed) {
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0 -->\r\n<xui>\r\n"
           "<label id=\"soundmusic\" caption=\"" +
           music +
           "\"/>\r\n<label id=\"soundvolume\" caption=\"75\"/>\r\n"
           "<label id=\"relaxedmode\" caption=\"" +
           relaxed +
           "\"/>\r\n"
           "<label id=\"unlimitedhints\" caption=\"false\"/>\r\n<label id=\"fullscreen\" caption=\"false\"/>\r\n"
           "<label id=\"hardwareacceleration\" caption=\"true\"/>\r\n</xui>\r\n";
}

// The options file in the user's folder: written at every start (by the window-mode set), from
// the defaults on a first start and from the player's settings afterwards.
TEST(GameProcess, WritesTheOptionsFileInTheUserFolder) {
    TempDir home;
    const std::string folder = home.file("data/Fendrill Games/Quenthira");
    const std::string options = folder + "/options.kqo";
    {
        GameRun game(home, "first");
        game.script(home, "frame 2\nquit\n").start();
        const TestProcessResult result = game.process().wait();
        EXPECT_TRUE(result.exitedWith(0)) << result.err;
        EXPECT_EQ(readWholeFile(options), optionsFile("95", "false"));
    }
    {
        // Settings the player changed survive; a label order of its own does not matter.
        home.write("data/Fendrill Games/Quenthira/options.kqo",
                   "<xui><label id=\"relaxedmode\" caption=\"true\"/><label id=\"soundmusic\" caption=\"40\"/></xui>");
        GameRun game(home, "second");
        game.script(home, "frame 2\nquit\n").start();
        const TestProcessResult result = game.process().wait();
        EXPECT_TRUE(result.exitedWith(0)) << result.err;
        EXPECT_EQ(readWholeFile(options), optionsFile("40", "true"));
    }
    {
        // The file cannot be written: the game says so and runs on.
        std::filesystem::remove(options);
        std::filesystem::create_directory(options);
        GameRun game(home, "third");
        game.script(home, "frame 4\nquit\n").start();
        const TestProcessResult result = game.process().wait();
        EXPECT_TRUE(result.exitedWith(0)) << result.err;
        EXPECT_GE(game.frames(), 4u);
        EXPECT_NE(result.err.find("unable to write '" + options + "'"), std::string::npos) << result.err;
    }
}

// One file of the user's folder in an encoding the reader does not know: the game starts and ends
// normally, keeps the file aside (a save stays where it is) and says so.
TEST(GameProcess, AUserFileInAnUnknownEncodingDoesNotStopTheStart) {
    const std::string unknown = "<?xml version=\"1.0\" encoding=\"x-unknown\"?>\n<xui/>\n";
    struct Case {
        const char *file;
        const char *said;
    };
    const Case cases[] = {
        {"options.kqo", "' is damaged; it is kept as '"},
        {"players.kqe", "' is damaged; it is kept as '"},
        {"highscore.kqe", "' is damaged; it is kept as '"},
        {"save0.kqe", "' cannot be read (unknown encoding); the game goes on without a current player"},
    };
    for (const Case &c : cases) {
        TempDir home;
        home.write(kUserFolder + "players.kqe", playersFile({{"save0.kqe", "Ann", true}}));
        home.write(kUserFolder + c.file, unknown);
        GameRun game(home, "game");
        game.script(home, "frame 200\nquit\n").start();
        const TestProcessResult result = game.process().wait();
        EXPECT_TRUE(result.exitedWith(0)) << c.file << ": code " << result.exitCode << "\n" << result.err;
        EXPECT_GE(game.frames(), 200u) << c.file;
        EXPECT_NE(result.err.find(home.file(kUserFolder + c.file) + c.said), std::string::npos)
            << c.file << ": " << result.err;
        EXPECT_EQ(result.err.find("Exception"), std::string::npos) << c.file << ": " << result.err;
    }
}

TEST(GameProcess, WithoutThePlatformLibraryItReportsTheFailedLoadAndFails) {
    TempDir home;
    const std::string lonely = home.makeDir("lonely") + "/quenthira";
    std::filesystem::copy_file(kGame, lonely);
    std::filesystem::permissions(lonely, std::filesystem::perms::owner_all);
    GameRun game(home, "game", lonely);
    game.start();
    const TestProcessResult result = game.process().wait();
    EXPECT_TRUE(result.exitedWith(1)) << "code " << result.exitCode << " signal " << result.signal;
    EXPECT_TRUE(std::regex_search(result.err, std::regex("Exception : 'unable to load library' in zeb line [0-9]+\n$")))
        << result.err;
    EXPECT_FALSE(game.logExists());
}

}  // namespace

namespace {

// What a frame read back shows, told by a few pixels: the distributor's glow is in the middle,
// the publisher's lantern left of it, the title's sky and sand fill the screen, the menu has its
// red link banner at the top right.
enum class Shown { kBlack, kDistributor, kPublisher, kTitle, kMenu, kOther };

bool bright(const RgbaPixels &frame, int x, int y) { return frame.at(x, y)[0] > 150; }
bool dark(const RgbaPixels &frame, int x, int y) {
    const std::uint8_t *p = frame.at(x, y);
    return p[0] < 24 && p[1] < 24 && p[2] < 24;
}

Shown shown(const RgbaPixels &frame) {
    // The sky of the "More adventures" postcard, light blue in the menu's dark top right once
    // the title's board has slid away.
    const std::uint8_t *postcard = frame.at(840, 24);
    if (postcard[2] > 170 && postcard[1] > 130 && postcard[0] < 150) return Shown::kMenu;
    if (!dark(frame, 512, 20) && bright(frame, 512, 640)) return Shown::kTitle;
    if (dark(frame, 10, 10) && bright(frame, 512, 330) && dark(frame, 300, 380)) return Shown::kDistributor;
    if (dark(frame, 10, 10) && bright(frame, 300, 380) && dark(frame, 512, 300)) return Shown::kPublisher;
    if (dark(frame, 10, 10) && dark(frame, 512, 384) && dark(frame, 300, 380)) return Shown::kBlack;
    return Shown::kOther;
}

// The tick of each flip in the frame log.
std::vector<uint32_t> flipTicks(const std::string &path) {
    std::vector<uint32_t> ticks{0};
    for (const FrameLogLine &line : FrameLogLine::readFile(path)) ticks.push_back(line.ticks);
    return ticks;
}

// The game's own clock at each flip: a frame moves the game by its ticks, but by at most a tenth of
// a second, so a machine too busy to draw (captures, a loaded test run) delays the splash
// screens' times on the wall clock but not on this one.
std::vector<double> gameSeconds(const std::vector<uint32_t> &ticks) {
    std::vector<double> seconds(ticks.size(), 0.0);
    for (size_t i = 2; i < ticks.size(); ++i)
        seconds[i] = seconds[i - 1] + std::min<uint32_t>(ticks[i] - ticks[i - 1], 100) / 1000.0;
    return seconds;
}

// Pixels that differ between two frames over the "New journey" button.
int startButtonChanges(const RgbaPixels &a, const RgbaPixels &b) {
    int changed = 0;
    for (int y = 228; y < 266; ++y)
        for (int x = 366; x < 656; ++x) changed += std::memcmp(a.at(x, y), b.at(x, y), 3) != 0;
    return changed;
}

}  // namespace

// A first start: the distributor, publisher and title pictures and the main menu, in this order
// and at their times, a button lighting up under the pointer, and the quit button ending the
// game with code 0.
TEST(GameProcess, AFirstStartShowsTheSplashScreensTitleAndMenuAndQuits) {
    TempDir home;
    GameRun game(home, "game");
    constexpr int kLast = 720;
    std::string script;
    for (int frame = 10; frame <= kLast; frame += 10)
        script += "frame " + std::to_string(frame) + "\ncapture " + home.file(std::to_string(frame) + ".png") + "\n";
    // Over "New journey", then a click on "Quit".
    script += "move 420 246\nframe " + std::to_string(kLast + 10) + "\ncapture " + home.file("hover.png") +
              "\nclick 420 638\nframe 1000\n";
    game.script(home, script).start();
    const TestProcessResult result = game.process().wait(60s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
                                      << result.err;
    EXPECT_LT(game.frames(), 1000u) << "the quit button ends the game";

    // The first frame showing each picture, in frame order.
    const std::vector<double> seconds = gameSeconds(flipTicks(home.file("game-frames.log")));
    std::vector<std::pair<Shown, int>> firsts;
    RgbaPixels menu;
    for (int frame = 10; frame <= kLast; frame += 10) {
        const RgbaPixels pixels = loadPng(home.file(std::to_string(frame) + ".png"));
        ASSERT_TRUE(pixels.loaded()) << frame;
        const Shown what = shown(pixels);
        if (what == Shown::kBlack || what == Shown::kOther) continue;
        if (firsts.empty() || firsts.back().first != what) firsts.emplace_back(what, frame);
        if (what == Shown::kMenu) menu = pixels;
    }
    const std::vector<Shown> order = {Shown::kDistributor, Shown::kPublisher, Shown::kTitle, Shown::kMenu};
    ASSERT_EQ(firsts.size(), order.size());
    // Game seconds from the first frame at which a capture every tenth frame first shows each
    // picture (fading in, with the start-up's first frames); the exact times are the application
    // tests'.
    const double expected[] = {1.0, 4.0, 6.8, 18.0};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(firsts[i].first, order[i]) << i;
        ASSERT_LT(static_cast<size_t>(firsts[i].second), seconds.size());
        const double at = seconds[firsts[i].second];
        EXPECT_NEAR(at, expected[i], 1.5) << "picture " << i << " first seen at frame " << firsts[i].second;
    }

    // The hovered button shows its lit picture.
    const RgbaPixels hover = loadPng(home.file("hover.png"));
    ASSERT_TRUE(hover.loaded() && menu.loaded());
    EXPECT_GT(startButtonChanges(hover, menu), 100);

    // Each flip's line measures the frame: the main thread worked, the menu's music was mixed on
    // the game's clock, and the resident size never exceeds its peak.
    std::uint64_t cpu = 0, audio = 0;
    for (const FrameLogLine &line : FrameLogLine::readFile(home.file("game-frames.log"))) {
        cpu += line.cpuMicroseconds;
        audio += line.audioMicroseconds;
        EXPECT_GT(line.residentKilobytes, 0u) << line.flip;
        EXPECT_LE(line.residentKilobytes, line.peakKilobytes) << line.flip;
    }
    EXPECT_GT(cpu, 0u);
    EXPECT_GT(audio, 0u) << "the program offers the frame log its catch-up counter";
    EXPECT_LE(audio, cpu);
}

// In full screen the "minimize" button of the main menu goes back to a window, which the options
// file then says (the start in full screen wrote "true").
TEST(GameProcess, MinimizeInFullScreenReturnsToAWindow) {
    TempDir home;
    const std::string options = home.file("data/Fendrill Games/Quenthira/options.kqo");
    home.write("data/Fendrill Games/Quenthira/options.kqo", "<xui><label id=\"fullscreen\" caption=\"true\"/></xui>");
    GameRun game(home, "game");
    game.script(home, "frame 600\nclick 994 18\nframe 610\nquit\n").start();
    const TestProcessResult result = game.process().wait(60s);
    EXPECT_TRUE(result.exitedWith(0)) << result.err;
    EXPECT_NE(readWholeFile(options).find("<label id=\"fullscreen\" caption=\"false\"/>"), std::string::npos)
        << readWholeFile(options);
}

// A lost focus on the main menu pauses the game and the focus coming back resumes it. On the menu
// the pause only fades the music: its opening slide runs on without the focus, and once resumed
// the menu lights the button under the pointer. Closing the window then ends the game with code 0
// and leaves the options file of a first start.
TEST(GameProcess, TheMenuRunsOnWithoutTheFocusAnswersAfterItAndClosingTheWindowSavesTheOptions) {
    TempDir home;
    GameRun game(home, "game");
    std::string script = "frame 600\ncapture " + home.file("before.png") + "\nfocus 0\n";
    script += "frame 610\ncapture " + home.file("unfocused.png") + "\nfocus 1\n";
    script += "frame 720\ncapture " + home.file("menu.png") + "\nmove 420 246\n";
    script += "frame 730\ncapture " + home.file("hover.png") + "\nquit\n";
    game.script(home, script).start();
    const TestProcessResult result = game.process().wait(60s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
                                      << result.err;
    EXPECT_LE(game.frames(), 731u);
    EXPECT_EQ(readWholeFile(home.file("data/Fendrill Games/Quenthira/options.kqo")), optionsFile("95", "false"));

    const RgbaPixels before = loadPng(home.file("before.png"));
    const RgbaPixels unfocused = loadPng(home.file("unfocused.png"));
    const RgbaPixels menu = loadPng(home.file("menu.png"));
    const RgbaPixels hover = loadPng(home.file("hover.png"));
    ASSERT_TRUE(before.loaded() && unfocused.loaded() && menu.loaded() && hover.loaded());
    EXPECT_EQ(shown(before), Shown::kMenu);
    EXPECT_FALSE(before.bytes == unfocused.bytes) << "the menu's opening runs on without the focus";
    EXPECT_GT(startButtonChanges(hover, menu), 100) << "the resumed menu lights the button under the pointer";
}

namespace {

// A picture of the staged demo art.
RgbaPixels stagedArt(const std::string &name) { return loadPng(kStage + "art/" + name); }

}  // namespace

// Without a player, the main menu's options button opens the new-player dialog first: its frame
// stands centred over the dimmed menu, drawn from the dialog art; Cancel closes it and the menu
// comes back as it was.
TEST(GameProcess, TheOptionsButtonWithoutAPlayerOpensTheNewPlayerDialogInItsFrame) {
    TempDir home;
    GameRun game(home, "game");
    std::string script = "frame 700\ncapture " + home.file("menu.png") + "\nclick 512 472\n";
    script += "frame 730\ncapture " + home.file("dialog.png") + "\nclick 637 558\n";
    script += "frame 760\ncapture " + home.file("closed.png") + "\nquit\n";
    game.script(home, script).start();
    const TestProcessResult result = game.process().wait(60s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
                                      << result.err;
    const RgbaPixels menu = loadPng(home.file("menu.png"));
    const RgbaPixels dialog = loadPng(home.file("dialog.png"));
    const RgbaPixels closed = loadPng(home.file("closed.png"));
    const RgbaPixels corner = stagedArt("dialog_tleft.png"), middle = stagedArt("dialog_mid.png");
    ASSERT_TRUE(menu.loaded() && dialog.loaded() && closed.loaded() && corner.loaded() && middle.loaded());
    EXPECT_EQ(shown(menu), Shown::kMenu);
    // The 560 x 470 panel centred: its top-left corner piece at (232, 149), its middle inside.
    EXPECT_TRUE(near(dialog.at(232 + 16, 149 + 14), corner.at(16, 14), 0));
    EXPECT_TRUE(near(dialog.at(260, 330), middle.at(16, 16), 6));
    // The menu outside the panel under the dimming frame (black at alpha 128).
    const std::uint8_t *lit = menu.at(850, 30);
    const std::uint8_t dimmed[3] = {std::uint8_t(lit[0] * 127 / 255), std::uint8_t(lit[1] * 127 / 255),
                                    std::uint8_t(lit[2] * 127 / 255)};
    EXPECT_TRUE(near(dialog.at(850, 30), dimmed, 3));
    EXPECT_EQ(shown(closed), Shown::kMenu);
    EXPECT_TRUE(near(closed.at(260, 330), menu.at(260, 330), 0));
    EXPECT_EQ(readWholeFile(home.file("data/Fendrill Games/Quenthira/options.kqo")), optionsFile("95", "false"));
}

// A first player typed in for the options: the options button asks for a name first, Enter in
// the name box makes the player and opens the options dialog in its frame; ticking relaxed mode
// and OK write the options file, byte for byte.
TEST(GameProcess, AFirstPlayerTypedForTheOptionsGetsThemAndTheirOkWritesTheOptionsFile) {
    TempDir home;
    GameRun game(home, "game");
    std::string script = "frame 700\nclick 512 472\nframe 730\ntext Mira\nkey 13\n";
    script += "frame 760\ncapture " + home.file("options.png") + "\nclick 288 350\nframe 770\nclick 378 584\n";
    script += "frame 800\ncapture " + home.file("closed.png") + "\nquit\n";
    game.script(home, script).start();
    const TestProcessResult result = game.process().wait(60s);
    EXPECT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
                                      << result.err;
    const std::string folder = home.file("data/Fendrill Games/Quenthira/");
    EXPECT_EQ(readWholeFile(folder + "options.kqo"), optionsFile("95", "true"));
    EXPECT_FALSE(readWholeFile(folder + "save0.kqe").empty());
    const RgbaPixels options = loadPng(home.file("options.png"));
    const RgbaPixels closed = loadPng(home.file("closed.png"));
    const RgbaPixels corner = stagedArt("dialog_tleft.png"), middle = stagedArt("dialog_mid.png");
    ASSERT_TRUE(options.loaded() && closed.loaded() && corner.loaded() && middle.loaded());
    // The 600 x 520 options panel centred: its top-left corner piece at (212, 124), its middle
    // below the check boxes.
    EXPECT_TRUE(near(options.at(212 + 16, 124 + 14), corner.at(16, 14), 0));
    EXPECT_TRUE(near(options.at(250, 540), middle.at(16, 16), 6));
    EXPECT_EQ(shown(closed), Shown::kMenu);
}

namespace {

// The pixels of a rectangle that are dark brown, like the text font: the letters drawn there.
int textPixels(const RgbaPixels &frame, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t *p = frame.at(x, y);
            count += p[0] < 140 && p[1] < 100 && p[2] < 70 && p[0] > p[2];
        }
    return count;
}
// The pixels of a rectangle that carry the list's gold highlight.
int highlightPixels(const RgbaPixels &frame, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t *p = frame.at(x, y);
            count += p[0] > 200 && p[1] > 130 && p[1] < 225 && p[2] < 110;
        }
    return count;
}

// Screen places of the flow: the menu's buttons, the dialogs' fields and buttons.
constexpr int kMenuX = 512;
constexpr int kPlayerButtonY = 304, kOptionsY = 472, kHighScoresY = 584;
// The welcome line of the menu.
constexpr int kWelcomeX = 342, kWelcomeY = 124, kWelcomeW = 340, kWelcomeH = 32;
// The new-player dialog: the name field and OK.
constexpr int kNameX = 312, kNameY = 277, kNameW = 400, kNameH = 48;
// The select-player dialog: the list's first row, the row step, the delete mark's column, its buttons.
constexpr int kRowX = 282, kRowY = 282, kRowW = 400, kRowH = 32, kRowStep = 34, kDeleteMarkX = 658;

}  // namespace

// A player's life on the main menu, by mouse and keyboard: the first player is typed in the
// new-player dialog that the options button opens without a player, and the options follow with
// the music turned down; a second player is made from the player list and deleted again with
// its delete mark; the first is chosen; the high scores are shown; the window is closed. The
// steps stand at least a second apart, and after each the user's folder holds exactly the files
// the game writes; a second start greets the chosen player by name.
TEST(GameProcess, APlayerIsMadeChosenAndDeletedAndTheFilesFollowEveryStep) {
    TempDir home;
    const std::string folder = home.file(kUserFolder);
    const auto frame = [&](int n, const std::string &capture) {
        return scriptFrame(n, capture.empty() ? capture : home.file(capture));
    };
    const auto click = scriptClick;
    std::string script;
    script += frame(700, "menu.png") + click(kMenuX, kPlayerButtonY);
    script += frame(730, "newplayer.png") + "text Annx\nkey 8\n";
    script += frame(740, "typed.png") + "key 13\n";
    script += frame(770, "named.png") + click(kMenuX, kPlayerButtonY);
    script += frame(800, "list1.png") + click(392, 530);
    script += frame(830, "") + "text Bob\nkey 13\n";
    script += frame(870, "list2.png") + click(kDeleteMarkX, kRowY + 18 + kRowStep);
    script += frame(900, "delete.png") + click(392, 489);
    script += frame(940, "list3.png") + click(392, 594);
    script += frame(980, "chosen.png") + click(kMenuX, kHighScoresY);
    script += frame(1010, "scores.png") + click(512, 614);
    // The options: the music knob (value 95 of 0 to 100 over 180 pixels) dragged to 50.
    script += frame(1050, "") + click(kMenuX, kOptionsY);
    script += frame(1080, "options.png") + "down 690 238\nmove 640 238\nmove 609 238\nup 609 238\n" + click(378, 584);
    script += frame(1120, "") + "quit\n";
    GameRun game(home, "game");
    game.script(home, script).start();
    const std::string seedScores = readWholeFile(std::string(QUENTHIRA_SOURCE_DIR) + "/content/highscore.kqe");
    const std::string ann = withTheLaterFirstTimeFlags(newPlayerFile("Ann", "save0.kqe")),
                      bob = withTheLaterFirstTimeFlags(newPlayerFile("Bob", "save1.kqe"));
    // What the folder holds some frames after each step.
    struct Step {
        size_t frame;
        const char *what;
        std::function<void()> check;
    };
    const Step steps[] = {
        {720, "the first start",
         [&] {
             EXPECT_TRUE(holds(folder + "highscore.kqe", seedScores)) << "the seed rows, written once";
             EXPECT_FALSE(std::filesystem::exists(folder + "players.kqe"));
             EXPECT_FALSE(std::filesystem::exists(folder + "save0.kqe"));
         }},
        {765, "Ann made",
         [&] {
             EXPECT_TRUE(holds(folder + "players.kqe", playersFile({{"save0.kqe", "Ann", true}})));
             EXPECT_TRUE(holds(folder + "save0.kqe", ann));
         }},
        {865, "Bob made",
         [&] {
             EXPECT_TRUE(
                 holds(folder + "players.kqe", playersFile({{"save0.kqe", "Ann", false}, {"save1.kqe", "Bob", true}})));
             EXPECT_TRUE(holds(folder + "save1.kqe", bob));
             EXPECT_TRUE(holds(folder + "save0.kqe", ann));
         }},
        {935, "Bob deleted",
         [&] {
             EXPECT_FALSE(std::filesystem::exists(folder + "save1.kqe"));
             EXPECT_TRUE(holds(folder + "players.kqe", playersFile({{"save0.kqe", "Ann", false}})));
         }},
        {975, "Ann chosen",
         [&] {
             EXPECT_TRUE(holds(folder + "players.kqe", playersFile({{"save0.kqe", "Ann", true}})));
             EXPECT_TRUE(holds(folder + "save0.kqe", ann));
         }},
        {1115, "the options", [&] { EXPECT_TRUE(holds(folder + "options.kqo", optionsFile("50", "false"))); }},
    };
    for (const Step &step : steps) {
        ASSERT_TRUE(game.waitForFrames(step.frame, 60s)) << step.what << "\n" << game.process().errSoFar();
        SCOPED_TRACE(step.what);
        step.check();
    }
    const TestProcessResult result = game.process().wait(60s);
    ASSERT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
                                      << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(holds(folder + "players.kqe", playersFile({{"save0.kqe", "Ann", true}})));
    EXPECT_TRUE(holds(folder + "save0.kqe", ann));
    EXPECT_TRUE(holds(folder + "highscore.kqe", seedScores));
    EXPECT_TRUE(holds(folder + "options.kqo", optionsFile("50", "false")));
    const std::vector<std::string> kept = {"highscore.kqe", "options.kqo", "players.kqe", "save0.kqe"};
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, kept);

    // What the frames showed: the typed name in its field (one character taken back), the list
    // with its chosen row marked, the high scores' rows, the welcome line.
    const RgbaPixels menu = loadPng(home.file("menu.png")), newPlayer = loadPng(home.file("newplayer.png")),
                     typed = loadPng(home.file("typed.png")), named = loadPng(home.file("named.png")),
                     list1 = loadPng(home.file("list1.png")), list2 = loadPng(home.file("list2.png")),
                     list3 = loadPng(home.file("list3.png")), scores = loadPng(home.file("scores.png"));
    ASSERT_TRUE(menu.loaded() && newPlayer.loaded() && typed.loaded() && named.loaded() && list1.loaded() &&
                list2.loaded() && list3.loaded() && scores.loaded());
    // The caret of an empty field stands 4 pixels in: the letters are looked for right of it.
    EXPECT_EQ(textPixels(newPlayer, kNameX + 8, kNameY + 6, kNameW - 12, kNameH - 12), 0) << "an empty field";
    EXPECT_GT(textPixels(typed, kNameX + 8, kNameY + 6, 56, kNameH - 12), 40) << "the name typed";
    EXPECT_EQ(textPixels(typed, kNameX + 64, kNameY + 6, kNameW - 70, kNameH - 12), 0) << "three letters only";
    EXPECT_EQ(textPixels(menu, kWelcomeX, kWelcomeY, kWelcomeW, kWelcomeH), 0) << "no player, no welcome";
    EXPECT_GT(textPixels(named, kWelcomeX, kWelcomeY, kWelcomeW, kWelcomeH), 100) << "the welcome line";
    const auto row = [](int index) { return kRowY + index * kRowStep; };
    EXPECT_GT(highlightPixels(list1, kRowX, row(0), kRowW, kRowH), 2000) << "Ann chosen";
    EXPECT_EQ(highlightPixels(list2, kRowX, row(0), kRowW, kRowH), 0) << "Bob chosen, Ann not";
    EXPECT_GT(highlightPixels(list2, kRowX, row(1), kRowW, kRowH), 2000) << "Bob chosen";
    EXPECT_GT(highlightPixels(list3, kRowX, row(0), kRowW, kRowH), 2000) << "Ann chosen again";
    EXPECT_EQ(highlightPixels(list3, kRowX, row(1), kRowW, kRowH), 0) << "Bob gone";
    // The table's name column, rows 34 high: the five seed rows' names, nothing below them.
    const StageRow panel = elementById("envs.kqe", "highscoredlgpanel"),
                   table = elementById("envs.kqe", "highscoretable"),
                   name = elementById("envs.kqe", "highscorenamehead");
    const auto at = [](const StageRow &row, const char *key) { return std::stoi(row.at(key)); };
    const int nameX = at(panel, "x") + at(table, "x") + at(name, "x"), nameW = at(name, "w");
    const int tableY = at(panel, "y") + at(table, "y");
    for (int r = 0; r < 5; ++r)
        EXPECT_GT(textPixels(scores, nameX, tableY + r * 34, nameW, 34), 40) << "score row " << r;
    EXPECT_EQ(textPixels(scores, nameX, tableY + 5 * 34, nameW, 34), 0) << "below the last row";

    // The second start greets Ann.
    GameRun again(home, "again");
    again.script(home, frame(700, "again.png") + "quit\n").start();
    const TestProcessResult second = again.process().wait(60s);
    ASSERT_TRUE(second.exitedWith(0)) << second.err;
    const RgbaPixels greeted = loadPng(home.file("again.png"));
    ASSERT_TRUE(greeted.loaded());
    EXPECT_EQ(shown(greeted), Shown::kMenu);
    EXPECT_EQ(textPixels(greeted, kWelcomeX, kWelcomeY, kWelcomeW, kWelcomeH),
              textPixels(named, kWelcomeX, kWelcomeY, kWelcomeW, kWelcomeH))
        << "the same welcome line";
    EXPECT_TRUE(holds(folder + "players.kqe", playersFile({{"save0.kqe", "Ann", true}})));
    EXPECT_TRUE(holds(folder + "save0.kqe", ann));
}
