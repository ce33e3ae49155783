// The whole story campaign in the real game, headless, from a first start with an empty user
// folder: a new player's name typed, then stage after stage as the save the game wrote says where
// the player stands, each played to its end by the kit's player of the stage and the window closed
// there; the next launch goes on from that save. After every stage the save holds the facts its
// end leaves (a table by stage). The runs fix the seed of the game's starts, so the deals the
// players make in this process are the game's.
//
// The campaign is played in cases of one mission each, side by side. The first case starts from
// the first start; every other one from the user folder a run of the missions before it left,
// kept in tests/e2e/campaign/ (tools/campaign-starts plays the whole chain once and stores them).
// Each case ends where the next one starts and checks that it leaves exactly the files that case
// starts from, so that the cases chain into one campaign.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CampaignPlayer.h"
#include "CampaignStage.h"
#include "MiniGameEndToEndTest.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "UserFiles.h"

namespace {

using Kind = CampaignStage::Kind;

// The facts a stage's end leaves in the save, by the stage.
struct EndFacts {
    const char *after;
    std::function<bool(const CampaignStage &)> applies;
    std::function<void(const CampaignStage &, const std::string &)> check;
};

bool lastLevel(const CampaignStage &stage) { return stage.row.count("isfinallevel") != 0; }

void expectAt(const std::string &save, int mission, int level, bool miniGame, bool sceneGame) {
    EXPECT_EQ(attribute(save, "mission"), std::to_string(mission));
    EXPECT_EQ(attribute(save, "level"), std::to_string(level));
    EXPECT_EQ(attribute(save, "isminigame"), miniGame ? "true" : "false");
    EXPECT_EQ(attribute(save, "isstdorpoggame"), sceneGame ? "true" : "false");
}

const std::vector<EndFacts> kEndFacts = {
    {"a scene before the mission's last level: at the next level, its sets to find",
     [](const CampaignStage &s) { return s.kind == Kind::kScene && !lastLevel(s); },
     [](const CampaignStage &s, const std::string &save) {
         expectAt(save, s.mission, s.level + 1, false, false);
         EXPECT_EQ(attribute(save, "objects"), missionLevels()[size_t(s.mission - 1)][size_t(s.level)].at("objects"));
         EXPECT_EQ(attribute(save, "isfirsttimeeyespy"), "false");
     }},
    {"the mission's last scene: in its mini-game",
     [](const CampaignStage &s) { return s.kind == Kind::kScene && lastLevel(s); },
     [](const CampaignStage &s, const std::string &save) { expectAt(save, s.mission, s.level, true, false); }},
    {"a mini-game won: in the mission's spot the difference or place game, the game scored",
     [](const CampaignStage &s) { return s.kind == Kind::kMiniGame; },
     [](const CampaignStage &s, const std::string &save) {
         expectAt(save, s.mission, s.level, false, true);
         // Simon says and the block puzzle score nothing.
         const std::string game = s.row.at("minigame");
         if (!game.ends_with(".ssg") && !game.ends_with(".bpg")) {
             EXPECT_GT(std::stoi(attribute(save, "minigamescore")), 0);
         }
         if (s.row.count("std")) {
             EXPECT_EQ(containerCaptions(save, "std" + s.row.at("std")).size(), 5u);
         }
     }},
    {"the scene game won: the journal's page won, at the next mission's start with its sets to find",
     [](const CampaignStage &s) {
         return (s.kind == Kind::kSpotDiff || s.kind == Kind::kPlaceGame) && s.mission < int(missionLevels().size());
     },
     [](const CampaignStage &s, const std::string &save) {
         expectAt(save, s.mission + 1, 1, false, false);
         EXPECT_EQ(attribute(save, "ismissionsummary"), "false");
         EXPECT_EQ(attribute(save, "journalentry"), std::to_string(s.mission));
         if (s.mission + 1 == midwayFinalMission()) {
             EXPECT_EQ(attribute(save, "ismidwayfinalpuzzle"), "true") << "the midway puzzle first";
         } else {
             EXPECT_EQ(attribute(save, "objects"), missionLevels()[size_t(s.mission)][0].at("objects"));
         }
     }},
    {"the last mission's scene game won: at the final jigsaw",
     [](const CampaignStage &s) {
         return (s.kind == Kind::kSpotDiff || s.kind == Kind::kPlaceGame) && s.mission == int(missionLevels().size());
     },
     [](const CampaignStage &s, const std::string &save) {
         EXPECT_EQ(attribute(save, "journalentry"), std::to_string(s.mission));
         EXPECT_EQ(attribute(save, "isfinaljigsaw"), "true");
     }},
    {"the midway puzzle done: its mission's first level, its sets to find",
     [](const CampaignStage &s) { return s.kind == Kind::kMidwayPuzzle; },
     [](const CampaignStage &s, const std::string &save) {
         EXPECT_EQ(attribute(save, "ismidwayfinalpuzzle"), "false");
         expectAt(save, s.mission, 1, false, false);
         EXPECT_EQ(attribute(save, "objects"), missionLevels()[size_t(s.mission - 1)][0].at("objects"));
     }},
    {"the final stages done: the story started again, both unlimited modes open",
     [](const CampaignStage &s) { return s.kind == Kind::kFinalJigsaw || s.kind == Kind::kFinalPuzzle; },
     [](const CampaignStage &, const std::string &save) {
         expectAt(save, 1, 1, false, false);
         for (const char *flag : {"isgamerestarted", "isunlimitedsafunlocked", "isunlimitedbonusunlocked"})
             EXPECT_EQ(attribute(save, flag), "true") << flag;
         for (const char *flag : {"isfinaljigsaw", "isfinalpuzzle"}) EXPECT_EQ(attribute(save, flag), "false") << flag;
         EXPECT_EQ(attribute(save, "gamesplayed"), "1");
     }},
};

// The story's missions, and how many of them each case plays.
constexpr int kMissions = 22, kMissionsPerCase = 1;

// The stored user folder a case starts from, by its first mission; the first case has none.
std::filesystem::path startFolder(int mission) {
    return std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "tests/e2e/campaign" /
           ("mission" + std::string(mission < 10 ? "0" : "") + std::to_string(mission));
}

// The files directly in a folder, by name.
std::map<std::string, std::string> filesIn(const std::filesystem::path &folder) {
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename()] = readWholeFile(entry.path());
    return files;
}

