// The tile puzzles in the real game, headless, entered from a save that stands in a mission's
// mini-game: the tile swap (mission 1), the tile rotation (mission 4) and the swap-and-rotate
// puzzle (mission 9), with the device panel's score, clock and skip over them. Each is won by a
// script that wins whatever the deal, skipped on the device panel, and left in the middle by
// closing the window, after which the next start enters it again from a new deal. The frames show which cells hold
// their tile home; the save says where the mission stands.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "TileGrid.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TilePuzzle {
    const char *name;
    int mission;
    const char *level, *location;
    TileGrid (*grid)(const std::string &level, const std::string &location);
    std::vector<TileGrid::Move> (TileGrid::*win)() const;
};

const TilePuzzle kPuzzles[] = {
    {"swap", 1, "levels/tileswap1.tgl", "souk", &TileGrid::swapBoard, &TileGrid::swapEverywhere},
    {"rotation", 4, "levels/tilerot1.trg", "chalet", &TileGrid::rotationBoard, &TileGrid::turnEveryColumn},
    {"swapandrotate", 9, "levels/tileswaprot1.tsr", "souknight", &TileGrid::swapAndRotateBoard,
     &TileGrid::swapAndTurnEverywhere},
};

// The puzzle is dealt and takes clicks at this frame after the adventure button's; its end
// (the picture shown whole for two seconds) is over this many frames after the winning move.
constexpr int kPlay = RouteScript::kMenuFrame + 200, kEndFrames = 120, kPopupRiseFrames = 30;

class TilePuzzleGame : public EndToEndTest, public ::testing::WithParamInterface<TilePuzzle> {
protected:
    void SetUp() override {
        const TilePuzzle &puzzle = GetParam();
        // The level the mission's mini-game plays is the puzzle's.
        ASSERT_EQ(missionLevels().at(size_t(puzzle.mission - 1)).back().at("minigame"), puzzle.level);
        ASSERT_EQ(missionLevels().at(size_t(puzzle.mission - 1)).back().at("location"), puzzle.location);
        PlayerSave().inMiniGame(puzzle.mission).firstTimeFlagsCleared().writeTo(home);
    }

    TileGrid grid() const { return GetParam().grid(GetParam().level, GetParam().location); }
    // The route to the puzzle dealt, and its first frame captured.
    RouteScript toPuzzle(const std::string &dealt) {
        RouteScript route;
        route.adventure().at(kPlay).capture(capture(dealt));
        return route;
    }
};

// The script's moves leave every tile home: the picture is shown whole (the win comes before the
// script's end, which no script can know, and the picture stands for two seconds, so a frame is
// captured every 20 frames or so); the mission goes on to its scene game, with the tiles sent
// home scored. Clicks left after the win fall on the next screen, which they do not change.
TEST_P(TilePuzzleGame, IsWonByScriptAndTheMissionGoesOn) {
    const TileGrid tiles = grid();
    RouteScript route = toPuzzle("dealt.png");
    std::vector<std::string> frames;
    for (const TileGrid::Move &move : (tiles.*GetParam().win)()) {
        tiles.write(route, {move});
        if (route.frame() < kPlay + 20 * int(frames.size())) continue;
        frames.push_back("f" + std::to_string(route.frame()) + ".png");
        route.capture(capture(frames.back()));
    }
    // The last move's score pop-up, over the middle of its tile, has risen off it a moment later.
    frames.push_back("risen.png");
    route.after(kPopupRiseFrames).capture(capture(frames.back()));
    route.after(kEndFrames - kPopupRiseFrames).quit();
    play("won", route);
    const RgbaPixels dealt = frameOf("dealt.png");
    ASSERT_TRUE(dealt.loaded());
    EXPECT_EQ(tiles.cellsHome(dealt), 0) << "no tile is dealt home";
    // The device panel stands over the puzzle: the score and clock plates (beside the numbers
    // over their middles) and the skip button.
    for (const char *plate : {"pdascoreplate", "pdaclockplate"}) {
        const ScreenRect place = documentImage(plate);
        EXPECT_TRUE(showsFaceAt(dealt, place, documentPicture(plate), 8, place.h / 2, 8)) << plate;
    }
    EXPECT_TRUE(showsFace(dealt, panelButton("skipbutton"), "art/hud/skip_normal.png", 8));
    int whole = 0;
    for (const std::string &frame : frames) whole += tiles.cellsHome(frameOf(frame)) == tiles.cells();
    EXPECT_GT(whole, 0) << "every tile home";
    const std::string file = save();
    expectInSceneGame(file);
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0);
}

// The device panel's skip ends the puzzle at once as won: the picture whole, the mission on to
// its scene game.
TEST_P(TilePuzzleGame, IsSkippedOnTheDevicePanel) {
    const TileGrid tiles = grid();
    RouteScript route = toPuzzle("dealt.png");
    route.after(10).skip().after(10).capture(capture("skipped.png")).after(kEndFrames).quit();
    play("skipped", route);
    const RgbaPixels skipped = frameOf("skipped.png");
    ASSERT_TRUE(skipped.loaded());
    EXPECT_EQ(tiles.cellsHome(skipped), tiles.cells()) << "every tile shown home";
    const std::string file = save();
    expectInSceneGame(file);
}

// Closing the window in the middle of the puzzle, with some tiles home, keeps the player in
// the mini-game; the next start enters it again from its beginning: a new deal, no tile home.
TEST_P(TilePuzzleGame, LeftInTheMiddleIsEnteredAgainFromItsBeginning) {
    const TileGrid tiles = grid();
    const std::vector<TileGrid::Move> moves = (tiles.*GetParam().win)();
    RouteScript first = toPuzzle("dealt.png");
    // A quarter of the winning moves: the first cells are filled by then, and even the smallest
    // puzzle's deal is not yet solved.
    tiles.write(first, moves, moves.size() / 4);
    first.after(10).capture(capture("left.png")).quit();
    play("first", first);
    const RgbaPixels left = frameOf("left.png");
    ASSERT_TRUE(left.loaded());
    EXPECT_GT(tiles.cellsHome(left), 0) << "some tiles home";
    EXPECT_LT(tiles.cellsHome(left), tiles.cells()) << "some tiles to place";
    EXPECT_EQ(attribute(save(), "isminigame"), "true");

    play("again", toPuzzle("again.png").after(10).quit());
    const RgbaPixels again = frameOf("again.png");
    ASSERT_TRUE(again.loaded());
    EXPECT_EQ(tiles.cellsHome(again), 0) << "a new deal, no tile home";
    EXPECT_EQ(attribute(save(), "isminigame"), "true");
}

INSTANTIATE_TEST_SUITE_P(Puzzles, TilePuzzleGame, ::testing::ValuesIn(kPuzzles),
                         [](const ::testing::TestParamInfo<TilePuzzle> &info) { return info.param.name; });

}  // namespace
