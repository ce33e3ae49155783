// What starting a mini-game play mode does, one row per mode: the steps every game shares run in
// qelApplication::startMiniGame, driven by the row; the row gives what differs (the music step,
// the doors, the first-time flag, the device panel's arrangement) and, where a game needs more
// than its node's start with the location's name, the game's own start and panel steps.
//
// A game's row is the start of its descriptor (qelMiniGameDescriptor, in the game's folder), and
// its node implements qelMiniGameInterface (and qelBoardGameInterface when it plays a level board).
// Every field has the value most games take; a row names the ones it sets.
#pragma once
#include <cstdint>

#include "qelFirstTimeFlag.h"
#include "qelMiniGameInterface.h"

class qelApplication;
class qelPdaInterface;
class xuiNode;

struct qelMiniGameStartRow {
    enum class Music : int8_t {
        kFadeOutThenTheme,  // the track fades out, then the mini-game theme unless it is set
        kTheme,             // the mini-game theme unless it is set
        kFadeOutOnChange,   // unless the mini-game theme is set: the track fades out, then the theme
    };
    enum class Doors : int8_t { kUntouched, kReset, kOpen };
    // A switch of the device panel's arrangement: fixed, or by the player.
    enum class Switch : int8_t { kOff, kOn, kNotFirstTime, kUnlimited, kNotUnlimited };
    // What the start needs besides the game node; without it nothing happens.
    enum Needs : uint8_t { kNeedsNode = 0, kNeedsLevel = 1, kNeedsProfile = 2, kNeedsMatchTwoBoard = 4 };

    uint8_t needs = kNeedsNode;
    Music music = Music::kFadeOutThenTheme;
    Doors doors = Doors::kReset;
    // The player's first-time flag of the game: the clock stands still until its how-to-play
    // dialog is dismissed.
    qelFirstTimeFlag firstTime = {};
    // The dialog slot (qelDialogRegistry) of the game's how-to-play dialog, shown once the
    // game's screen has faded in while the first-time flag is set; -1: none.
    int32_t howToPlay = -1;
    // The panel's hint and skip buttons: enabled, shown.
    Switch hintEnabled = Switch::kOff, hintShown = Switch::kOn, skipEnabled = Switch::kOff, skipShown = Switch::kOn;
    // The panel's game labels for a bonus run.
    Switch bonusLabels = Switch::kOff;
    // The game's own start; null: the game node's qelMiniGameInterface::startGame.
    void (*start)(qelApplication &app, xuiNode *game, const qelMiniGameInterface::Start &start) = nullptr;
    // The panel page shown; null: none.
    int32_t (*page)(const qelApplication &app) = nullptr;
    // The panel's steps after the common ones; null: none.
    void (*panelExtras)(qelApplication &app, xuiNode *game, qelPdaInterface &pda) = nullptr;
    // The panel's bar 1 (the place game's tray) rises instead of being lowered.
    bool raisesBar1 = false;
    // The score keeper's running bonuses start over.
    bool resetsRunningBonuses = false;
    // The how-to-play dialog leaves the first-time flag set and, when not shown, the game as it
    // is: the dialog's button begins play. Otherwise the dialog clears the flag, and without it
    // the game is made active at once.
    bool keepsFirstTime = false;
    // What begins play once the screen is shown without the how-to-play dialog (every time for a
    // game that has none); null: nothing more than the game made active.
    void (qelApplication::*beginPlay)() = nullptr;
};

// The row of a play mode; null for a mode that is not a mini-game's.
const qelMiniGameStartRow *qelMiniGameStartRowOf(int32_t mode);
