/*
 * Ties screen numbers to play modes and decides what entering a mode saves and unloads. The mode
 * and entry lookups ask the installed mini-game descriptors first, so a descriptor wins where the
 * shell's own rows know the same number. Nothing is cached: both counts walk the descriptors on
 * every call, and the shell sizes its screen and level vectors by them.
 */
#include "qelScreens.h"

#include <algorithm>
#include <span>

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

// One more than the highest of the shell's own numbers and the installed modes' numbers of a field.
int32_t countOf(std::span<const int32_t> shells, int32_t qelMiniGameDescriptor::*number) {
    // The list must not be empty, since what max_element returns is dereferenced. With a shell
    // maximum of 9 and a game numbered 12, the count grows from 10 to 13, which makes 12 a valid
    // index.
    int32_t count = *std::max_element(shells.begin(), shells.end()) + 1;
    for (const qelMiniGameDescriptor &game : qelMiniGames()) count = std::max(count, game.*number + 1);
    return count;
}

}  // namespace

int32_t qelModeOfScreen(int32_t screen) {
    for (const qelMiniGameDescriptor &game : qelMiniGames())
        if (game.screen == screen) return game.mode;
    for (const ScreenMode &row : kScreenModes)
        if (row.screen == screen) return row.mode;
    return kModeNone;
}

int32_t qelModeCount() { return countOf(kShellModes, &qelMiniGameDescriptor::mode); }

int32_t qelScreenCount() { return countOf(kShellScreens, &qelMiniGameDescriptor::screen); }

qelModeEntry qelModeEntryOf(int32_t mode) {
    if (const qelMiniGameDescriptor *game = qelMiniGameOf(mode)) return game->entry;
    switch (mode) {
        case kModeMainMenu:
            return {qelModeSave::kWhenLeavingAMode, qelModeUnloads::kSceneAndMiniGames};
        case kModeMissionSummary:
            return {qelModeSave::kFalse, qelModeUnloads::kNothing};
        case kModeEyeSpy:
            return {qelModeSave::kUnlimitedFlag, qelModeUnloads::kMiniGames};
        // The map has no case of its own and lands here, so entering it unloads nothing.
        default:
            return {qelModeSave::kNo, qelModeUnloads::kNothing};
    }
}

// Names the one mode spared besides the entered mode's own; kModeNone means there is no such
// exception.
int32_t qelModeKeptOnEntry(qelModeUnloads unloads) {
    switch (unloads) {
        case qelModeUnloads::kAllButOwnAndFinalJigSaw:
            return kModeFinalJigSaw;
        case qelModeUnloads::kAllButOwnAndJigSaw:
            return kModeJigSaw;
        default:
            return kModeNone;
    }
}

bool qelModeShowsDevicePanel(int32_t mode) {
    return mode == kModeMap || mode == kModeEyeSpy || qelMiniGameOf(mode) != nullptr;
}
