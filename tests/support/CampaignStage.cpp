/*
 * Works out the campaign stage from the save's attributes and gives it a readable name. Flags of
 * the final stages are looked at first, and only an ordinary stage goes on to look up its row in
 * the level table. name() depends on that row: it reads columns with at(), which throws if the
 * kind needs a column the row lacks.
 */
#include "CampaignStage.h"

#include <stdexcept>

#include "SaveFileText.h"

std::string CampaignStage::name() const {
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

CampaignStage campaignStage(const std::string &save) {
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
    // The first flag set wins, so the order of these tests decides when a save carries several.
    if (is("ismidwayfinalpuzzle"))
        stage.kind = Kind::kMidwayPuzzle;
    else if (is("isfinalpuzzle"))
        stage.kind = Kind::kFinalPuzzle;
    else if (is("isfinaljigsaw"))
        stage.kind = Kind::kFinalJigsaw;
    else if (is("isgamerestarted"))
        stage.kind = Kind::kEnd;
    // Final stages leave before the range check, so their mission and level numbers need not exist
    // in the table.
    if (stage.kind != Kind::kScene) return stage;
    if (stage.mission < 1 || stage.mission > int(missions.size()) || stage.level < 1 ||
        stage.level > int(missions[size_t(stage.mission - 1)].size()))
        throw std::out_of_range("a save at mission " + std::to_string(stage.mission) + " level " +
                                std::to_string(stage.level) + ", which the campaign does not have");
    // The save counts from 1 and the table from 0: mission 3 level 2 is missions[2][1].
    stage.row = missions[size_t(stage.mission - 1)][size_t(stage.level - 1)];
    // The two side games share one flag, so the row's "std" column tells them apart.
    if (is("isminigame"))
        stage.kind = Kind::kMiniGame;
    else if (is("isstdorpoggame"))
        stage.kind = stage.row.count("std") ? Kind::kSpotDiff : Kind::kPlaceGame;
    return stage;
}
