// What the application asks of the main menu, whose class lives in the adventure folder: the
// menu node (kind 203) also derives from this, and the application reaches it with a cast.
#pragma once
#include <string>

class qelMainMenuInterface {
public:
    virtual ~qelMainMenuInterface() = default;

    // The welcome line with the player's name (empty without a player).
    virtual void showWelcome(const std::u16string &name) = 0;
    // Hides the menu's animation; called whenever the play mode changes.
    virtual void hideAnimation() = 0;
    // Starts the menu's intro; called when the menu is entered for the first time.
    virtual void startIntro() = 0;
    // Sets the menu's alpha to 0 and fades it to the target over the duration.
    virtual void fadeIn(float target, float duration) = 0;
};
