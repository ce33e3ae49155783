#include "qelMiniGameDescriptor.h"

#include <algorithm>
#include <vector>

#include "qelMiniGameInterface.h"
#include "xuiNode.h"

namespace {

std::span<const qelMiniGameDescriptor> theMiniGames;
std::vector<qelHowToPlayButtonOf> theHowToPlayButtons;
std::vector<const qelMiniGameDescriptor *> theUnloadOrder;
std::vector<std::u16string_view> theNamedFirstTimeFlags;

// Each row's id at its slot.
void placeIds(std::span<const qelDialogIdRow> rows, std::vector<std::u16string_view> &ids) {
    for (const qelDialogIdRow &row : rows) {
        if (size_t(row.slot) >= ids.size()) ids.resize(row.slot + 1);
        ids[row.slot] = row.id;
    }
}

std::vector<std::u16string_view> dialogIdsOf(std::span<const qelMiniGameDescriptor> games) {
    std::vector<std::u16string_view> ids;
    placeIds(kShellDialogRows, ids);
    for (const qelMiniGameDescriptor &game : games) placeIds(game.dialogs, ids);
    return ids;
}

int32_t slotOf(std::u16string_view id, std::span<const std::u16string_view> ids) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : int32_t(found - ids.begin());
}

// The closing buttons, then the turns forward, then the turns back, each by its page's slot.
std::vector<qelHelpButton> helpButtonsOf(std::span<const qelMiniGameDescriptor> games,
                                         std::span<const std::u16string_view> ids) {
    std::vector<const qelHelpPage *> pages;
    for (const qelHelpPage &page : kShellHelpPages) pages.push_back(&page);
    for (const qelMiniGameDescriptor &game : games)
        for (const qelHelpPage &page : game.helpPages) pages.push_back(&page);
    std::stable_sort(pages.begin(), pages.end(),
                     [](const qelHelpPage *a, const qelHelpPage *b) { return a->page < b->page; });
    std::vector<qelHelpButton> buttons;
    for (const qelHelpPage *page : pages) {
        buttons.push_back({.id = page->done, .hides = page->page, .closes = true});
        if (!page->secondPageDone.empty()) buttons.push_back({.id = page->secondPageDone, .closes = true});
    }
    for (const bool back : {false, true})
        for (const qelHelpPage *page : pages)
            for (const qelHelpTurn &turn : page->turns)
                if (turn.back == back)
                    buttons.push_back({.id = turn.id,
                                       .hides = turn.fromSecondPage ? -1 : page->page,
                                       .shows = slotOf(turn.shows, ids),
                                       .kind = turn.kind});
    return buttons;
}

// The shell's own until a list is installed; each a function's own so that an install made while
// the process starts up is not overwritten.
std::vector<std::u16string_view> &theDialogIds() {
    static std::vector<std::u16string_view> ids = dialogIdsOf({});
    return ids;
}
std::vector<qelHelpButton> &theHelpButtons() {
    static std::vector<qelHelpButton> buttons = helpButtonsOf({}, theDialogIds());
    return buttons;
}

std::vector<const qelMiniGameDescriptor *> unloadOrderOf(std::span<const qelMiniGameDescriptor> games) {
    std::vector<const qelMiniGameDescriptor *> modes;
    for (const qelMiniGameDescriptor &game : games)
        if (game.unloadRank > 0) modes.push_back(&game);
    std::sort(modes.begin(), modes.end(), [](const qelMiniGameDescriptor *a, const qelMiniGameDescriptor *b) {
        return a->unloadRank < b->unloadRank;
    });
    return modes;
}

// Two modes of a game may share their flag: it is listed once.
std::vector<std::u16string_view> namedFirstTimeFlagsOf(std::span<const qelMiniGameDescriptor> games) {
    std::vector<std::u16string_view> attributes;
    for (const qelMiniGameDescriptor &game : games) {
        if (!game.start) continue;
        const std::u16string_view attribute = game.start->firstTime.attribute();
        if (!attribute.empty() && std::find(attributes.begin(), attributes.end(), attribute) == attributes.end())
            attributes.push_back(attribute);
    }
    return attributes;
}

std::vector<qelHowToPlayButtonOf> howToPlayButtonsOf(std::span<const qelMiniGameDescriptor> games) {
    std::vector<const qelMiniGameDescriptor *> modes;
    for (const qelMiniGameDescriptor &game : games)
        if (!game.howToPlayButtons.empty()) modes.push_back(&game);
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
    theMiniGames = games;
    theHowToPlayButtons = howToPlayButtonsOf(games);
    theUnloadOrder = unloadOrderOf(games);
    theNamedFirstTimeFlags = namedFirstTimeFlagsOf(games);
    theDialogIds() = dialogIdsOf(games);
    theHelpButtons() = helpButtonsOf(games, theDialogIds());
}

std::span<const qelHelpButton> qelHelpButtons() { return theHelpButtons(); }

std::span<const std::u16string_view> qelInstalledDialogIds() { return theDialogIds(); }

std::span<const qelMiniGameDescriptor *const> qelMiniGamesInUnloadOrder() { return theUnloadOrder; }

std::span<const qelHowToPlayButtonOf> qelHowToPlayButtons() { return theHowToPlayButtons; }

std::span<const std::u16string_view> qelNamedFirstTimeFlags() { return theNamedFirstTimeFlags; }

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

void qelCompleteOnSkip(qelApplication &, xuiNode *game) {
    if (auto *miniGame = dynamic_cast<qelMiniGameInterface *>(game)) miniGame->complete();
}

const qelMiniGameStartRow *qelMiniGameStartRowOf(int32_t mode) {
    const qelMiniGameDescriptor *game = qelMiniGameOf(mode);
    return game && game->start ? &*game->start : nullptr;
}
