// What the application asks of the match-two board (kind 142), whose class lives in the
// match-two folder: a level's board gives its settings and cards to the main document's board,
// which stays in place.
#pragma once
#include <cstdint>
#include <string>

class xuiTexture;

class qelMatchTwoBoardInterface {
public:
    virtual ~qelMatchTwoBoardInterface() = default;

    struct Settings {
        int32_t pairs = 0;
        // 0 identical, 1 same colour, 2 same type, 3 used together.
        int32_t matchType = 0;
        // Null when the board has none.
        xuiTexture *tileBack = nullptr;
        xuiTexture *highlight = nullptr;
        xuiTexture *select = nullptr;
    };
    virtual Settings settings() const = 0;
    virtual void setSettings(const Settings &settings) = 0;
    // What makes a level's board unplayable (said on standard error when the level is refused),
    // or empty when it can be played.
    virtual std::u16string levelProblem() const { return {}; }
    // A new game on the board's cards, then their deal and layout.
    virtual void start() = 0;
    virtual void dealTiles() = 0;
    // Every card hidden: the player skipped the game.
    virtual void hideTiles() = 0;
};
