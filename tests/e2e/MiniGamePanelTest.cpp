// The device panel over the mini-games in the real game, headless, entered from a save that
// stands in a mission's mini-game: its skip ends word search, jigsaw, simon says and mahjong as
// won and the mission goes on to its scene game; its pause button lays the pause screen over the
// tile swap, a click brings the puzzle back, and the puzzle is still won; a focus lost and
// regained over the pause keeps the clock still until the game resumes.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "TileGrid.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The game is on screen, its doors open, at this frame after the adventure button's; its end is
// over this many frames after the skip.
constexpr int kPlay = RouteScript::kMenuFrame + 200, kEndFrames = 150;

struct SkippedGame {
    const char *name;
    int mission;
    const char *level;
    // Mahjong's help comes at every start (its first-time flag is not saved): closed first.
    bool help;
};

const SkippedGame kSkippedGames[] = {
    {"wordsearch", 3, "levels/wordsearch1.wsg", false},
    {"jigsaw", 6, "levels/jigsaw1.jsw", false},
    {"simon", 7, "levels/simon1.ssg", false},
    {"mahjong", 8, "levels/mahjong1.msg", true},
};

class SkippedOnThePanel : public EndToEndTest, public ::testing::WithParamInterface<SkippedGame> {
protected:
    void SetUp() override {
        ASSERT_EQ(missionLevels().at(size_t(GetParam().mission - 1)).back().at("minigame"), GetParam().level);
        PlayerSave().inMiniGame(GetParam().mission).firstTimeFlagsCleared().writeTo(home);
    }
};

// Before the skip the save holds the player in the mini-game; after it the mission stands at its
// scene game.
TEST_P(SkippedOnThePanel, EndsTheGameAndTheMissionGoesOn) {
    RouteScript route;
    route.adventure().at(kPlay);
    if (GetParam().help) route.dialogOk().after(30);
    route.capture(capture("playing.png")).skip().after(kEndFrames).quit();
    play("skipped", route);
    const RgbaPixels playing = frameOf("playing.png");
    ASSERT_TRUE(playing.loaded());
    EXPECT_TRUE(showsFace(playing, panelButton("skipbutton"), "art/hud/skip_normal.png", 8)) << "skip offered";
    const std::string file = save();
    expectInSceneGame(file);
}

INSTANTIATE_TEST_SUITE_P(Games, SkippedOnThePanel, ::testing::ValuesIn(kSkippedGames),
                         [](const ::testing::TestParamInfo<SkippedGame> &info) { return info.param.name; });

class PausedOnThePanel : public EndToEndTest {
protected:
    void SetUp() override { PlayerSave().inMiniGame(1).firstTimeFlagsCleared().writeTo(home); }
};

// The pause screen darkens the puzzle and its panel; a click anywhere on it brings both back as
// they were, and the puzzle then takes its moves: won, the mission goes on.
TEST_F(PausedOnThePanel, TheTileSwapPausesResumesAndIsStillWon) {
    const TileGrid tiles = TileGrid::swapBoard("levels/tileswap1.tgl", "souk");
    RouteScript route;
    route.adventure().at(kPlay).capture(capture("dealt.png"));
    route.pause().after(20).capture(capture("paused.png"));
    route.click(512, 40).after(20).capture(capture("resumed.png"));
    tiles.write(route, tiles.swapEverywhere());
    route.after(kEndFrames).quit();
    play("paused", route);
    const RgbaPixels dealt = frameOf("dealt.png"), paused = frameOf("paused.png"), resumed = frameOf("resumed.png");
    ASSERT_TRUE(dealt.loaded() && paused.loaded() && resumed.loaded());
    const ScreenRect plate = documentImage("pdascoreplate");
    const std::string platePicture = documentPicture("pdascoreplate");
    EXPECT_TRUE(showsFaceAt(dealt, plate, platePicture, 8, plate.h / 2, 8));
    EXPECT_FALSE(showsFaceAt(paused, plate, platePicture, 8, plate.h / 2, 8)) << "the panel under the pause screen";
    EXPECT_TRUE(showsFaceAt(resumed, plate, platePicture, 8, plate.h / 2, 8));
    const ScreenRect board{212, 120, 600, 450};
    EXPECT_GT(changes(dealt, paused, board), board.w * board.h / 2) << "the puzzle darkened";
    EXPECT_EQ(changes(dealt, resumed, board), 0) << "the puzzle back as it was";
    const std::string file = save();
    expectInSceneGame(file);
}

// The window losing the focus over the paused puzzle leaves it paused: its clock stands still
// under the pause screen. The focus coming back resumes the game as the pause screen's click
// does: the screen goes, and the clock runs on.
TEST_F(PausedOnThePanel, TheClockStandsStillUnderThePauseScreenThroughAFocusLoss) {
    RouteScript route;
    route.adventure().at(kPlay).pause().after(20).capture(capture("paused.png")).focus(false);
    route.after(60).capture(capture("unfocused.png")).focus(true);
    route.after(20).capture(capture("back.png")).after(60).capture(capture("later.png")).quit();
    play("focus", route);
    const RgbaPixels paused = frameOf("paused.png"), unfocused = frameOf("unfocused.png");
    const RgbaPixels back = frameOf("back.png"), later = frameOf("later.png");
    ASSERT_TRUE(paused.loaded() && unfocused.loaded() && back.loaded() && later.loaded());
    const ScreenRect clock = documentImage("pdaclockplate");
    const std::string clockPicture = documentPicture("pdaclockplate");
    EXPECT_FALSE(showsFaceAt(unfocused, clock, clockPicture, 8, clock.h / 2, 8)) << "the pause screen stays";
    EXPECT_EQ(changes(paused, unfocused, clock), 0) << "two seconds without the focus, the clock unchanged";
    EXPECT_TRUE(showsFaceAt(back, clock, clockPicture, 8, clock.h / 2, 8)) << "the pause screen gone";
    EXPECT_GT(changes(back, later, clock), 0) << "the clock runs again";
}

}  // namespace
