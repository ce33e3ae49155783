// What the application asks of the main menu, whose class lives in the adventure folder: the
// menu node (kind 203) also derives from this, and the application reaches it with a cast.
#pragma once
#include <cstdint>
#include <string>

class qelMainMenuInterface {
public:
    virtual ~qelMainMenuInterface() = default;

    // The welcome line with the player's name (empty without a player).
    virtual void showWelcome(const std::u16string &name) = 0;
    // Shows the player icon of the gender (0 generic, 1 male, 2 female) and hides the other two.
    virtual void showGenderIcon(int32_t gender) = 0;
    // Hides the menu's animation; called whenever the play mode changes.
    virtual void hideAnimation() = 0;
    // Hides the menu's link image; called when the main menu is left.
    virtual void hideLink() = 0;
    // Starts the menu's intro; called when the menu is entered for the first time.
    virtual void startIntro() = 0;
    // Sets the menu's alpha to 0 and fades it to the target over the duration.
    virtual void fadeIn(float target, float duration) = 0;

    // What the menu shows of the current player's progress.
    struct Progress {
        bool firstTimeMap;       // the profile's "isfirsttimemap"
        bool returning;          // none of "isfirsttimemap", "isgamerestarted", "isfirsttimerestartgame"
        bool unlimitedUnlocked;  // "isunlimitedsafunlocked"
        bool bonusUnlocked;      // "isunlimitedbonusunlocked"
    };
    // The create-player button while there are no players, else the select-player button.
    virtual void showPlayerButtons(bool noPlayers) = 0;
    // The mode buttons, their locks, the area faders and the main button's caption for the
    // player's progress; null: no player.
    virtual void refreshButtons(const Progress *progress) = 0;
};
