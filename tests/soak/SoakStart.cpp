/*
 * Builds the list of starts, each pairing a function that writes the save with one that leads from
 * the launch to the screen. The soak picks from it by seed modulo the list's size, so adding,
 * removing or moving an entry changes which start a given seed plays.
 */
#include "SoakStart.h"

#include <algorithm>

#include "PlayerSave.h"
#include "StageFiles.h"

namespace {

// Unless told otherwise, a returning player's route just goes to the map; the free-play modes pass
// their own.
SoakStart returning(
    const std::string &name, const PlayerSave &save,
    std::function<void(RouteScript &)> enter = [](RouteScript &route) { route.toMap(); }) {
    // The save is captured by value because callers pass temporaries, which are gone by the time
    // prepare runs.
    return {name, [save](const TempDir &home) { save.writeTo(home); }, std::move(enter)};
}

}  // namespace

std::vector<SoakStart> soakStarts() {
    const std::vector<SoakStart> screens = {
        {"a first start", [](const TempDir &) {}, [](RouteScript &) {}},
        returning("the map of mission 1", PlayerSave()),
        returning("level 2 of mission 3", PlayerSave().atLevel(3, 2)),
        returning("mission 1's spot the difference", PlayerSave().inSceneGame(1)),
        returning("mission 2's place game", PlayerSave().inSceneGame(2)),
        returning("the final jigsaw", PlayerSave().atFinalStage(PlayerSave::FinalStage::kJigsaw)),
        returning("the final puzzle", PlayerSave().atFinalStage(PlayerSave::FinalStage::kPuzzle)),
        returning("the midway final puzzle", PlayerSave().atFinalStage(PlayerSave::FinalStage::kMidwayPuzzle)),
        returning("the bonus game", PlayerSave().inBonusGame(1, 0, 0),
                  [](RouteScript &route) { route.bonusGame().after(RouteScript::kMapFrames); }),
        returning("seek and find", PlayerSave().inBonusGame(1, 0, 0),
                  [](RouteScript &route) { route.seekAndFind().after(RouteScript::kMapFrames); }),
    };
    std::vector<SoakStart> miniGames;
    const int missions = int(missionLevels().size());
    for (int mission = 1; mission <= missions; ++mission)
        miniGames.push_back(
            returning("mission " + std::to_string(mission) + "'s mini-game", PlayerSave().inMiniGame(mission)));
    // A screen and a mini-game in turn, so that a short soak sees both kinds.
    std::vector<SoakStart> starts;
    // Runs to the longer list's end: with ten screens and twelve mini-games, the last two
    // mini-games would follow each other.
    for (size_t i = 0; i < std::max(screens.size(), miniGames.size()); ++i) {
        if (i < screens.size()) starts.push_back(screens[i]);
        if (i < miniGames.size()) starts.push_back(miniGames[i]);
    }
    return starts;
}
