// What the application knows of one play mode of a mini-game: its numbers, the node it drives,
// its level file, its start and what activating it does on the device panel. Each game folder
// declares its modes in a descriptor of its own (qel<Game>Descriptor.h); the composition root
// holds the one list and installs it (qelMiniGameList), and the application's tables of the
// modes are read from it.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "qelFinalStageRow.h"
#include "qelKindRange.h"
#include "qelLevelFiles.h"
#include "qelMiniGameStartRow.h"
#include "qelScreens.h"

class qelApplication;
class xuiNode;

// The device panel's buttons that activating a play mode's game sets, besides the menu and pause
// buttons that every mode but the main menu's follows.
struct qelPanelActivation {
    enum Hint : int8_t { kHintKept, kHintOff, kHintActive };
    bool node = true;       // the mode's game document is switched
    Hint hint = kHintKept;  // button 0: untouched, off, or as active
    bool map = false;       // button 6 as active
    bool solve = false;     // button 2 as active, when solving is allowed
    bool journal = false;   // button 3 as active, when the journal is available
    bool shuffle = false;   // button 4 as active, in an unlimited run
    bool skip = false;      // button 7 as active
    bool clock = false;     // the clock runs while active
};

// The board a mode's level file feeds: the kind (and id) of the node taken out of the level
// document, and where its "@" references resolve. A kind of 0: the mode reads no level file.
struct qelLevelBoardOf {
    int32_t kind = 0;
    const char16_t *id = nullptr;
    qelLevelStrings strings = qelLevelStrings::kNone;
    // The level merges into the main document's board: there is no board of its own to take.
    bool merged = false;
};

// The button that closes one of a mode's how-to-play dialogs: play goes on and the dialog closes
// over its fade, then what the row adds.
struct qelHowToPlayButton {
    std::u16string_view id;  // the button's value text
    int32_t dialog = -1;     // the dialog slot it closes (qelDialogRegistry)
    float hideSeconds = 0.15f;
    // The device panel's hint and skip buttons enabled.
    bool offersHintAndSkip = false;
    // What follows on the mode's game node; null: nothing.
    void (*closed)(qelApplication &app, xuiNode *game) = nullptr;
};

struct qelMiniGameDescriptor {
    int32_t mode = 0;
    int32_t screen = 0;
    // The screen's game node, found by this kind in the main document.
    int32_t gameKind = 0;
    // The node kinds of the mode's classes, as the runs its folder's numbers header declares them
    // in, for the root's uniqueness check.
    std::span<const qelKindRange> kinds = {};
    // The text after the last '.' of the mode's level files; empty: none chosen by extension.
    std::u16string_view extension = {};
    qelLevelBoardOf board = {};
    // The mode's place, from 1, in the unload of the documents another mode does not use
    // (qelShell::unloadOtherModeDocuments); 0 for a mode without a level board.
    int32_t unloadRank = 0;
    // The common mini-game start; none for a final stage, which starts by its own row and does not
    // count as a mini-game in the player's records (qelProfileFold::isMiniGameMode).
    std::optional<qelMiniGameStartRow> start = std::nullopt;
    std::optional<qelFinalStageRow> finalStage = std::nullopt;
    qelPanelActivation activation = {};
    // What the player's skip does to the game (after the skip's penalty); null: nothing.
    // qelCompleteOnSkip ends it as won through its node's complete.
    void (*skip)(qelApplication &app, xuiNode *game) = nullptr;
    // What entering the mode saves and unloads (the two jigsaws keep each other's level document).
    qelModeEntry entry = {};
    // The game's node hides its pieces while the game is paused.
    bool pausesPieces = false;
    // What the game's node takes from the main document once it is bound (its animation
    // templates, its tuning file); null: nothing.
    void (*bound)(qelApplication &app, xuiNode *game) = nullptr;
    // The dialog slot (qelDialogRegistry) of the help page the panel's help button opens; -1: none.
    int32_t helpPage = -1;
    // A new deal once the player has read that no move is left (the falling-tile games); null:
    // nothing.
    void (*noMoreMoves)(qelApplication &app, xuiNode *game) = nullptr;
    // The buttons that close the mode's how-to-play dialogs (its start's and any it shows itself).
    std::span<const qelHowToPlayButton> howToPlayButtons = {};
};

void qelCompleteOnSkip(qelApplication &app, xuiNode *game);

// Installs the list of every mini-game mode, for the whole process (the composition root's,
// qelMiniGameList); the application's tables of the modes read it. Empty until installed.
void qelInstallMiniGames(std::span<const qelMiniGameDescriptor> games);
std::span<const qelMiniGameDescriptor> qelMiniGames();
// The installed descriptor of a play mode; null for a mode that no mini-game declares.
const qelMiniGameDescriptor *qelMiniGameOf(int32_t mode);
// The installed mode whose levels merge into the main document's board (match two); null when
// none is installed.
const qelMiniGameDescriptor *qelMergedMiniGame();
// The installed modes that have a level board, by their unload rank.
std::span<const qelMiniGameDescriptor *const> qelMiniGamesInUnloadOrder();
// One of the installed how-to-play buttons with the mode it belongs to.
struct qelHowToPlayButtonOf {
    const qelMiniGameDescriptor *game;
    const qelHowToPlayButton *button;
};
// The installed modes' how-to-play buttons in the button dispatch's order: the modes by the
// dialog slot of their first button (the dialog registry's order), each mode's buttons together
// in its own order.
std::span<const qelHowToPlayButtonOf> qelHowToPlayButtons();
