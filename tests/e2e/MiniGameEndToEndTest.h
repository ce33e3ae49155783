// Header-only (it needs the engine): the fixture of a mini-game's end-to-end runs. The game's
// archive is mounted in the test's own process for the whole suite, so that a test lays out or
// generates the level there with the game's own nodes and knows where to click; the route from
// the launch into a mission's mini-game whose help dialog opens over its screen; and the frames'
// comparison around a point.
#pragma once
#include <string>

#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PackedArchiveTest.h"
#include "zeb.h"

class MiniGameEndToEndTest : public EndToEndTest {
protected:
    // Off the games' boards, where the pointer lights nothing up in a captured frame.
    static constexpr int kAwayX = 1000, kAwayY = 20;

    static void SetUpTestSuite() {
        PackedArchive::mount();
        zebStart();
    }
    static void TearDownTestSuite() { PackedArchive::unmount(); }

    // The adventure button of a player whose save is in the mini-game, the help dialog captured
    // the given frames later and closed, and the game's first frame of play captured the given
    // frames after that, the pointer away.
    static RouteScript toPlay(int helpFrames, int playFrames, const std::string &help, const std::string &start) {
        RouteScript route;
        route.adventure().after(helpFrames).capture(help).dialogOk();
        route.after(playFrames).move(kAwayX, kAwayY).after(1).capture(start);
        return route;
    }
    // Whether the two frames differ around the point.
    static bool changedAround(const RgbaPixels &a, const RgbaPixels &b, int x, int y) {
        return changes(a, b, ScreenRect{x - 3, y - 3, 7, 7}) > 10;
    }
};
