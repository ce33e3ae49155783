// Match three in the real game, headless, as the fifth mission's mini-game, entered from a save
// that places the player in it. The runs fix the seed of the game's starts, so the deal and every
// refill are known beforehand: the level is played here to its win by the game's own nodes from
// the game's archive with the same seed, and its swaps are clicked in the real game. The save
// says where the mission stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MatchThreePlayer.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"

namespace {

constexpr int kMission = 5;
constexpr uint32_t kSeed = 20261219;
// From the adventure button to the screen faded in, the doors open and the deal fallen in.
constexpr int kDealt = RouteScript::kMenuFrame + 240;
// After the win: the picture revealed, the pause and the spot-the-difference screen.
constexpr int kEndFrames = 240;

class MatchThreeInTheGame : public MiniGameEndToEndTest {
protected:
    static void SetUpTestSuite() {
        MiniGameEndToEndTest::SetUpTestSuite();
        const StageRow level = missionLevels().at(kMission - 1).back();
        player = std::make_unique<MatchThreePlayer>(level.at("minigame"), kSeed, level.at("location"));
    }
    static void TearDownTestSuite() {
        player.reset();
        MiniGameEndToEndTest::TearDownTestSuite();
    }

    void SetUp() override {
        ASSERT_TRUE(player->won()) << "the level won here from the seed's deal";
        fixRandomSeed(kSeed);
        PlayerSave().inMiniGame(kMission).firstTimeFlagsCleared().writeTo(home);
    }

    static inline std::unique_ptr<MatchThreePlayer> player;
};

// Every swap of the win clicked: the mission goes on to its spot the difference with the runs
// scored.
TEST_F(MatchThreeInTheGame, TheSwapsOfTheSeedsDealWinTheLevelAndTheMissionGoesOn) {
    RouteScript route;
    route.adventure().at(kDealt);
    player->swapEach(route);
    route.after(kEndFrames).quit();
    play("won", route);
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    expectInSceneGame(file, "in spot the difference");
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the runs scored";
}

}  // namespace
