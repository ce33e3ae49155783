// The midway final puzzle in the real game, headless. The mission marked "ismidwayfinal" calls it
// when it becomes current: a player whose save is at the end of the mission before it (the
// summary still to see) goes from the adventure button into the puzzle, closes its help, plays the
// four rounds one after another as the level file places them, and from the completion panel's
// button reaches the map with the new mission's dialog. A player who leaves the puzzle in its
// second round enters it again at round one. Frames are read back at each step and the save file
// after each run.
#include <gtest/gtest.h>

#include <string>

#include "MidwayRounds.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"

namespace {

constexpr const char *kLevel = "midwayfinale.kql";
// From the adventure button to the help dialog over the faded-in puzzle.
constexpr int kHelpFrames = 150;
// The completion panel's fade (0.5 s) and the map's fade after its button.
constexpr int kPanelFrames = 30;
constexpr int kMapFrames = 150;
// Into the second round's turn, when the window is closed.
constexpr int kLeaveFrames = 30;

class MidwayPuzzleInTheGame : public MiniGameEndToEndTest {
protected:
    // The round's gem, lit once the round is won, as the level places it.
    static ScreenRect gem(int round) {
        const StageRow gem = elementById(kLevel, "count" + std::to_string(round));
        return {std::stoi(gem.at("x")), std::stoi(gem.at("y")), std::stoi(gem.at("framew")),
                std::stoi(gem.at("frameh"))};
    }
    // The help closed and the first round's turn come, its frame captured with the pointer away.
    RouteScript toFirstTurn(const std::string &help, const std::string &turn) const {
        RouteScript route;
        route.adventure().after(kHelpFrames).capture(capture(help)).dialogOk();
        rounds.waitForTurn(route, 1);
        route.move(kAwayX, kAwayY).after(1).capture(capture(turn));
        return route;
    }

    // The round's pieces carried, and the next round's turn captured.
    void win(RouteScript &route, int round, const std::string &nextTurn) const {
        rounds.carryPieces(route, round);
        route.after(MidwayRounds::framesToNextRound());
        rounds.waitForTurn(route, round + 1);
        route.move(kAwayX, kAwayY).after(1).capture(capture(nextTurn));
    }

    const MidwayRounds rounds{kLevel};
};

TEST_F(MidwayPuzzleInTheGame, TheMidwayMissionOpensWithThePuzzlePlayedRoundByRoundThenTheMap) {
    const int mission = midwayFinalMission();
    ASSERT_GT(mission, 1) << "a mission of levels1.xui marked ismidwayfinal";
    ASSERT_EQ(rounds.rounds(), 4);
    // As the game leaves a player at the end of the mission before it.
    PlayerSave().atLevel(mission, 1).with("isnewmissionlevel", "true").with("ismissionsummary", "true").writeTo(home);

    // Each round's turn captured, the gems of the rounds won so far lit (by then the dialog that
    // praises a won round has gone); after the last round the completion panel.
    RouteScript route = toFirstTurn("help.png", "turn1.png");
    for (int round = 1; round < rounds.rounds(); ++round)
        win(route, round, "turn" + std::to_string(round + 1) + ".png");
    rounds.carryPieces(route, rounds.rounds());
    route.after(MidwayRounds::framesToCompletion() + kPanelFrames).capture(capture("done.png"));
    route.click(documentButton("midwayfinalpuzzledonebtn")).after(kMapFrames).capture(capture("map.png")).quit();
    play("midway", route);

    const RgbaPixels help = frameOf("help.png"), first = frameOf("turn1.png"), done = frameOf("done.png"),
                     map = frameOf("map.png");
    ASSERT_TRUE(help.loaded() && first.loaded() && done.loaded() && map.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the puzzle's help";
    EXPECT_FALSE(showsDialogFrame(first)) << "the help closed";
    for (int frame = 2; frame <= rounds.rounds() + 1; ++frame) {
        SCOPED_TRACE(frame);
        const RgbaPixels later = frame <= rounds.rounds() ? frameOf("turn" + std::to_string(frame) + ".png") : done;
        ASSERT_TRUE(later.loaded());
        for (int round = 1; round <= rounds.rounds(); ++round)
            EXPECT_EQ(changes(first, later, gem(round)) > 0, round < frame) << "the gem of round " << round;
    }
    EXPECT_GT(changes(first, done, documentButton("midwayfinalpuzzledonebtn")), 0) << "the completion panel";
    EXPECT_TRUE(showsDialogFrame(map, documentPlace("beginmissiondlgpanel")))
        << "the new mission's dialog over the map";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(mission));
    EXPECT_EQ(attribute(file, "level"), "1");
    EXPECT_EQ(attribute(file, "ismidwayfinalpuzzle"), "false");
    EXPECT_EQ(attribute(file, "ismissionsummary"), "false");
}

TEST_F(MidwayPuzzleInTheGame, LeftInItsSecondRoundThePuzzleIsEnteredAgainAtRoundOne) {
    PlayerSave().atFinalStage(PlayerSave::FinalStage::kMidwayPuzzle).writeTo(home);
    RouteScript left = toFirstTurn("help.png", "first.png");
    win(left, 1, "second.png");
    left.after(kLeaveFrames).quit();
    play("left", left);
    const std::string leftSave = save();

    RouteScript again = toFirstTurn("helpagain.png", "again.png");
    win(again, 1, "wonagain.png");
    again.quit();
    play("again", again);

    const RgbaPixels first = frameOf("first.png"), second = frameOf("second.png"), restart = frameOf("again.png"),
                     won = frameOf("wonagain.png");
    ASSERT_TRUE(first.loaded() && second.loaded() && restart.loaded() && won.loaded());
    EXPECT_GT(changes(first, second, gem(1)), 0) << "round one won before the window closed";
    EXPECT_EQ(changes(first, restart, gem(1)), 0) << "round one to play again";
    for (const MidwayRounds::Move &move : rounds.moves(1))
        EXPECT_EQ(changes(first, restart, move.piece), 0) << "round one's pieces at home";
    EXPECT_GT(changes(restart, won, gem(1)), 0) << "round one won again";
    EXPECT_EQ(attribute(leftSave, "ismidwayfinalpuzzle"), "true");
    EXPECT_EQ(attribute(leftSave, "mission"), std::to_string(midwayFinalMission()));
    EXPECT_EQ(attribute(save(), "ismidwayfinalpuzzle"), "true") << "the puzzle still to finish";
}

}  // namespace
