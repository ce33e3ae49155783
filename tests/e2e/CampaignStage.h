// Where a player stands in the story campaign, read from the profile of the save file the game
// wrote: a level's scene, the mission's mini-game, its spot the difference or place game, or a
// final stage once every mission is done, or the end: the profile started again after the game's
// last stage. A whole-campaign run picks each stage's player from it.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "SaveFileText.h"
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

inline std::string CampaignStage::name() const {
    const std::string at = "mission " + std::to_string(mission);
    switch (kind) {
        case Kind::kScene:
            return at + " level " + std::to_string(level) + " " + row.at("location");
        case Kind::kMiniGame:
            return at + " " + row.at("minigame");
        case Kind::kSpotDiff:
            return at + " spot the difference " + row.at("std");
        case Kind::kPlaceGame:
            return at + " place game " + row.at("pog");
        case Kind::kFinalJigsaw:
            return "final jigsaw";
        case Kind::kFinalPuzzle:
            return "final puzzle";
        case Kind::kMidwayPuzzle:
            return "midway puzzle";
        case Kind::kEnd:
            return "the end";
    }
    return at;
}

// The stage of the save's text; a new player's (no save yet) is the first mission's first level.
inline CampaignStage campaignStage(const std::string &save) {
    CampaignStage stage;
    const std::vector<std::vector<StageRow>> missions = missionLevels();
    if (save.empty()) {
        stage.row = missions.at(0).at(0);
        return stage;
    }
    const auto is = [&](const char *flag) { return attribute(save, flag) == "true"; };
    stage.mission = std::stoi(attribute(save, "mission"));
    stage.level = std::stoi(attribute(save, "level"));
    using Kind = CampaignStage::Kind;
    if (is("ismidwayfinalpuzzle"))
        stage.kind = Kind::kMidwayPuzzle;
    else if (is("isfinalpuzzle"))
        stage.kind = Kind::kFinalPuzzle;
    else if (is("isfinaljigsaw"))
        stage.kind = Kind::kFinalJigsaw;
    else if (is("isgamerestarted"))
        stage.kind = Kind::kEnd;
    if (stage.kind != Kind::kScene) return stage;
    if (stage.mission < 1 || stage.mission > int(missions.size()) || stage.level < 1 ||
        stage.level > int(missions[size_t(stage.mission - 1)].size()))
        throw std::out_of_range("a save at mission " + std::to_string(stage.mission) + " level " +
                                std::to_string(stage.level) + ", which the campaign does not have");
    stage.row = missions[size_t(stage.mission - 1)][size_t(stage.level - 1)];
    if (is("isminigame"))
        stage.kind = Kind::kMiniGame;
    else if (is("isstdorpoggame"))
        stage.kind = stage.row.count("std") ? Kind::kSpotDiff : Kind::kPlaceGame;
    return stage;
}
