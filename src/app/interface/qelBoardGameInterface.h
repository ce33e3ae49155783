// What the application asks of a mini-game node that plays on a board from a level file, whose
// class lives in its game's folder: the game node (found by its kind) also derives from this,
// and the application reaches it with a cast. A game node without it takes no level.
#pragma once
#include <string>

class xuiNode;

class qelBoardGameInterface {
public:
    virtual ~qelBoardGameInterface() = default;

    // The board taken out of the level file (the game's objects, tiles, puzzle or board), shown
    // in the main document while the level is loaded; null when the level has none and when it
    // is unloaded.
    virtual void setLevelBoard(xuiNode *board) = 0;
    // The level is about to be unloaded: the game lets go of what it holds of it (a reset, or
    // nothing, as each game needs).
    virtual void levelUnloading() = 0;
    // Whether the game plays the board it was handed: false when it refused it as unplayable.
    virtual bool playsLevelBoard() const { return true; }
    // The scene whose differences a spot-the-difference level shows; other games have none.
    virtual void setSceneName(const std::u16string &) {}
};
