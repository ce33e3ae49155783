// Where a player stands in the story campaign, read from the profile of the save file the game
// wrote: a level's scene, the mission's mini-game, its spot the difference or place game, or a
// final stage once every mission is done, or the end: the profile started again after the game's
// last stage. A whole-campaign run picks each stage's player from it.
#pragma once
#include <string>

#include "StageFiles.h"

struct CampaignStage {
    enum class Kind { kScene, kMiniGame, kSpotDiff, kPlaceGame, kFinalJigsaw, kFinalPuzzle, kMidwayPuzzle, kEnd };

    Kind kind = Kind::kScene;
    int mission = 1, level = 1;
    // The level's row of levels1.xui ("location", "minigame", "std", ...); empty at a final stage.
    StageRow row;

    // "mission 3 level 2 souk", "mission 3 levels/wordsearch1.wsg", "final jigsaw", ...
    std::string name() const;
};

// The stage of the save's text; a new player's (no save yet) is the first mission's first level.
CampaignStage campaignStage(const std::string &save);
