// Click two in the real game, headless: the tenth mission's mini-game entered from a save that
// places the player in it. The runs fix the seed of the game's starts, so every deal and refill is known
// beforehand: the level is played here to its win by the game's own nodes from the game's
// archive with the same seed, and its clicks are made in the real game. The save says where the
// mission stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClickTwoPlayer.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"

namespace {

constexpr int kMission = 10;
constexpr uint32_t kSeed = 20261219;
// From the adventure button to the screen faded in, the doors open and the
// deal fallen in.
constexpr int kDealt = RouteScript::kMenuFrame + 240;
// After the last click: the win and the place game's screen.
constexpr int kEndFrames = 150;

class ClickTwoInTheGame : public MiniGameEndToEndTest {
protected:
    static void SetUpTestSuite() {
        MiniGameEndToEndTest::SetUpTestSuite();
        const StageRow level = missionLevels().at(kMission - 1).back();
        mission = std::make_unique<ClickTwoPlayer>(level.at("minigame"), kSeed, level.at("location"));
    }
    static void TearDownTestSuite() {
        mission.reset();
        MiniGameEndToEndTest::TearDownTestSuite();
    }

    void SetUp() override {
        ASSERT_TRUE(mission->won()) << "the level won here from the seed's deal";
        fixRandomSeed(kSeed);
    }

    static inline std::unique_ptr<ClickTwoPlayer> mission;
};

// Every click of the win made: the mission goes on to its place game with the groups scored.
TEST_F(ClickTwoInTheGame, TheClicksOfTheSeedsDealWinTheMissionsLevel) {
    PlayerSave().inMiniGame(kMission).firstTimeFlagsCleared().writeTo(home);
    RouteScript route;
    route.adventure().at(kDealt);
    mission->clickEach(route);
    route.after(kEndFrames).quit();
    play("won", route);
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    EXPECT_EQ(attribute(file, "isminigame"), "false");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "true") << "in the place game";
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the groups scored";
}

}  // namespace
