// A returning player's save file, built for end-to-end tests that start the game where they need
// it: from a new player's file, the map and the scenes' first help already seen, at the first
// mission's first level with its object sets still to find. Each step sets the attributes the
// game itself would have written at that point; with() sets any other.
#pragma once
#include <string>

#include "TempDir.h"

class PlayerSave {
public:
    enum class FinalStage { kJigsaw, kPuzzle, kMidwayPuzzle };

    explicit PlayerSave(const std::string &name = "Ann", const std::string &file = "save0.kqe");

    // At the start of level `level` of mission `mission` (both from 1, as levels1.xui lists
    // them): its object sets ("objects") still to find, no new-mission dialog waiting.
    PlayerSave &atLevel(int mission, int level);
    // At the mission's final level with its scene solved: in its mini-game ("isminigame"), or
    // past it in its spot-the-difference or place game ("isstdorpoggame", "objects" the game's
    // count of things, none found yet).
    PlayerSave &inMiniGame(int mission);
    PlayerSave &inSceneGame(int mission);
    // Every mission done, at the final jigsaw or the final puzzle; or in the midway final puzzle,
    // as the game leaves the player when the mission marked "ismidwayfinal" becomes current (at
    // its first level, its new-mission dialog still to come).
    PlayerSave &atFinalStage(FinalStage stage);
    // Both unlimited modes unlocked, the bonus game's run at its level with its score and time.
    PlayerSave &inBonusGame(int level, int score, double seconds);
    // Every "isfirsttime..." flag cleared: no first-time help or how-to-play dialog opens.
    PlayerSave &firstTimeFlagsCleared();
    // Any attribute of the profile; one the save file does not have is an error (a typo).
    PlayerSave &with(const std::string &name, const std::string &value);
    // The free-play run's sets left per location ("chalet:1,souk:0"), which the game saves only
    // once a run has them.
    PlayerSave &withSetsInLocations(const std::string &sets);

    const std::string &text() const { return m_text; }
    // Writes the player list, this player its default, and the save file into the home's user
    // folder.
    void writeTo(const TempDir &home) const;

private:
    PlayerSave &atFinalLevel(int mission);

    std::string m_name, m_file, m_text;
};
