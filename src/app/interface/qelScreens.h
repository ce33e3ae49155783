// The screens the game shows and the play modes that run behind them: the shell's own, and those
// of the mini-games that the shell, the scene or the hint name. Every other mini-game's mode and
// screen stand in its folder (qel<Game>Numbers.h), and the shell's tables by mode and by screen
// are as long as the installed list needs (qelModeCount, qelScreenCount).
#pragma once
#include <cstdint>

inline constexpr int32_t kScreenNone = 0;
inline constexpr int32_t kScreenDistributorSplash = 1;
inline constexpr int32_t kScreenPublisherSplash = 2;
inline constexpr int32_t kScreenTitles = 3;
inline constexpr int32_t kScreenTitle = 4;
inline constexpr int32_t kScreenMainMenu = 5;
inline constexpr int32_t kScreenMap = 6;
inline constexpr int32_t kScreenEyeSpy = 7;
inline constexpr int32_t kScreenSpotDifference = 8;
inline constexpr int32_t kScreenPlaceGame = 12;
inline constexpr int32_t kScreenJigSaw = 13;
inline constexpr int32_t kScreenMatchThree = 18;
inline constexpr int32_t kScreenClickTwo = 19;
inline constexpr int32_t kScreenMahjong = 21;
inline constexpr int32_t kScreenFinalJigSaw = 23;
inline constexpr int32_t kScreenMissionSummary = 24;
inline constexpr int32_t kScreenFinalSilhouettePuzzle = 25;
inline constexpr int32_t kScreenMidwayFinalPuzzle = 26;
inline constexpr int32_t kScreenFinalPuzzle = 27;

inline constexpr int32_t kModeNone = 0;
inline constexpr int32_t kModeMainMenu = 1;
inline constexpr int32_t kModeMap = 2;
inline constexpr int32_t kModeMissionSummary = 3;
inline constexpr int32_t kModeEyeSpy = 4;
inline constexpr int32_t kModeSpotDifference = 5;
inline constexpr int32_t kModeTileGame = 6;
inline constexpr int32_t kModePlaceGame = 9;
inline constexpr int32_t kModeJigSaw = 10;
inline constexpr int32_t kModeWordSearch = 11;
// The mode that no screen enters: entering it stores the number, and nothing more.
inline constexpr int32_t kModeWithoutScreen = 12;
inline constexpr int32_t kModeMatchThree = 15;
inline constexpr int32_t kModeClickTwo = 16;
inline constexpr int32_t kModeMahjong = 18;
inline constexpr int32_t kModeFinalJigSaw = 20;
inline constexpr int32_t kModeFinalSilhouettePuzzle = 21;
inline constexpr int32_t kModeMidwayFinalPuzzle = 22;
inline constexpr int32_t kModeFinalPuzzle = 23;

// The modes and screens the shell runs itself, which no mini-game may take: the main menu, the
// map, the mission summary and the scene, the mode without a screen, and the screens before the
// menu.
inline constexpr int32_t kShellModes[] = {kModeMainMenu, kModeMap, kModeMissionSummary, kModeEyeSpy,
                                          kModeWithoutScreen};
inline constexpr int32_t kShellScreens[] = {kScreenDistributorSplash,
                                            kScreenPublisherSplash,
                                            kScreenTitles,
                                            kScreenTitle,
                                            kScreenMainMenu,
                                            kScreenMap,
                                            kScreenEyeSpy,
                                            kScreenMissionSummary};

// The play mode behind a screen: 0 for the splash screens, 15 and any number outside the table.
int32_t qelModeOfScreen(int32_t screen);

// One more than the highest play mode and screen number that the shell's own modes and screens
// and the installed mini-games take: the size of the shell's tables by mode and by screen.
int32_t qelModeCount();
int32_t qelScreenCount();

// Whether entering a mode saves the player, and with which flag.
enum class qelModeSave {
    kNo,
    kWhenLeavingAMode,  // only when a mode was active, with true
    kFalse,
    kUnlimitedFlag,  // with the profile's unlimited-mode flag
};
// Which documents entering a mode unloads.
enum class qelModeUnloads {
    kNothing,
    kSceneAndMiniGames,        // the scene and every mini-game document
    kMiniGames,                // every mini-game document
    kAllButOwn,                // the scene and every mini-game document but the mode's own
    kAllButOwnAndFinalJigSaw,  // the same, keeping the final jigsaw too
    kAllButOwnAndJigSaw,       // the same, keeping the jigsaw too
};
// What entering a mode does before its own start; the values most mini-games take.
struct qelModeEntry {
    qelModeSave save = qelModeSave::kFalse;
    qelModeUnloads unloads = qelModeUnloads::kAllButOwn;
};
// What entering a mode does: a mini-game's as its descriptor declares (qelMiniGameDescriptor),
// else the shell's own modes'; nothing for a mode that is neither.
qelModeEntry qelModeEntryOf(int32_t mode);
// The mode whose level document stays loaded on entering a mode with these unloads; kModeNone:
// none besides its own.
int32_t qelModeKeptOnEntry(qelModeUnloads unloads);
// Whether the device panel stands over the mode's screen: the map, the scene and every mini-game
// (the final stages among them); not the main menu, the mission summary or the screens before
// the menu.
bool qelModeShowsDevicePanel(int32_t mode);
