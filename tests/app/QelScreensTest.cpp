#include "qelScreens.h"

#include <gtest/gtest.h>

namespace {

// Every screen's play mode; the splash screens, 15 and numbers outside the table have none.
TEST(QelScreens, EachScreenRunsItsMode) {
    struct Row {
        int32_t screen, mode;
    };
    const Row rows[] = {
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
        {28, kModeNone},
    };
    for (const Row &row : rows) EXPECT_EQ(qelModeOfScreen(row.screen), row.mode) << "screen " << row.screen;
}

// What entering each mode saves and unloads before its own start.
TEST(QelScreens, EnteringAModeSavesAndUnloadsByItsRow) {
    using S = qelModeSave;
    using U = qelModeUnloads;
    struct Row {
        int32_t mode;
        S save;
        U unloads;
    };
    const Row rows[] = {
        {kModeNone, S::kNo, U::kNothing},
        {kModeMainMenu, S::kWhenLeavingAMode, U::kSceneAndMiniGames},
        {kModeMap, S::kNo, U::kNothing},
        {kModeMissionSummary, S::kFalse, U::kNothing},
        {kModeEyeSpy, S::kUnlimitedFlag, U::kMiniGames},
        {kModeSpotDifference, S::kUnlimitedFlag, U::kAllButOwn},
        {kModeTileGame, S::kFalse, U::kAllButOwn},
        {kModeTileRotGame, S::kFalse, U::kAllButOwn},
        {kModeTileSwapAndRotateGame, S::kFalse, U::kAllButOwn},
        {kModePlaceGame, S::kUnlimitedFlag, U::kAllButOwn},
        {kModeJigSaw, S::kFalse, U::kAllButOwnAndFinalJigSaw},
        {kModeWordSearch, S::kFalse, U::kAllButOwn},
        {12, S::kNo, U::kNothing},
        {kModeMatchOne, S::kFalse, U::kSceneAndMiniGames},
        {kModeMatchTwo, S::kFalse, U::kAllButOwn},
        {kModeMatchThree, S::kFalse, U::kAllButOwn},
        {kModeClickTwo, S::kFalse, U::kAllButOwn},
        {kModeBlockPuzzle, S::kFalse, U::kAllButOwn},
        {kModeMahjong, S::kFalse, U::kAllButOwn},
        {kModeSimonSays, S::kFalse, U::kAllButOwn},
        {kModeFinalJigSaw, S::kFalse, U::kAllButOwnAndJigSaw},
        {kModeFinalSilhouettePuzzle, S::kFalse, U::kAllButOwn},
        {kModeMidwayFinalPuzzle, S::kFalse, U::kAllButOwn},
        {kModeFinalPuzzle, S::kFalse, U::kAllButOwn},
        {24, S::kNo, U::kNothing},
    };
    for (const Row &row : rows) {
        const qelModeEntry entry = qelModeEntryOf(row.mode);
        EXPECT_EQ(entry.save, row.save) << "mode " << row.mode;
        EXPECT_EQ(entry.unloads, row.unloads) << "mode " << row.mode;
    }
}

}  // namespace
