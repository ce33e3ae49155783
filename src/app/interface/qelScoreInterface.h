// What the application and the games ask of the score keeper, whose class lives in the
// hidden-object folder: the score node (kind 214) also derives from this, and the others reach
// it with a cast. Every score event takes the click's place on the screen where it has one, for
// the floating pop-up of its points.
#pragma once
#include <cstdint>
#include <string>

#include "qelScoringTable.h"

class qelScoreInterface {
public:
    virtual ~qelScoreInterface() = default;

    // Reads the scoring table from the file; an empty path or a broken file reads nothing.
    virtual void loadScoring(const std::u16string &path) = 0;
    virtual const qelScoringTable &scoringTable() const = 0;
    // Sets the total; with animate and a changed value the shown number counts up to it.
    virtual void setScore(int32_t value, bool animate) = 0;
    virtual int32_t score() const = 0;
    // A new player: the total, the shown number, the speed and miss histories and the search
    // count back to 0.
    virtual void resetHistory() = 0;
    // Both running speed bonuses back to their minimum, and the search count to 0 when asked.
    virtual void resetRunningBonuses(bool resetSearchCount) = 0;
    // Sets of the scene completed without a hint since the last one (the profile keeps it).
    virtual int32_t searchCount() const = 0;
    virtual void setSearchCount(int32_t count) = 0;
    // The sets of a level: completing them all without a hint earns the search bonus.
    virtual void setSearchBonusLimit(int32_t limit) = 0;

    // The score events, one per game family.
    virtual void addObjectPicked(int32_t x, int32_t y) = 0;
    virtual void addStdObjectFound(int32_t x, int32_t y) = 0;
    virtual void addTileGameTileSwap(int32_t x, int32_t y) = 0;
    virtual void addTileRotationInPlace(int32_t x, int32_t y) = 0;
    virtual void addWordSearchWordFound(int32_t x, int32_t y) = 0;
    virtual void addMatchOneMatchItem(int32_t x, int32_t y) = 0;
    virtual void subtractMatchOneNoMatch(int32_t x, int32_t y) = 0;
    virtual void addMatchTwoMatchItem(int32_t x, int32_t y) = 0;
    virtual void addMatchThreeRun(int32_t x, int32_t y, int32_t length, int32_t cleared, int32_t cascade) = 0;
    virtual void addMahjongTileMatch(int32_t x, int32_t y) = 0;
    virtual void addJigsawPieceInPlace(int32_t x, int32_t y) = 0;
    virtual void addSpecialItem1Found(int32_t x, int32_t y) = 0;
    virtual void subtractHintPenalty() = 0;
    virtual void subtractShufflePenalty() = 0;
    virtual void subtractSkipPuzzlePenalty() = 0;
    // A click that found nothing; answers whether the random-clicking penalty was charged.
    virtual bool registerMissClick(int32_t x, int32_t y) = 0;
    // A set became complete, with whether a hint was used in the scene.
    virtual void countSearchBonus(bool hintUsed) = 0;
};
