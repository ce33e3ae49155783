// The real game, headless, in its free-play modes, from a player who has unlocked both: seek and
// find over the free-play map, the chalet played there with its sets counted down, a run played
// to its last set ended on the map, and the bonus game resumed at the player's saved level with
// the run's score and time.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "SceneThing.h"
#include "StageFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kMap = RouteScript::kMenuFrame + RouteScript::kMapFrames, kScene = kMap + 150;

PlayerSave freePlayer() {
    return PlayerSave().with("isunlimitedsafunlocked", "true").with("isunlimitedbonusunlocked", "true");
}

class FreePlayGame : public EndToEndTest {};

// The location counter of a scene in the save's "setsinlocations" ("chalet:1,souk:11"), or -1.
int setsLeft(const std::string &file, const std::string &scene) {
    const std::string list = "," + attribute(file, "setsinlocations") + ",";
    const size_t at = list.find("," + scene + ":");
    return at == std::string::npos ? -1 : std::stoi(list.substr(at + scene.size() + 2));
}

// Seek and find opens the free-play map on its first region's page with the chalet's button and
// its count of sets; every thing of the chalet clicked once, the panel's map button brings the
// map back with the chalet's count lowered. The save holds the finds in the free-play list (the
// story's stays empty), the run's score, and the sets still to find: the chalet's fewer, the
// souk's all fifteen.
TEST_F(FreePlayGame, SeekAndFindPlaysTheChaletOnTheFreePlayMapAndCountsItsSetsDown) {
    freePlayer().writeTo(home);
    const std::vector<SceneThing> chalet = sceneThings("chalet");
    const RgbaPixels background = loadPng(kStage + "art/chalet/background.jpg");
    ASSERT_TRUE(background.loaded());
    const ScreenRect button = sceneButton("chalet");
    RouteScript route;
    route.seekAndFind().at(kMap).capture(capture("map.png")).click(button);
    route.at(kScene).capture(capture("scene.png"));
    findEverything(route.after(40), chalet);
    route.after(120).click(panelButton("mapbutton"));
    route.after(150).capture(capture("back.png")).quit();
    play("seekandfind", route);

    const RgbaPixels map = frameOf("map.png"), scene = frameOf("scene.png"), back = frameOf("back.png");
    ASSERT_TRUE(map.loaded() && scene.loaded() && back.loaded());
    EXPECT_TRUE(showsFace(map, button, "art/map/scenebutton_chalet_normal.png", 40)) << "the chalet's free-play button";
    EXPECT_TRUE(showsPicture(scene, background, 512, 20)) << "the chalet's picture";
    // The count stands at the button's top right corner.
    EXPECT_GT(changes(map, back, {button.x + 112, button.y + 2, 40, 40}), 20) << "the chalet's count lowered";

    const std::string file = save();
    const std::vector<std::string> records = findRecords(file, "unlimited_chalet", "unlimitedpickedlist");
    EXPECT_EQ(std::set<std::string>(records.begin(), records.end()).size(), records.size()) << "one record per find";
    EXPECT_GE(records.size(), 10u);
    EXPECT_TRUE(findRecords(file, "chalet").empty()) << "the story's list untouched";
    EXPECT_GT(std::stoi(attribute(file, "unlimitedsafscore")), 0);
    const int chaletLeft = setsLeft(file, "chalet");
    EXPECT_GE(chaletLeft, 0);
    EXPECT_LE(chaletLeft, 5) << "ten sets shown at once: at most the five waiting behind them are left";
    EXPECT_EQ(setsLeft(file, "souk"), 15);
    EXPECT_EQ(attribute(file, "pickedobjectsunlimited"), std::to_string(chaletLeft + 15));
}

// A seek-and-find run down to the chalet's last set, the souk's all found: the chalet played to
// its end finishes the run; the OK of its last dialog leads to the free-play map, where the end
// of the run is shown once the map has faded in. The save no longer holds the run as finished,
// but as one to start again.
TEST_F(FreePlayGame, TheLastSetOfASeekAndFindRunEndsItOnTheMap) {
    freePlayer().withSetsInLocations("chalet:1,souk:0").writeTo(home);
    RouteScript route;
    route.seekAndFind().at(kMap).click(sceneButton("chalet"));
    findEverything(route.at(kScene + 40), sceneThings("chalet"));
    route.after(200).capture(capture("picked.png")).dialogOk();
    route.after(200).capture(capture("finish.png")).quit();
    play("finish", route);

    const RgbaPixels picked = frameOf("picked.png"), finish = frameOf("finish.png");
    ASSERT_TRUE(picked.loaded() && finish.loaded());
    EXPECT_TRUE(showsDialogFrame(picked)) << "the scene's last dialog";
    EXPECT_TRUE(showsDialogFrame(finish)) << "the end of the run over the map";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "pickedobjectsunlimited"), "0");
    EXPECT_EQ(attribute(file, "isunlimitedsaffinish"), "false");
    EXPECT_EQ(attribute(file, "isunlimitedsafrestarted"), "true");
}

// A bonus run saved at its second level with its score and time: the bonus game's button opens
// that level's board, eight rows of ten cells from (262, 145), not the first level's twelve
// columns from (212, 120); the window closed a moment later saves the run at that level with its
// score and its time as the run had them, not started again from 0.
TEST_F(FreePlayGame, TheBonusGameResumesAtItsSavedLevelWithTheRunsScoreAndTime) {
    freePlayer().inBonusGame(2, 1500, 75.0).firstTimeFlagsCleared().writeTo(home);
    RouteScript route;
    route.bonusGame().at(kMap).capture(capture("bonus.png")).after(60).quit();
    play("bonus", route);

    // The board stands over the picture of the run's scene, one of the two, from (212, 120).
    const RgbaPixels bonus = frameOf("bonus.png"), chalet = loadPng(kStage + "art/minigame/minigame_chalet.png"),
                     souk = loadPng(kStage + "art/minigame/minigame_souk.png");
    ASSERT_TRUE(bonus.loaded() && chalet.loaded() && souk.loaded());
    const auto showsScene = [&](int x, int y) {
        return near(bonus.at(x, y), chalet.at(x - 212, y - 120), 12) ||
               near(bonus.at(x, y), souk.at(x - 212, y - 120), 12);
    };
    EXPECT_TRUE(showsScene(237, 145)) << "no cell where the first level's board begins";
    EXPECT_FALSE(showsScene(287, 220)) << "a cell of the second level's board";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "bonusgamelevel"), "2");
    EXPECT_EQ(attribute(file, "unlimitedbonusscore"), "1500");
    EXPECT_GE(std::stod(attribute(file, "unlimitedbonustime")), 75.0);
}

}  // namespace
