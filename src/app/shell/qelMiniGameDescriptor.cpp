/*
 * Holds the list of mini-games the application installs and looks up a game, or its optional start
 * row, by play mode.
 */
#include "qelMiniGameDescriptor.h"

namespace {

// Only a view: the installed array must outlive it; until then lookups give null.
std::span<const qelMiniGameDescriptor> theMiniGames;

}  // namespace

void qelInstallMiniGames(std::span<const qelMiniGameDescriptor> games) { theMiniGames = games; }

std::span<const qelMiniGameDescriptor> qelMiniGames() { return theMiniGames; }

const qelMiniGameDescriptor *qelMiniGameOf(int32_t mode) {
    for (const qelMiniGameDescriptor &game : theMiniGames)
        if (game.mode == mode) return &game;
    return nullptr;
}

const qelMiniGameStartRow *qelMiniGameStartRowOf(int32_t mode) {
    const qelMiniGameDescriptor *game = qelMiniGameOf(mode);
    return game && game->start ? &*game->start : nullptr;
}
