#include "qelScreens.h"

#include <array>

namespace {

// The mode of each screen, by screen number.
constexpr std::array<int32_t, 28> kModeOfScreen = {
    kModeNone,
    kModeNone,
    kModeNone,
    kModeNone,
    kModeNone,
    kModeMainMenu,
    kModeMap,
    kModeEyeSpy,
    kModeSpotDifference,
    kModeTileGame,
    kModeTileRotGame,
    kModeTileSwapAndRotateGame,
    kModePlaceGame,
    kModeJigSaw,
    kModeWordSearch,
    kModeNone,
    kModeMatchOne,
    kModeMatchTwo,
    kModeMatchThree,
    kModeClickTwo,
    kModeBlockPuzzle,
    kModeMahjong,
    kModeSimonSays,
    kModeFinalJigSaw,
    kModeMissionSummary,
    kModeFinalSilhouettePuzzle,
    kModeMidwayFinalPuzzle,
    kModeFinalPuzzle,
};

}  // namespace

int32_t qelModeOfScreen(int32_t screen) {
    return screen >= 0 && screen < static_cast<int32_t>(kModeOfScreen.size()) ? kModeOfScreen[screen] : kModeNone;
}

qelModeEntry qelModeEntryOf(int32_t mode) {
    switch (mode) {
        case kModeMainMenu:
            return {qelModeSave::kWhenLeavingAMode, qelModeUnloads::kSceneAndMiniGames};
        case kModeMap:
            return {qelModeSave::kNo, qelModeUnloads::kNothing};
        case kModeMissionSummary:
            return {qelModeSave::kFalse, qelModeUnloads::kNothing};
        case kModeEyeSpy:
            return {qelModeSave::kUnlimitedFlag, qelModeUnloads::kMiniGames};
        case kModeSpotDifference:
        case kModePlaceGame:
            return {qelModeSave::kUnlimitedFlag, qelModeUnloads::kAllButOwn};
        case kModeJigSaw:
            return {qelModeSave::kFalse, qelModeUnloads::kAllButOwnAndFinalJigSaw};
        case kModeFinalJigSaw:
            return {qelModeSave::kFalse, qelModeUnloads::kAllButOwnAndJigSaw};
        case kModeMatchOne:
            return {qelModeSave::kFalse, qelModeUnloads::kSceneAndMiniGames};
        case 12:
            return {qelModeSave::kNo, qelModeUnloads::kNothing};
        default:
            if (mode >= kModeTileGame && mode <= kModeFinalPuzzle)
                return {qelModeSave::kFalse, qelModeUnloads::kAllButOwn};
            return {qelModeSave::kNo, qelModeUnloads::kNothing};
    }
}

bool qelModeShowsDevicePanel(int32_t mode) {
    return mode == kModeMap || (mode >= kModeEyeSpy && mode <= kModeFinalPuzzle && mode != 12);
}
