// Match two in the real game, headless, entered from a save that stands in mission 2's
// mini-game: won by a script that wins whatever the deal, skipped on the device panel, and left
// in the middle by closing the window, after which the next start deals it again from its
// beginning. The frames show which places still hold a card; the save says where the mission
// stands.
#include "EndToEndTest.h"
#include "MatchTwoCards.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kMission = 2;
constexpr const char *kLevel = "levels/matchtwo1.m2g";
// The cards are dealt and take clicks at this frame after the adventure button's; the end (the
// last label shown for 3.3 s) is over this many frames after the last pair.
constexpr int kPlay = RouteScript::kMenuFrame + 200, kEndFrames = 150;

class MatchTwoGame : public EndToEndTest {
protected:
    void SetUp() override {
        ASSERT_EQ(missionLevels().at(kMission - 1).back().at("minigame"), kLevel);
        PlayerSave().inMiniGame(kMission).firstTimeFlagsCleared().writeTo(home);
    }

    // The route to the cards dealt, the pointer off them, and that frame captured.
    RouteScript toCards(const std::string &dealt) {
        RouteScript route;
        route.adventure().at(kPlay).move(10, 10).after(2).capture(capture(dealt));
        return route;
    }

    const MatchTwoCards cards{kLevel};
};

// Every card matched: none left on the board, and the mission goes on to its place game with
// the pairs scored.
TEST_F(MatchTwoGame, IsWonByScriptAndTheMissionGoesOn) {
    RouteScript route = toCards("dealt.png");
    cards.turnEveryPair(route);
    route.move(10, 10).after(2).capture(capture("won.png")).after(kEndFrames).quit();
    play("won", route);
    const RgbaPixels dealt = frameOf("dealt.png"), won = frameOf("won.png");
    ASSERT_TRUE(dealt.loaded() && won.loaded());
    EXPECT_EQ(cards.backsShown(dealt), cards.cards()) << "every card dealt face down";
    EXPECT_EQ(cards.backsShown(won), 0) << "every card matched";
    const std::string file = save();
    expectInSceneGame(file);
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0);
}

// The device panel's skip takes the cards off and the mission on to its place game.
TEST_F(MatchTwoGame, IsSkippedOnTheDevicePanel) {
    RouteScript route = toCards("dealt.png");
    route.skip().after(10).move(10, 10).after(2).capture(capture("skipped.png")).after(kEndFrames).quit();
    play("skipped", route);
    const RgbaPixels skipped = frameOf("skipped.png");
    ASSERT_TRUE(skipped.loaded());
    EXPECT_EQ(cards.backsShown(skipped), 0) << "the cards taken off";
    const std::string file = save();
    expectInSceneGame(file);
}

// Closing the window with some pairs matched keeps the player in the mini-game; the next start
// deals every card again.
TEST_F(MatchTwoGame, LeftInTheMiddleIsDealtAgainFromItsBeginning) {
    RouteScript first = toCards("dealt.png");
    // The pairs of the first three places: two of their cards at least are matched by then.
    cards.turnEveryPair(first, 30);
    first.move(10, 10).after(2).capture(capture("left.png")).quit();
    play("first", first);
    const RgbaPixels left = frameOf("left.png");
    ASSERT_TRUE(left.loaded());
    EXPECT_LE(cards.backsShown(left), cards.cards() - 4) << "two pairs matched";
    EXPECT_GT(cards.backsShown(left), 0) << "cards left to match";
    EXPECT_EQ(attribute(save(), "isminigame"), "true");

    play("again", toCards("again.png").quit());
    const RgbaPixels again = frameOf("again.png");
    ASSERT_TRUE(again.loaded());
    EXPECT_EQ(cards.backsShown(again), cards.cards()) << "every card dealt again";
    EXPECT_EQ(attribute(save(), "isminigame"), "true");
}

}  // namespace
