// What the application asks of the click-two game (kind 131), whose class lives in its game's
// folder: the game node also derives from this, and the application reaches it with a cast. The
// application starts each level (a mission's mini-game, or one bonus level after another), asks
// for a new deal from the no-more-moves dialog, forwards skip, and reads the number of bonus
// levels when it creates a player. The game tells the application of a won level through
// qelApplication::bonusGameLevelWon, once per level.
#pragma once
#include <cstdint>
#include <string>

class qelClickTwoGameInterface {
public:
    virtual ~qelClickTwoGameInterface() = default;

    // Shows the picture "minigame_" + name and deals the level's board; without a board only
    // the picture is shown.
    virtual void start(const std::u16string &levelName) = 0;
    // The no-more-moves dialog's OK: a new deal of the same board.
    virtual void refillBoard() = 0;
    // Skip, or the last cell cleared: the level ends and is reported on the next update.
    virtual void complete() = 0;
    // The element's "numbonuslevels": how many "clicktwo%02d.c2g" levels the bonus game plays.
    virtual int32_t bonusLevelCount() const = 0;
};
