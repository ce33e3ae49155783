/*
 * Builds a save by editing the text of a new player's file in memory. The steps chain, and most of
 * them go through with(), which replaces one attribute's value; the object sets come from the rows
 * of missionLevels. A later step overwrites the attributes it names but leaves the others as
 * earlier steps set them, so the order of calls matters. The files are written only by writeTo.
 */
#include "PlayerSave.h"

#include <regex>
#include <stdexcept>

#include "SaveFileText.h"
#include "StageFiles.h"
#include "UserFiles.h"

namespace {

// Mission and level count from 1, and a pair outside the list throws. The returned row is a
// reference into missions, so the list must outlive it.
const StageRow &levelOf(const std::vector<std::vector<StageRow>> &missions, int mission, int level) {
    if (mission < 1 || mission > int(missions.size()) || level < 1 || level > int(missions[mission - 1].size()))
        throw std::out_of_range("no level " + std::to_string(level) + " in mission " + std::to_string(mission));
    return missions[mission - 1][level - 1];
}

}  // namespace

PlayerSave::PlayerSave(const std::string &name, const std::string &file)
    : m_name(name), m_file(file), m_text(newPlayerFile(name, file)) {
    with("isfirsttimemap", "false").with("isfirsttimeeyespy", "false");
    const std::vector<std::vector<StageRow>> missions = missionLevels();
    with("objects", levelOf(missions, 1, 1).at("objects"));
}

PlayerSave &PlayerSave::atLevel(int mission, int level) {
    // The rows live as long as the list they stand in.
    const std::vector<std::vector<StageRow>> missions = missionLevels();
    const StageRow &row = levelOf(missions, mission, level);
    return with("mission", std::to_string(mission))
        .with("level", std::to_string(level))
        .with("objects", row.at("objects"))
        .with("isnewmissionlevel", "false");
}

PlayerSave &PlayerSave::atFinalLevel(int mission) {
    const std::vector<std::vector<StageRow>> missions = missionLevels();
    // An unknown mission gives 0 levels, which atLevel then refuses with out_of_range; the check
    // keeps this line from indexing past the list.
    const int levels = mission >= 1 && mission <= int(missions.size()) ? int(missions[mission - 1].size()) : 0;
    return atLevel(mission, levels).with("objects", "0");
}

PlayerSave &PlayerSave::inMiniGame(int mission) { return atFinalLevel(mission).with("isminigame", "true"); }

PlayerSave &PlayerSave::inSceneGame(int mission) {
    // This throws for an unknown mission, so the indexing below stays in range.
    atFinalLevel(mission).with("isstdorpoggame", "true");
    // The game's start counts its things to find into "objects".
    const std::vector<std::vector<StageRow>> missions = missionLevels();
    const StageRow &level = levelOf(missions, mission, int(missions[mission - 1].size()));
    // A row with a non-empty "std" uses its stdobjects count, any other its pogobjects; when the
    // row lacks that count, 10 is used.
    const char *count = level.count("std") && !level.at("std").empty() ? "stdobjects" : "pogobjects";
    return with("objects", level.count(count) ? level.at(count) : "10");
}

PlayerSave &PlayerSave::atFinalStage(FinalStage stage) {
    // atLevel sets isnewmissionlevel to false, so it has to be set to true after that call.
    if (stage == FinalStage::kMidwayPuzzle)
        return atLevel(midwayFinalMission(), 1).with("isnewmissionlevel", "true").with("ismidwayfinalpuzzle", "true");
    // This is one past the last mission: with 8 missions it writes 9. atLevel would throw for that
    // number, so the attributes are set directly.
    with("mission", std::to_string(missionLevels().size() + 1)).with("level", "1").with("objects", "0");
    return with(stage == FinalStage::kJigsaw ? "isfinaljigsaw" : "isfinalpuzzle", "true");
}

PlayerSave &PlayerSave::inBonusGame(int level, int score, double seconds) {
    // to_string writes a double with six decimals, so 12.5 seconds is saved as 12.500000.
    return with("isunlimitedsafunlocked", "true")
        .with("isunlimitedbonusunlocked", "true")
        .with("bonusgamelevel", std::to_string(level))
        .with("unlimitedbonusscore", std::to_string(score))
        .with("unlimitedbonustime", std::to_string(seconds));
}

PlayerSave &PlayerSave::firstTimeFlagsCleared() {
    // Only flags that are "true" match; $1 puts the flag's name back in the replacement.
    static const std::regex kFirstTime(R"re( (isfirsttime[a-z0-9]+)="true")re");
    m_text = std::regex_replace(m_text, kFirstTime, " $1=\"false\"");
    return *this;
}

PlayerSave &PlayerSave::with(const std::string &name, const std::string &value) {
    // withAttribute leaves the text unchanged when the name is missing, so the check here turns a
    // misspelt name into an error.
    if (attribute(m_text, name) == "(none)") throw std::invalid_argument("a save file has no attribute " + name);
    m_text = withAttribute(m_text, name, value);
    return *this;
}

PlayerSave &PlayerSave::withSetsInLocations(const std::string &sets) {
    // with() accepts only attributes already in the file, so this one is inserted as new text,
    // right behind totalscenescompleted.
    const std::string after = " totalscenescompleted=\"" + attribute(m_text, "totalscenescompleted") + "\"";
    m_text.insert(m_text.find(after) + after.size(), " setsinlocations=\"" + sets + "\"");
    return *this;
}

void PlayerSave::writeTo(const TempDir &home) const {
    home.write(kUserFolder + "players.kqe", playersFile({{m_file.c_str(), m_name.c_str(), true}}));
    home.write(kUserFolder + m_file, m_text);
}
