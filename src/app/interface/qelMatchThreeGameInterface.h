// What the application asks of the match-three game (kind 143), whose class lives in its game's
// folder: the game node also derives from this, and the application reaches it with a cast. The
// application gives it the tuning file, starts each level, forwards pause, skip, the panel's
// shuffle and the buttons of its dialogs. The game tells the application of a won level through
// qelApplication::bonusGameLevelWon, once per level.
#pragma once
#include <string>

class qelMatchThreeGameInterface {
public:
    virtual ~qelMatchThreeGameInterface() = default;

    // Reads the falling and vanishing tuning of "match3.xml"; a missing file or key keeps what was
    // there.
    virtual void loadTuning(const std::u16string &path) = 0;
    // Shows the picture "minigame_" + name and deals the level's board, with the help pages
    // when tutorial is set.
    virtual void start(const std::u16string &levelName, bool tutorial) = 0;
    // A new board (the panel's shuffle and the no-more-moves dialog's OK); only during play.
    virtual void shuffle() = 0;
    // The second help page's OK.
    virtual void endHelp() = 0;
    virtual void setPaused(bool paused) = 0;
    // Skip, or the last cell cleared.
    virtual void complete() = 0;
    // The game's start sound, on a channel of its own.
    virtual void playStartSound() = 0;
};
