// What the application asks of the mahjong game (kind 148), whose class lives in its game's
// folder: the game node also derives from this, and the application reaches it with a cast.
// The application begins play after the first-time help, forwards the device panel's shuffle,
// the no-more-moves dialog's button and the skip, and shows the pair count.
#pragma once
#include <cstdint>

class qelMahjongGameInterface {
public:
    virtual ~qelMahjongGameInterface() = default;

    // The tiles fade in and play begins.
    virtual void beginPlay() = 0;
    // The faces shuffled until the board can be cleared; nothing once it is cleared.
    virtual void shuffle() = 0;
    // The skip: the board is cleared and the win follows.
    virtual void complete() = 0;
    // The free pairs on the board, which the device panel shows.
    virtual int32_t pairCount() const = 0;
};
