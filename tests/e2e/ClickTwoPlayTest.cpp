// Click two in the real game, headless: the tenth mission's mini-game entered from a save that
// places the player in it, and the bonus game from the main menu playing its two levels one
// after the other. The runs fix the seed of the game's starts, so every deal and refill is known
// beforehand: each level is played here to its win by the game's own nodes from the game's
// archive with the same seed, and its clicks are made in the real game. The save says where the
// mission or the bonus run stands.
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
// From the adventure button (or the bonus game's) to the screen faded in, the doors open and the
// deal fallen in.
constexpr int kDealt = RouteScript::kMenuFrame + 240;
// After the last click: the win, the next screen or dialog standing.
constexpr int kEndFrames = 150;
// The next bonus level dialog's Yes button, left of its No.
constexpr ScreenRect kNextLevelYes{kDialog.x + 40, kDialog.y + 216, 200, 52};
// From that Yes to the next level's deal fallen in.
constexpr int kNextDealt = 150;

class ClickTwoInTheGame : public MiniGameEndToEndTest {
protected:
    static void SetUpTestSuite() {
        MiniGameEndToEndTest::SetUpTestSuite();
        const StageRow level = missionLevels().at(kMission - 1).back();
        mission = std::make_unique<ClickTwoPlayer>(level.at("minigame"), kSeed, level.at("location"));
        first = std::make_unique<ClickTwoPlayer>("clicktwo01.c2g", kSeed, "chalet");
        second = std::make_unique<ClickTwoPlayer>("clicktwo02.c2g", kSeed, "chalet");
    }
    static void TearDownTestSuite() {
        mission.reset();
        first.reset();
        second.reset();
        MiniGameEndToEndTest::TearDownTestSuite();
    }

    void SetUp() override {
        for (const ClickTwoPlayer *player : {mission.get(), first.get(), second.get()})
            ASSERT_TRUE(player->won()) << "each level won here from the seed's deal";
        fixRandomSeed(kSeed);
    }

    static inline std::unique_ptr<ClickTwoPlayer> mission, first, second;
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
    expectInSceneGame(file, "in the place game");
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the groups scored";
}

// The bonus game's first level won, the next level dialog's Yes, the second level won: the run's
// end dialog stands, its OK goes to the main menu, and the save holds the run at its last level,
// scored and finished. The player has the game's two bonus levels, as a new player gets them.
TEST_F(ClickTwoInTheGame, TheBonusGamePlaysItsTwoLevelsOneAfterTheOther) {
    PlayerSave().inBonusGame(1, 0, 0.0).firstTimeFlagsCleared().writeTo(home);
    RouteScript route;
    route.bonusGame().at(kDealt);
    first->clickEach(route);
    route.after(kEndFrames).capture(capture("next.png")).click(kNextLevelYes).after(kNextDealt);
    second->clickEach(route);
    route.after(kEndFrames).capture(capture("finish.png")).dialogOk().after(kEndFrames).quit();
    play("bonus", route);
    const RgbaPixels next = frameOf("next.png"), finish = frameOf("finish.png");
    ASSERT_TRUE(next.loaded() && finish.loaded());
    EXPECT_TRUE(showsDialogFrame(next)) << "the next level dialog";
    EXPECT_TRUE(showsDialogFrame(finish)) << "the bonus game's end dialog";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "bonusgamelevel"), "2");
    EXPECT_GT(std::stoi(attribute(file, "unlimitedbonusscore")), 0);
    EXPECT_EQ(attribute(file, "isunlimitedbonusrestarted"), "true");
    EXPECT_EQ(attribute(file, "isunlimitedbonusfinish"), "false");
}

}  // namespace
