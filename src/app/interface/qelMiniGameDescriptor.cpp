/*
 * Holds the process-wide table of mini-game modes and answers look-ups in it. Installing a list
 * stores a view of the descriptors and derives two sorted lists from it, the unload order and the
 * how-to-play buttons, so both are ready when asked for. Look-ups by mode scan the table and
 * return the first match.
 */
#include "qelMiniGameDescriptor.h"

#include <algorithm>
#include <vector>

#include "qelMiniGameInterface.h"
#include "xuiNode.h"

namespace {

// This span and the pointers in the two vectors below refer to the caller's descriptors without
// owning them, so that array must stay alive and in place while it is installed.
std::span<const qelMiniGameDescriptor> theMiniGames;
std::vector<qelHowToPlayButtonOf> theHowToPlayButtons;
std::vector<const qelMiniGameDescriptor *> theUnloadOrder;

// Rank 0 leaves a mode out. Modes need distinct ranks, since std::sort promises no order between
// equal ones.
std::vector<const qelMiniGameDescriptor *> unloadOrderOf(std::span<const qelMiniGameDescriptor> games) {
    std::vector<const qelMiniGameDescriptor *> modes;
    for (const qelMiniGameDescriptor &game : games)
        if (game.unloadRank > 0) modes.push_back(&game);
    std::sort(modes.begin(), modes.end(), [](const qelMiniGameDescriptor *a, const qelMiniGameDescriptor *b) {
        return a->unloadRank < b->unloadRank;
    });
    return modes;
}

std::vector<qelHowToPlayButtonOf> howToPlayButtonsOf(std::span<const qelMiniGameDescriptor> games) {
    std::vector<const qelMiniGameDescriptor *> modes;
    for (const qelMiniGameDescriptor &game : games)
        if (!game.howToPlayButtons.empty()) modes.push_back(&game);
    // The filter above makes front() valid here. Modes with the same first dialog slot keep their
    // order in the installed list.
    std::stable_sort(modes.begin(), modes.end(), [](const qelMiniGameDescriptor *a, const qelMiniGameDescriptor *b) {
        return a->howToPlayButtons.front().dialog < b->howToPlayButtons.front().dialog;
    });
    std::vector<qelHowToPlayButtonOf> buttons;
    for (const qelMiniGameDescriptor *game : modes)
        for (const qelHowToPlayButton &button : game->howToPlayButtons) buttons.push_back({game, &button});
    return buttons;
}

}  // namespace

void qelInstallMiniGames(std::span<const qelMiniGameDescriptor> games) {
    // Each application and each factory installs the list again: the buttons stay as they are.
    if (games.data() == theMiniGames.data() && games.size() == theMiniGames.size()) return;
    // A different list replaces both derived vectors, so spans handed out earlier must not be kept
    // across an install.
    theMiniGames = games;
    theHowToPlayButtons = howToPlayButtonsOf(games);
    theUnloadOrder = unloadOrderOf(games);
}

std::span<const qelMiniGameDescriptor *const> qelMiniGamesInUnloadOrder() { return theUnloadOrder; }

std::span<const qelHowToPlayButtonOf> qelHowToPlayButtons() { return theHowToPlayButtons; }

std::span<const qelMiniGameDescriptor> qelMiniGames() { return theMiniGames; }

const qelMiniGameDescriptor *qelMiniGameOf(int32_t mode) {
    for (const qelMiniGameDescriptor &game : theMiniGames)
        if (game.mode == mode) return &game;
    return nullptr;
}

const qelMiniGameDescriptor *qelMergedMiniGame() {
    for (const qelMiniGameDescriptor &game : theMiniGames)
        if (game.board.merged) return &game;
    return nullptr;
}

// A null node, or one without the mini-game interface, is passed over.
void qelCompleteOnSkip(qelApplication &, xuiNode *game) {
    if (auto *miniGame = dynamic_cast<qelMiniGameInterface *>(game)) miniGame->complete();
}

const qelMiniGameStartRow *qelMiniGameStartRowOf(int32_t mode) {
    const qelMiniGameDescriptor *game = qelMiniGameOf(mode);
    return game && game->start ? &*game->start : nullptr;
}
