#include "qelMiniGameDescriptor.h"

#include "qelMiniGameInterface.h"
#include "xuiNode.h"

namespace {

std::span<const qelMiniGameDescriptor> theMiniGames;

}  // namespace

void qelInstallMiniGames(std::span<const qelMiniGameDescriptor> games) { theMiniGames = games; }

std::span<const qelMiniGameDescriptor> qelMiniGames() { return theMiniGames; }

const qelMiniGameDescriptor *qelMiniGameOf(int32_t mode) {
    for (const qelMiniGameDescriptor &game : theMiniGames)
        if (game.mode == mode) return &game;
    return nullptr;
}

void qelCompleteOnSkip(qelApplication &, xuiNode *game) {
    if (auto *miniGame = dynamic_cast<qelMiniGameInterface *>(game)) miniGame->complete();
}

const qelMiniGameStartRow *qelMiniGameStartRowOf(int32_t mode) {
    const qelMiniGameDescriptor *game = qelMiniGameOf(mode);
    return game && game->start ? &*game->start : nullptr;
}
