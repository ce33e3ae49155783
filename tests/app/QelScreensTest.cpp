/*
 * Checks the lookups that turn a screen or mode number into the shell's behaviour: the mode a
 * screen runs, the size of the tables, and what entering a mode saves, unloads and shows. The
 * expected rows for the built-in numbers are written out by hand, while those for later mini-games
 * are built from their descriptors. The lookups depend on the installed list of mini-games, which
 * the tests share. The table size test replaces that list and therefore has to install the game's
 * own again before it ends.
 */
#include "qelScreens.h"

#include <gtest/gtest.h>

#include <vector>

#include "LaterMiniGames.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelMatchOneNumbers.h"
#include "qelMatchTwoNumbers.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameList.h"
#include "qelSimonSaysNumbers.h"
#include "qelTileNumbers.h"
#include "qelWordSearchNumbers.h"

namespace {

// Every screen's play mode; the splash screens, 15 and numbers outside the table have none.
TEST(QelScreens, EachScreenRunsItsMode) {
    struct Row {
        int32_t screen, mode;
    };
    // Not const, because the rows for later mini-games and the closing one are appended below. The
    // -1 row checks a number below the table.
    std::vector<Row> rows = {
        {-1, kModeNone},
        {kScreenNone, kModeNone},
        {kScreenDistributorSplash, kModeNone},
        {kScreenPublisherSplash, kModeNone},
        {kScreenTitles, kModeNone},
        {kScreenTitle, kModeNone},
        {kScreenMainMenu, kModeMainMenu},
        {kScreenMap, kModeMap},
        {kScreenEyeSpy, kModeEyeSpy},
        {kScreenSpotDifference, kModeSpotDifference},
        {kScreenTileGame, kModeTileGame},
        {kScreenTileRotGame, kModeTileRotGame},
        {kScreenTileSwapAndRotateGame, kModeTileSwapAndRotateGame},
        {kScreenPlaceGame, kModePlaceGame},
        {kScreenJigSaw, kModeJigSaw},
        {kScreenWordSearch, kModeWordSearch},
        {15, kModeNone},
        {kScreenMatchOne, kModeMatchOne},
        {kScreenMatchTwo, kModeMatchTwo},
        {kScreenMatchThree, kModeMatchThree},
        {kScreenClickTwo, kModeClickTwo},
        {kScreenBlockPuzzle, kModeBlockPuzzle},
        {kScreenMahjong, kModeMahjong},
        {kScreenSimonSays, kModeSimonSays},
        {kScreenFinalJigSaw, kModeFinalJigSaw},
        {kScreenMissionSummary, kModeMissionSummary},
        {kScreenFinalSilhouettePuzzle, kModeFinalSilhouettePuzzle},
        {kScreenMidwayFinalPuzzle, kModeMidwayFinalPuzzle},
        {kScreenFinalPuzzle, kModeFinalPuzzle},
    };
    // Expected values come from the descriptors themselves, so a newly listed game is checked
    // without a new row here.
    for (const qelMiniGameDescriptor &game : laterMiniGames()) rows.push_back({game.screen, game.mode});
    // The upper edge: a number past the shell's own screens and the later games' must give no mode
    // rather than read beyond the table.
    rows.push_back({firstNumberPast(kScreenFinalPuzzle + 1, &qelMiniGameDescriptor::screen), kModeNone});
    for (const Row &row : rows) EXPECT_EQ(qelModeOfScreen(row.screen), row.mode) << "screen " << row.screen;
}

// The shell's tables by mode and by screen reach the highest number that the shell's own modes
// and screens or an installed mini-game take.
TEST(QelScreens, TablesReachTheHighestNumberInstalled) {
    struct Row {
        const char *name;
        std::vector<qelMiniGameDescriptor> games;
        int32_t modes, screens;
    };
    // Each count is the highest number plus one, as numbers start at 0: mode 24 and screen 28 need
    // 25 and 29 places. A game with mode 7 and screen 9 lies below the shell's own highest
    // numbers, so it must not shrink the tables.
    const Row rows[] = {
        {"none installed", {}, kModeWithoutScreen + 1, kScreenMissionSummary + 1},
        {"the game's list",
         {qelMiniGameList::kModes.begin(), qelMiniGameList::kModes.end()},
         firstNumberPast(kModeFinalPuzzle + 1, &qelMiniGameDescriptor::mode),
         firstNumberPast(kScreenFinalPuzzle + 1, &qelMiniGameDescriptor::screen)},
        {"a new game past them", {{.mode = 24, .screen = 28}}, 25, 29},
        {"a game below the shell's own", {{.mode = 7, .screen = 9}}, kModeWithoutScreen + 1, kScreenMissionSummary + 1},
    };
    for (const Row &row : rows) {
        // Installing replaces the earlier list instead of adding to it: the last row expects the
        // shell's own counts again right after a row that reached 25 and 29.
        qelInstallMiniGames(row.games);
        EXPECT_EQ(qelModeCount(), row.modes) << row.name;
        EXPECT_EQ(qelScreenCount(), row.screens) << row.name;
    }
    // Puts the game's own list back, since tests that run later in the same process look up its
    // modes and screens.
    qelMiniGameList::install();
}

// What entering each mode saves and unloads before its own start, and whether the device panel
// stands over its screen.
TEST(QelScreens, EnteringAModeSavesUnloadsAndShowsThePanelByItsRow) {
    using S = qelModeSave;
    using U = qelModeUnloads;
    struct Row {
        int32_t mode;
        S save;
        U unloads;
        bool panel;
    };
    std::vector<Row> rows = {
        {kModeNone, S::kNo, U::kNothing, false},
        {kModeMainMenu, S::kWhenLeavingAMode, U::kSceneAndMiniGames, false},
        {kModeMap, S::kNo, U::kNothing, true},
        {kModeMissionSummary, S::kFalse, U::kNothing, false},
        {kModeEyeSpy, S::kUnlimitedFlag, U::kMiniGames, true},
        {kModeSpotDifference, S::kUnlimitedFlag, U::kAllButOwn, true},
        {kModeTileGame, S::kFalse, U::kAllButOwn, true},
        {kModeTileRotGame, S::kFalse, U::kAllButOwn, true},
        {kModeTileSwapAndRotateGame, S::kFalse, U::kAllButOwn, true},
        {kModePlaceGame, S::kUnlimitedFlag, U::kAllButOwn, true},
        {kModeJigSaw, S::kFalse, U::kAllButOwnAndFinalJigSaw, true},
        {kModeWordSearch, S::kFalse, U::kAllButOwn, true},
        {12, S::kNo, U::kNothing, false},
        {kModeMatchOne, S::kFalse, U::kSceneAndMiniGames, true},
        {kModeMatchTwo, S::kFalse, U::kAllButOwn, true},
        {kModeMatchThree, S::kFalse, U::kAllButOwn, true},
        {kModeClickTwo, S::kFalse, U::kAllButOwn, true},
        {kModeBlockPuzzle, S::kFalse, U::kAllButOwn, true},
        {kModeMahjong, S::kFalse, U::kAllButOwn, true},
        {kModeSimonSays, S::kFalse, U::kAllButOwn, true},
        {kModeFinalJigSaw, S::kFalse, U::kAllButOwnAndJigSaw, true},
        {kModeFinalSilhouettePuzzle, S::kFalse, U::kAllButOwn, true},
        {kModeMidwayFinalPuzzle, S::kFalse, U::kAllButOwn, true},
        {kModeFinalPuzzle, S::kFalse, U::kAllButOwn, true},
    };
    // A game added later: its descriptor's entry, and the panel over its screen, as every mini-game's.
    for (const qelMiniGameDescriptor &game : laterMiniGames())
        rows.push_back({game.mode, game.entry.save, game.entry.unloads, true});
    // A number past the modes in use gets the same neutral entry as the unused 12: no save,
    // nothing unloaded, no panel.
    rows.push_back({firstNumberPast(kModeFinalPuzzle + 1, &qelMiniGameDescriptor::mode), S::kNo, U::kNothing, false});
    for (const Row &row : rows) {
        // Save and unloads come from one lookup and the panel from another, so a mode has to be
        // right in both.
        const qelModeEntry entry = qelModeEntryOf(row.mode);
        EXPECT_EQ(entry.save, row.save) << "mode " << row.mode;
        EXPECT_EQ(entry.unloads, row.unloads) << "mode " << row.mode;
        EXPECT_EQ(qelModeShowsDevicePanel(row.mode), row.panel) << "mode " << row.mode;
    }
}

}  // namespace
