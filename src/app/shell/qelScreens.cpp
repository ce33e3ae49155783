#include "qelScreens.h"

#include "qelMiniGameDescriptor.h"

namespace {

// The modes of the screens that are no mini-game's; the mini-games' come from their descriptors.
struct ScreenMode {
    int32_t screen;
    int32_t mode;
};
constexpr ScreenMode kScreenModes[] = {
    {kScreenMainMenu, kModeMainMenu},
    {kScreenMap, kModeMap},
    {kScreenEyeSpy, kModeEyeSpy},
    {kScreenMissionSummary, kModeMissionSummary},
};

}  // namespace

int32_t qelModeOfScreen(int32_t screen) {
    for (const qelMiniGameDescriptor &game : qelMiniGames())
        if (game.screen == screen) return game.mode;
    for (const ScreenMode &row : kScreenModes)
        if (row.screen == screen) return row.mode;
    return kModeNone;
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
