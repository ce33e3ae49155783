// One level record of the campaign: the hidden-object scene to play (its location) and what
// belongs to it: time limit, object counts, the follow-up spot-the-difference and place games,
// the mini-game file and the journal page won. Read from a level document, never drawn.
#pragma once
#include <string>

#include "qelKind.h"
#include "xuiControl.h"

class qelLevel : public xuiControl {
public:
    static constexpr int32_t kKind = kKindLevel;
    static constexpr int32_t kDefaultObjects = 10;

    qelLevel() : xuiControl(kKindLevel) {}

    // 198 and control only.
    bool isKindOf(int32_t kind) const override { return kind == kKindLevel || kind == kKindControl; }

    void setPlaceGame(const std::u16string &name) { placeGame = name; }

    std::u16string location;        // the scene id: the key levels are found by
    std::u16string minigame;        // the mini-game's file name, loaded after the scene
    std::u16string spotDifference;  // "std": the spot-the-difference game's name ("spot_%s.std")
    std::u16string placeGame;       // "pog": the place game's name ("place_%s.pog")
    std::u16string map;             // the map background shown for the level in story mode
    int32_t time = 0;               // the time limit, seconds
    int32_t objects = kDefaultObjects;
    int32_t stdObjects = kDefaultObjects;
    int32_t pogObjects = kDefaultObjects;
    int32_t sets = 0;              // object sets of an unlimited level
    int32_t backgroundNumber = 1;  // the map background shown when the level begins
    int32_t journalObject = 0;     // the journal page won with the level
    bool isFinalLevel = false;     // the level carries the full record
};
