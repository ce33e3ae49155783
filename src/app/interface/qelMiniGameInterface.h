// What the common mini-game start asks of a game node whose class lives in its game's folder:
// the game node (found by its kind) also derives from this, and the application reaches it with
// a cast. The application does the steps every game shares (the random seed, the music, the
// doors, the device panel, the pause targets) around the game's own start.
#pragma once
#include <cstdint>
#include <string>

class qelPdaInterface;
class xuiDocument;

class qelMiniGameInterface {
public:
    // What a game's start is handed.
    struct Start {
        // The current location's name, or in an unlimited run the scene's name.
        std::u16string name;
        // The player plays this game for the first time (its how-to-play dialog comes first).
        bool firstTime = false;
        // The bonus run's last level.
        bool lastLevel = false;
        // The mode's level file without its board; null when the mode has none.
        xuiDocument *levelDocument = nullptr;
        qelPdaInterface *devicePanel = nullptr;
        // The player's final puzzle stage.
        int32_t stage = 0;
    };

    virtual ~qelMiniGameInterface() = default;

    // A new game on the level board the game holds.
    virtual void startGame(const Start &start) = 0;
    // The game back to idle when its documents are unloaded. A game with a level board resets
    // in qelBoardGameInterface::levelUnloading instead; the final stages, which have none, here.
    virtual void resetGame() {}
    // The game ends as won: the player skipped it (its descriptor's skip, qelCompleteOnSkip).
    virtual void complete() {}
    // The game hides its pieces while paused or covered by a dialog, and shows them again.
    virtual void setPaused(bool) {}
};
