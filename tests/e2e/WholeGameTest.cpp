// The whole story campaign in the real game, headless, from a first start with an empty user
// folder: a new player's name typed, then stage after stage as the save the game wrote says where
// the player stands, each played to its end by the kit's player of the stage and the window closed
// there; the next launch goes on from that save. After every stage the save holds the facts its
// end leaves (a table by stage). The runs fix the seed of the game's starts, so the deals the
// players make in this process are the game's.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CampaignPlayer.h"
#include "CampaignStage.h"
#include "MiniGameEndToEndTest.h"
#include "SaveFileText.h"
#include "StageFiles.h"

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

class WholeGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override { fixRandomSeed(CampaignPlayer::kSeed); }
};

// Stage after stage from the first start to the end of the game: the story started again after
// the final stages.
TEST_F(WholeGame, TheCampaignIsPlayedStageByStageFromAFirstStartToTheEnd) {
    const CampaignPlayer player("Mira");
    std::string file;
    int played = 0;
    for (;;) {
        const CampaignStage stage = campaignStage(file);
        const std::optional<RouteScript> route = player.route(stage, file);
        if (!route) {
            EXPECT_EQ(stage.kind, Kind::kEnd) << "no player for " << stage.name();
            break;
        }
        SCOPED_TRACE(stage.name());
        play("stage" + std::to_string(++played), *route);
        const std::string next = save();
        for (const EndFacts &facts : kEndFacts) {
            if (!facts.applies(stage)) continue;
            SCOPED_TRACE(facts.after);
            facts.check(stage, next);
        }
        ASSERT_FALSE(HasFailure());
        file = next;
    }
    std::cout << played << " stages played\n";
}

}  // namespace
