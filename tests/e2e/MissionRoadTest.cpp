// The real game, headless, on the road of the first mission: the chalet and the souk played from
// the map, the tile swap puzzle that ends the souk solved by script, the souk's spot the
// difference entered; and the spot the difference left half played, resumed with its saved
// differences and finished, the journal opening on the mission's clue, its Continue leading to
// the mission summary and on to the second mission's map; and a find in it marked on both
// pictures and scored. The game deals from its clock, which follows the frames in test runs, so
// a run that comes the same way meets the same deal: a first run reads it, the next plays it.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "SceneThing.h"
#include "SpotDiffThing.h"
#include "StageFiles.h"
#include "TileSwapBoard.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMap = RouteScript::kMenuFrame + RouteScript::kMapFrames, kScene = kMap + 150;
// The spot the difference's first help stands this many frames after the adventure button when
// the player resumes there.
constexpr int kResumedHelp = 200;

// From the launch to the tile swap that ends the souk: both scenes found whole, their dialogs
// closed, the puzzle's first help closed. The last wait is the frame the board stands at.
void toTheTileSwap(RouteScript &route) {
    route.toMap().click(sceneButton("chalet"));
    findEverything(route.at(kScene + 40), sceneThings("chalet"));
    route.after(200).dialogOk();
    route.after(120).click(sceneButton("souk"));
    findEverything(route.after(190), sceneThings("souk"));
    route.after(200).dialogOk();
    route.after(100).dialogOk().after(40);
}

// From the launch, a player whose save stands in the souk's spot the difference: its first help
// closed. The last wait is the frame the pictures take clicks from.
void toTheSpotTheDifference(RouteScript &route) { route.adventure().after(kResumedHelp).dialogOk().after(40); }

std::vector<int> homeCells(int count) {
    std::vector<int> cells(static_cast<size_t>(count));
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

// Whether a saved difference is marked found ("obj_drum:left,1").
bool found(const std::string &entry) { return entry.ends_with(",1"); }

class MissionRoad : public EndToEndTest {
protected:
    // A first run from the player's save in the souk's spot the difference reads the
    // differences its game deals ("obj_drum:left,0"), as a run that comes the same way meets them.
    std::vector<std::string> dealtDifferences(const PlayerSave &player) {
        player.writeTo(home);
        RouteScript probe;
        toTheSpotTheDifference(probe);
        play("probe", probe.quit());
        return containerCaptions(save(), "stdsouk");
    }

    const TileSwapBoard board{"levels/tileswap1.tgl", "souk"};
    const std::vector<SpotDiffThing> differences = spotDiffThings("spot_souk.std");
    const RgbaPixels map = loadPng(kStage + "art/map/morocco.jpg");
};

// The first mission's scenes played from the map lead to the tile swap, whose deal the first run
// reads (a tile in every cell, none at home) and the second run puts home; the whole picture
// stands, then the spot the difference's first help and its pictures. The window closed there,
// the save holds the player in the souk's spot the difference with its five differences chosen,
// none found, and the mini-game's score.
TEST_F(MissionRoad, TheFirstMissionsScenesAndTileSwapLeadToTheSpotTheDifference) {
    PlayerSave().writeTo(home);
    RouteScript probe;
    toTheTileSwap(probe);
    play("probe", probe.capture(capture("board.png")).quit());
    const RgbaPixels dealt = frameOf("board.png");
    ASSERT_TRUE(dealt.loaded());
    const std::vector<int> tiles = board.tilesShown(dealt);
    ASSERT_TRUE(std::is_permutation(tiles.begin(), tiles.end(), homeCells(board.cells()).begin()))
        << "a tile of the picture in every cell";
    for (int cell = 0; cell < board.cells(); ++cell) EXPECT_NE(tiles[size_t(cell)], cell) << "cell " << cell;

    PlayerSave().writeTo(home);
    RouteScript route;
    toTheTileSwap(route);
    board.putTilesHome(route, tiles);
    route.after(20).capture(capture("solved.png"));
    route.after(230).capture(capture("help.png")).dialogOk();
    route.after(40).capture(capture("pictures.png")).quit();
    play("road", route);
    const RgbaPixels solved = frameOf("solved.png"), help = frameOf("help.png"), pictures = frameOf("pictures.png");
    ASSERT_TRUE(solved.loaded() && help.loaded() && pictures.loaded());
    EXPECT_EQ(board.tilesShown(solved), homeCells(board.cells())) << "every tile home";
    EXPECT_TRUE(showsDialogFrame(help)) << "the spot the difference's first help";
    EXPECT_FALSE(showsDialogFrame(pictures)) << "the help closed";

    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), "1");
    EXPECT_EQ(attribute(file, "level"), "2");
    expectInSceneGame(file);
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0);
    const std::vector<std::string> state = containerCaptions(file, "stdsouk");
    EXPECT_EQ(state.size(), 5u);
    EXPECT_EQ(std::count_if(state.begin(), state.end(), found), 0);
}

