// Mahjong in the real game, headless, as the eighth mission's mini-game, entered from a save that
// places the player in it: its help closed, every pair clicked in an order the game's own rules
// find for the level's deal (the deal is the level file's, laid out here by the game's own nodes
// from the game's archive), the win and the place game that follows; and a game left in the
// middle that starts again from its beginning. Frames are read back at each step and the save
// file after each run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MahjongDeal.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"

namespace {

constexpr int kMission = 8;

using Pair = MahjongDeal::Pair;

class MahjongInTheGame : public MiniGameEndToEndTest {
protected:
    static void SetUpTestSuite() {
        MiniGameEndToEndTest::SetUpTestSuite();
        deal.emplace(missionLevels().at(kMission - 1).back());
    }

    void SetUp() override {
        ASSERT_GT(deal->tiles(), 0u) << "the mission's mahjong level laid out";
        PlayerSave().inMiniGame(kMission).writeTo(home);
    }

    // From the launch to the tiles faded in, the help dialog and the start captured.
    static RouteScript toPlay(const std::string &help, const std::string &start) {
        return MiniGameEndToEndTest::toPlay(MahjongDeal::kHelpFrames, MahjongDeal::kFadeInFrames, help, start);
    }
    // Whether the frames differ around the tile's point.
    static bool changedAt(const RgbaPixels &a, const RgbaPixels &b, size_t tile) {
        return changedAround(a, b, deal->point(tile).first, deal->point(tile).second);
    }

    static inline std::optional<MahjongDeal> deal;
};

// The level cleared pair by pair: the help over the screen; at the start every tile drawn where
// the level puts it; halfway, the free tiles taken gone and the others still there; at the end
// every tile gone; then the place game, which the save says the player is in.
TEST_F(MahjongInTheGame, EveryPairTakenWinsTheLevelAndThePlaceGameFollows) {
    ASSERT_FALSE(deal->clearing().empty()) << "the deal can be cleared";
    const size_t half = deal->clearing().size() / 2;
    const std::vector<Pair> first(deal->clearing().begin(), deal->clearing().begin() + long(half));
    const std::vector<Pair> rest(deal->clearing().begin() + long(half), deal->clearing().end());
    RouteScript route = toPlay(capture("help.png"), capture("start.png"));
    deal->takePairs(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("middle.png"));
    deal->takePairs(route, rest);
    route.capture(capture("cleared.png")).after(150).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png"), middle = frameOf("middle.png"),
                     cleared = frameOf("cleared.png"), next = frameOf("next.png");
    ASSERT_TRUE(help.loaded() && start.loaded() && middle.loaded() && cleared.loaded() && next.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    EXPECT_FALSE(showsDialogFrame(start)) << "the help closed";
    EXPECT_TRUE(showsDialogFrame(next)) << "the place game's help";
    const std::vector<bool> gone = deal->taken(first);
    for (size_t tile = 0; tile < deal->tiles(); ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        EXPECT_TRUE(changedAt(start, cleared, tile)) << "drawn at the start, gone at the end";
        if (deal->freeAtStart(tile)) {
            EXPECT_EQ(changedAt(start, middle, tile), bool(gone[tile])) << "halfway";
        }
    }
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    expectInSceneGame(file, "in the place game");
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the pairs scored";
}

// A game left in the middle by closing the window starts again from its beginning: every tile
// back where the level puts it, and the player still in the mini-game.
TEST_F(MahjongInTheGame, AGameLeftInTheMiddleStartsAgainFromItsBeginning) {
    const std::vector<Pair> first(deal->clearing().begin(), deal->clearing().begin() + 3);
    RouteScript route = toPlay(capture("help.png"), capture("start.png"));
    deal->takePairs(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("left", route);
    const std::string left = save();

    play("again", toPlay(capture("help2.png"), capture("again.png")).quit());

    const RgbaPixels start = frameOf("start.png"), halfway = frameOf("left.png"), again = frameOf("again.png");
    ASSERT_TRUE(start.loaded() && halfway.loaded() && again.loaded());
    const std::vector<bool> gone = deal->taken(first);
    for (size_t tile = 0; tile < deal->tiles(); ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        if (gone[tile]) {
            EXPECT_TRUE(changedAt(start, halfway, tile)) << "taken before the window closed";
        }
        EXPECT_FALSE(changedAt(start, again, tile)) << "back as the level deals it";
    }
    EXPECT_EQ(attribute(left, "isminigame"), "true");
    EXPECT_EQ(attribute(save(), "isminigame"), "true");
    EXPECT_EQ(attribute(save(), "mission"), std::to_string(kMission));
}

}  // namespace