// Whether tools/campaign-starts runs the cases to store the folders they leave.
bool storingStarts() { return std::getenv("QUENTHIRA_STORE_CAMPAIGN_STARTS") != nullptr; }

class WholeGame : public MiniGameEndToEndTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { fixRandomSeed(CampaignPlayer::kSeed); }

    // The case's user folder from the stored one it starts from.
    void startFrom(const std::filesystem::path &folder) {
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing: run tools/campaign-starts";
        for (const auto &[name, text] : filesIn(folder)) home.write(kUserFolder + name, text);
    }
    // The user folder the case leaves: exactly the stored one the next case starts from, or
    // stored as it when tools/campaign-starts runs the cases.
    void expectNextCaseStartsFrom(const std::filesystem::path &folder) {
        const std::map<std::string, std::string> left = filesIn(home.file(kUserFolder));
        if (storingStarts()) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            for (const auto &[name, text] : left) std::ofstream(folder / name, std::ios::binary) << text;
            return;
        }
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing: run tools/campaign-starts";
        const std::map<std::string, std::string> stored = filesIn(folder);
        for (const auto &[name, text] : stored)
            EXPECT_TRUE(holds(userFile(name), text)) << "when the change is meant, run tools/campaign-starts";
        for (const auto &[name, text] : left) EXPECT_TRUE(stored.count(name)) << name << " left but not stored";
    }
};

// The case's mission stage by stage, from its first level to the next case's first level,
// or for the last case to the end of the game: the story started again after the final stages.
TEST_P(WholeGame, ItsMissionIsPlayedStageByStageToWhereTheNextCaseStarts) {
    ASSERT_EQ(int(missionLevels().size()), kMissions)
        << "the cases cover " << kMissions << " missions: change kMissions, then run tools/campaign-starts";
    const int first = GetParam(), next = first + kMissionsPerCase;
    if (first > 1) {
        ASSERT_NO_FATAL_FAILURE(startFrom(startFolder(first)));
    }
    const CampaignPlayer player("Mira");
    std::string file = first > 1 ? save() : "";
    int played = 0;
    for (;;) {
        const CampaignStage stage = campaignStage(file);
        if (stage.kind == Kind::kScene && stage.mission == next && stage.level == 1) break;
        const std::optional<RouteScript> route = player.route(stage, file);
        if (!route) {
            EXPECT_EQ(stage.kind, Kind::kEnd) << "no player for " << stage.name();
            EXPECT_GT(next, kMissions) << "the game ended before mission " << next;
            break;
        }
        SCOPED_TRACE(stage.name());
        play("stage" + std::to_string(++played), *route);
        const std::string after = save();
        for (const EndFacts &facts : kEndFacts) {
            if (!facts.applies(stage)) continue;
            SCOPED_TRACE(facts.after);
            facts.check(stage, after);
        }
        ASSERT_FALSE(HasFailure());
        file = after;
    }
    if (next <= kMissions) expectNextCaseStartsFrom(startFolder(next));
    std::cout << played << " stages played\n";
}

INSTANTIATE_TEST_SUITE_P(Campaign, WholeGame, ::testing::Range(1, kMissions + 1, kMissionsPerCase),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "FromMission" + std::to_string(info.param);
                         });

}  // namespace
