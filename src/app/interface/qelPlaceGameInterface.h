// What the application asks of the place game (kind 159), whose class lives in its game's
// folder: the game node also derives from this, and the application reaches it with a cast. The
// application gives it the device panel's first sliding bar, starts a new deal for each level,
// forwards skip and opens the doors at the end of a mission.
#pragma once
#include <cstdint>

class xuiNode;

class qelPlaceGameInterface {
public:
    virtual ~qelPlaceGameInterface() = default;

    // Finds the game's animation templates in the main document, once; answers whether all are
    // there (a missing one is reported on standard error).
    virtual bool bindAnimations() = 0;
    // A level board was given and accepted: the game can start.
    virtual bool hasLevel() const = 0;
    // The tray is filled only while the panel's bar is set.
    virtual void setPanelBar(xuiNode *bar) = 0;
    // A new deal of at most count pieces taken out of the pictures.
    virtual void start(int32_t count) = 0;
    // Pieces taken out by the last start.
    virtual int32_t pieceCount() const = 0;
    // Skip: every tray piece goes back into its gap and the game ends.
    virtual void complete() = 0;
    // The doors over the pictures open over the seconds and reveal the journal at the entry.
    virtual void openDoors(xuiNode *journal, int32_t entry, float seconds) = 0;
    virtual void reset() = 0;
};