// A player in the souk's spot the difference finds two differences and closes the window: the
// save keeps the same five differences with those two found. Started again, the game shows the
// same pictures, the two still found; the other three clicked, the mission is complete: the
// journal opens on the mission's clue; its Continue shows the mission summary over the map, whose
// OK leads to the second mission on the map, where the save keeps the player.
TEST_F(MissionRoad, ASpotTheDifferenceLeftHalfPlayedIsResumedWithItsDifferences) {
    const PlayerSave player = PlayerSave().inSceneGame(1);
    const std::vector<std::string> chosen = dealtDifferences(player);
    ASSERT_EQ(chosen.size(), 5u);

    player.writeTo(home);
    RouteScript half;
    toTheSpotTheDifference(half);
    findDifferences(half, differences, {chosen[0], chosen[1]});
    half.after(60).capture(capture("half.png")).quit();
    play("half", half);
    const std::vector<std::string> left = containerCaptions(save(), "stdsouk");
    ASSERT_EQ(left.size(), 5u);
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].substr(0, left[i].find(',')), chosen[i].substr(0, chosen[i].find(','))) << i;
        EXPECT_EQ(found(left[i]), i < 2) << left[i];
    }
    EXPECT_EQ(attribute(save(), "isstdorpoggame"), "true");

    RouteScript again;
    toTheSpotTheDifference(again);
    again.after(20).capture(capture("resumed.png"));
    findDifferences(again, differences, left);
    again.after(500).capture(capture("journal.png"));
    again.click(documentButton("journalclosenextismissionsummary"));
    again.after(200).capture(capture("summary.png")).dialogOk();
    again.after(200).capture(capture("next.png")).quit();
    play("again", again);
    const RgbaPixels halfPlayed = frameOf("half.png"), resumed = frameOf("resumed.png"),
                     journal = frameOf("journal.png"), summary = frameOf("summary.png"), next = frameOf("next.png");
    ASSERT_TRUE(halfPlayed.loaded() && resumed.loaded() && journal.loaded() && summary.loaded() && next.loaded());
    // The pictures as they were left, but for the crosshairs that follow the pointer.
    EXPECT_LT(changes(halfPlayed, resumed, {8, 44, 1008, 372}), 3000) << "the same differences, two found";
    EXPECT_GT(changes(resumed, journal, {150, 140, 724, 480}), 50000) << "the journal over the pictures";
    // The journal's Continue leads to the mission summary: its dialog over the souk's map,
    // darkened by the dialog's backdrop.
    EXPECT_TRUE(showsDialogFrame(summary)) << "the mission summary dialog";
    for (const auto &[x, y] : {std::pair{100, 100}, std::pair{900, 650}})
        EXPECT_TRUE(showsDarkenedPicture(summary, map, 128.0 / 255.0, x, y)) << x << "," << y;
    // Its OK leads to the map, darkened under another dialog: the second mission's start.
    // It stands in the map's lower left, clear of the places.
    EXPECT_TRUE(showsDialogFrame(next, documentPlace("beginmissiondlgpanel"))) << "the new mission's dialog";
    EXPECT_TRUE(showsDarkenedPicture(next, map, 128.0 / 255.0, 600, 700)) << "the map";
    EXPECT_GT(changes(summary, next, {kDialog.x + 40, kDialog.y + 20, kDialog.w - 80, 120}), 1000)
        << "another dialog's title and text";
    // The save keeps the player at the second mission's start.
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), "2");
    EXPECT_EQ(attribute(file, "level"), "1");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "false");
    EXPECT_EQ(attribute(file, "ismissionsummary"), "false");
}

// A first run reads the deal from the save; the second, which comes the same way, clicks its
// first difference: a moment later the success mark stands over the spot on both pictures, and
// once the score has counted up the device panel's score plate shows more than before.
TEST_F(MissionRoad, AFindInTheSpotTheDifferenceMarksBothPicturesAndScores) {
    const PlayerSave player = PlayerSave().inSceneGame(1);
    const std::vector<std::string> chosen = dealtDifferences(player);
    ASSERT_FALSE(chosen.empty());
    const std::string id = chosen[0].substr(0, chosen[0].find(':'));
    const auto thing =
        std::find_if(differences.begin(), differences.end(), [&](const SpotDiffThing &t) { return t.id == id; });
    ASSERT_NE(thing, differences.end()) << id;

    player.writeTo(home);
    RouteScript route;
    toTheSpotTheDifference(route);
    route.capture(capture("before.png"));
    findDifferences(route, differences, {chosen[0]}, 4);
    route.capture(capture("mark.png")).after(80).capture(capture("scored.png")).quit();
    play("find", route);
    const RgbaPixels before = frameOf("before.png"), mark = frameOf("mark.png"), scored = frameOf("scored.png");
    ASSERT_TRUE(before.loaded() && mark.loaded() && scored.loaded());
    for (const int x : {thing->clickX, thing->clickX + 512})
        EXPECT_GT(changes(before, mark, {x - 30, thing->clickY - 30, 60, 60}), 400) << "the mark at " << x;
    EXPECT_GT(changes(before, scored, kScorePlate), 50) << "the score plate";
    EXPECT_TRUE(found(containerCaptions(save(), "stdsouk")[0]));
}

}  // namespace
