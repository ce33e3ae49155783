// The real game, headless, in the first mission's spot the difference (the souk's): a difference
// clicked plays the success mark on both pictures and raises the score on the device panel.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "SpotDiffThing.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The spot the difference's first help stands this many frames after the adventure button when
// the player resumes there.
constexpr int kResumedHelp = 200;
// The device panel's score plate.
constexpr ScreenRect kScorePlate{852, 614, 140, 64};

class SpotTheDifference : public EndToEndTest {
protected:
    // From the launch, a player whose save stands in the souk's spot the difference: its first
    // help closed. The last wait is the frame the pictures take clicks from.
    static void toThePictures(RouteScript &route) { route.adventure().after(kResumedHelp).dialogOk().after(40); }

    const std::vector<SpotDiffThing> things = spotDiffThings("spot_souk.std");
};

// A first run reads the deal from the save; the second, which comes the same way, clicks its
// first difference on the left picture: a moment later the success mark stands over the spot on
// both pictures, and once the score has counted up the plate shows more than before.
TEST_F(SpotTheDifference, AFindMarksBothPicturesAndScores) {
    const PlayerSave player = PlayerSave().inSceneGame(1);
    player.writeTo(home);
    RouteScript probe;
    toThePictures(probe);
    play("probe", probe.quit());
    const std::vector<std::string> chosen = containerCaptions(save(), "stdsouk");
    ASSERT_FALSE(chosen.empty());
    const std::string id = chosen[0].substr(0, chosen[0].find(':'));
    const auto thing = std::find_if(things.begin(), things.end(), [&](const SpotDiffThing &t) { return t.id == id; });
    ASSERT_NE(thing, things.end()) << id;

    player.writeTo(home);
    RouteScript route;
    toThePictures(route);
    route.capture(capture("before.png"));
    findDifferences(route, things, {chosen[0]}, 4);
    route.capture(capture("mark.png")).after(80).capture(capture("scored.png")).quit();
    play("find", route);

    const RgbaPixels before = frameOf("before.png"), mark = frameOf("mark.png"), scored = frameOf("scored.png");
    ASSERT_TRUE(before.loaded() && mark.loaded() && scored.loaded());
    for (const int x : {thing->clickX, thing->clickX + 512})
        EXPECT_GT(changes(before, mark, {x - 30, thing->clickY - 30, 60, 60}), 400) << "the mark at " << x;
    EXPECT_GT(changes(before, scored, kScorePlate), 50) << "the score plate";
    const std::vector<std::string> state = containerCaptions(save(), "stdsouk");
    ASSERT_FALSE(state.empty());
    EXPECT_TRUE(state[0].ends_with(",1")) << state[0];
}

}  // namespace
