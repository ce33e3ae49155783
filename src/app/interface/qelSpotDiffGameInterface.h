// What the application asks of the spot-the-difference game (kind 114), whose class lives in its
// game's folder: the game node also derives from this, and the application reaches it with a
// cast. The application starts a new game or resumes the differences the profile saved for the
// scene, forwards skip, opens the doors at the end of a mission and reads the chosen differences
// when it saves the player.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelPlayerProfile.h"

class xuiNode;

class qelSpotDiffGameInterface {
public:
    virtual ~qelSpotDiffGameInterface() = default;

    // Finds the game's animation templates in the main document, once; answers whether all are
    // there (a missing one is reported on standard error).
    virtual bool bindAnimations() = 0;
    // A level board was given and accepted: the game can start.
    virtual bool hasLevel() const = 0;
    // A new game of at most count differences; side mode 0 or 1 is kept, 2 draws one of them.
    virtual void start(int32_t count, int32_t sideMode) = 0;
    // The saved differences again: entries "id:left,1" or "id:right,0" (1 found).
    virtual void startWithSet(const std::vector<std::u16string> &entries, int32_t sideMode) = 0;
    // Differences still to find (a find counts once its animation has ended).
    virtual int32_t remainingCount() const = 0;
    // The how-to-play dialog's OK: the game takes clicks from now on.
    virtual void beginPlay() = 0;
    // Skip: the game ends at once and tells the application.
    virtual void complete() = 0;
    // The sliding-doors exit: the pictures slide apart over the seconds and reveal the journal
    // at the entry.
    virtual void openDoors(xuiNode *journal, int32_t entry, float seconds) = 0;
    virtual void reset() = 0;

    // What the save stores: the scene's key, the chosen differences and the side mode. A game
    // that has chosen none has nothing to save.
    virtual const std::u16string &sceneName() const = 0;
    virtual std::vector<qelPlayerProfile::SpotDiffObject> chosenObjects() const = 0;
    virtual int32_t sideMode() const = 0;
};
