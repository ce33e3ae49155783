// The real game, headless, played as a person plays a hidden-object level: from the main menu to
// the adventure map (a returning player's save, and a new player through the mission and journey
// dialogs), the chalet's scene button, every thing of the scene found where the scene's object
// table puts it, the firewood carried to the fire, a hint, the all-objects-picked dialog closed,
// back on the map, the window closed; and a scene left half played and resumed. Frames are read
// back at each step and the save file is read after each run.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "SceneThing.h"
#include "StageFiles.h"
#include "UserFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

class HiddenObjectGame : public EndToEndTest {
protected:
    void SetUp() override {
        chalet = sceneThings("chalet");
        background = loadPng(kStage + "art/chalet/background.jpg");
        ASSERT_TRUE(background.loaded());
        ASSERT_GT(chalet.size(), 14u);
    }

    std::vector<SceneThing> chalet;
    RgbaPixels background;
};

// The map stands after the adventure button; the chalet's scene after its button.
constexpr int kMap = RouteScript::kMenuFrame + RouteScript::kMapFrames, kScene = kMap + 150;

// A returning player's adventure button opens the map, with the chalet's button on it; the save
// says the player is in no mini-game.
TEST_F(HiddenObjectGame, AReturningPlayersAdventureButtonOpensTheMap) {
    PlayerSave().writeTo(home);
    play("map", RouteScript().toMap().capture(capture("map.png")).quit());
    const RgbaPixels map = frameOf("map.png");
    ASSERT_TRUE(map.loaded());
    EXPECT_TRUE(showsFace(map, sceneButton("chalet"), "art/map/scenebutton_chalet_normal.png", 12))
        << "the chalet's scene button";
    EXPECT_TRUE(showsRegionIcon(map, "switzerland")) << "the chalet's region marked";
    EXPECT_EQ(attribute(save(), "isminigame"), "false");
    EXPECT_EQ(attribute(save(), "isstdorpoggame"), "false");
}

// A new player typed in after the adventure button: the mission dialog opens in its frame over
// the map; a click on it opens the journey's dialog, which points to the chalet and, standing
// clear of the chalet's medallion, leaves its button to the player; the chalet's button opens the scene under its first
// help, whose OK leaves the scene to play. The player is in no mini-game and has seen the map and the first help.
TEST_F(HiddenObjectGame, ANewPlayerComesThroughTheMissionAndJourneyDialogsToTheChalet) {
    RouteScript route;
    route.adventure().after(30).type("Mira").key(13);
    route.after(120).capture(capture("mission.png")).click(512, 384);
    route.after(150).capture(capture("journey.png")).click(sceneButton("chalet"));
    route.after(150).capture(capture("help.png")).dialogOk();
    route.after(60).capture(capture("scene.png")).quit();
    play("newplayer", route);
    const RgbaPixels mission = frameOf("mission.png"), journey = frameOf("journey.png"), help = frameOf("help.png"),
                     scene = frameOf("scene.png");
    ASSERT_TRUE(mission.loaded() && journey.loaded() && help.loaded() && scene.loaded());
    EXPECT_TRUE(showsDialogFrame(mission)) << "the mission dialog's frame";
    const ScreenRect journeyPanel = documentPlace("howtoplaygamedlgpanel");
    EXPECT_TRUE(showsDialogFrame(journey, journeyPanel)) << "the journey's dialog";
    const ScreenRect chalet = sceneButton("chalet");
    EXPECT_FALSE(journeyPanel.contains(chalet.centreX(), chalet.y + chalet.h - 1)) << "the chalet's medallion in sight";
    EXPECT_GT(changes(mission, journey, kDialog), 1000) << "another dialog's text";
    EXPECT_TRUE(showsDialogFrame(help)) << "the scene's first help";
    EXPECT_FALSE(showsDialogFrame(scene)) << "the help closed";
    EXPECT_TRUE(showsPicture(scene, background, 512, 20)) << "the chalet's picture";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "isminigame"), "false");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "false");
    EXPECT_EQ(attribute(file, "isfirsttimemap"), "false");
    EXPECT_EQ(attribute(file, "isfirsttimeeyespy"), "false");
}

// The chalet played to its end from the map: its picture and every thing to find shown; a hint
// sparkles over the picture; the firewood carried to the fire and every thing clicked on its
// paint; the all-objects-picked dialog over the scene, its OK back to the map, where the souk,
// the mission's next level, is the place to go. The save the
// window's closing writes holds the level's score and a find record per thing found, and
// every thing of the shown list was found (the scene's list is all that the records name).
TEST_F(HiddenObjectGame, TheChaletIsPlayedToItsEndAndTheMapFollows) {
    PlayerSave().writeTo(home);
    RouteScript route;
    route.toMap().capture(capture("map.png")).click(sceneButton("chalet"));
    route.at(kScene).capture(capture("scene.png")).hint();
    route.after(6).capture(capture("hint.png"));
    findEverything(route.at(kScene + 40), chalet);
    route.after(200).capture(capture("done.png")).dialogOk();
    route.after(120).capture(capture("back.png")).quit();
    play("scene", route);

    const RgbaPixels scene = frameOf("scene.png"), hint = frameOf("hint.png"), done = frameOf("done.png"),
                     back = frameOf("back.png");
    ASSERT_TRUE(scene.loaded() && hint.loaded() && done.loaded() && back.loaded());
    EXPECT_TRUE(showsPicture(scene, background, 512, 20)) << "the chalet's picture";
    for (const SceneThing &thing : chalet) {
        if (thing.role == "eyespyimage" || thing.role == "interactivestart") {
            EXPECT_TRUE(showsThing(scene, thing)) << thing.id << " waits to be found";
        }
    }
    EXPECT_GT(changes(scene, hint, {0, 0, 1024, 596}), 200) << "the hint's sparkle";

    const std::string file = save();
    const std::vector<std::string> records = findRecords(file, "chalet");
    std::set<std::string> foundIds(records.begin(), records.end());
    EXPECT_EQ(foundIds.size(), records.size()) << "one record per find";
    EXPECT_TRUE(foundIds.count(thingOf(chalet, "interactivestart").id)) << "the firewood used";
    // The list's ten entries, one thing each; the things no entry names were clicked in vain.
    EXPECT_EQ(records.size(), 10u);
    EXPECT_TRUE(showsDialogFrame(done)) << "the all-objects-picked dialog";
    // Where the top of the picture is still bare, the scene frame and the dialog's frame give the
    // backdrop's darkening.
    const double darkening = double(done.at(512, 20)[0]) / double(scene.at(512, 20)[0]);
    EXPECT_LT(darkening, 0.9) << "the scene darkened under the dialog";
    for (const SceneThing &thing : chalet) {
        if (!foundIds.count(thing.id) || thing.role != "eyespyimage" || kDialog.contains(thing.clickX, thing.clickY))
            continue;
        EXPECT_TRUE(showsDarkenedPicture(done, background, darkening, thing.clickX, thing.clickY))
            << thing.id << " flew away";
    }
    EXPECT_GT(std::stoi(attribute(file, "levelscore")), 0);
    EXPECT_FALSE(showsDialogFrame(back)) << "the dialog closed";
    EXPECT_TRUE(showsFace(back, sceneButton("souk"), "art/map/scenebutton_souk_normal.png", 40))
        << "back on the map, the souk's button to go on";
    EXPECT_TRUE(showsRegionIcon(back, "morocco")) << "the souk's region marked";
}

// Each visit of the first three missions, entered from its own button on the map: its picture
// under its light, every thing of its list waiting on its paint where its table puts it, and its
// scenery drawn in front of them.
TEST_F(HiddenObjectGame, EachVisitOfTheFirstMissionsShowsItsOwnThingsBehindItsScenery) {
    struct Visit {
        const char *scene;
        int mission, level;
    };
    const Visit visits[] = {
        {"souk", 1, 2}, {"soukdusk", 2, 1}, {"chaletdusk", 2, 2}, {"chaletnight", 3, 1}, {"souknight", 3, 2}};
    std::set<std::string> pictures;
    for (const Visit &visit : visits) {
        SCOPED_TRACE(visit.scene);
        PlayerSave().atLevel(visit.mission, visit.level).writeTo(home);
        const std::string frame = std::string(visit.scene) + ".png";
        play(visit.scene,
             RouteScript().toMap().click(sceneButton(visit.scene)).at(kScene).capture(capture(frame)).quit());
        const RgbaPixels scene = frameOf(frame);
        const RgbaPixels picture = loadPng(kStage + "art/" + visit.scene + "/background.jpg");
        ASSERT_TRUE(scene.loaded() && picture.loaded());
        EXPECT_TRUE(showsPicture(scene, picture, 512, 20)) << "the visit's picture";
        for (const SceneThing &thing : sceneThings(visit.scene))
            if (thing.role == "eyespyimage" || thing.role == "interactivestart") {
                EXPECT_TRUE(showsThing(scene, thing)) << thing.id << " waits to be found";
            }
        const StageRow scenery = tableRows("art/" + std::string(visit.scene) + "/objects.xml", "scenery").at(0);
        const RgbaPixels front = loadPng(kStage + scenery.at("picture"));
        const PaintPoint point = paintPoint(front);
        const int x = std::stoi(scenery.at("x")) + point.x, y = std::stoi(scenery.at("y")) + point.y;
        EXPECT_TRUE(near(scene.at(x, y), front.at(point.x, point.y), 6)) << "the scenery in front";
        pictures.insert(std::string(reinterpret_cast<const char *>(picture.bytes.data()), 4096));
    }
    EXPECT_EQ(pictures.size(), std::size(visits)) << "each visit under a light of its own";
}

// A scene left half played by closing the window comes back as it was: the same things found,
// the rest still to find, the score as it was; the save written when the window closes again
// holds the same bytes but for the times the clock counts (it starts the level's time again
// where the level's mini-game time stands).
TEST_F(HiddenObjectGame, AHalfPlayedSceneIsResumedAfterTheWindowClosed) {
    PlayerSave().writeTo(home);
    RouteScript route;
    route.toMap().click(sceneButton("chalet"));
    findEverything(route.at(kScene + 40), chalet, 8);
    route.after(60).capture(capture("left.png")).quit();
    play("first", route);
    const std::string first = save();
    const std::vector<std::string> records = findRecords(first, "chalet");
    ASSERT_GE(records.size(), 3u);
    ASSERT_LT(records.size(), 10u);
    const std::string score = attribute(first, "levelscore");
    EXPECT_GT(std::stoi(score), 0);

    play("second",
         RouteScript().toMap().click(sceneButton("chalet")).at(kScene).capture(capture("resumed.png")).quit());
    const RgbaPixels resumed = frameOf("resumed.png");
    ASSERT_TRUE(resumed.loaded());
    const std::set<std::string> foundIds(records.begin(), records.end());
    for (const SceneThing &thing : chalet) {
        if (thing.role != "eyespyimage") continue;
        if (foundIds.count(thing.id))
            EXPECT_FALSE(showsThing(resumed, thing)) << thing.id << " stays found";
        else
            EXPECT_TRUE(showsThing(resumed, thing)) << thing.id << " is still to find";
    }
    const std::string second = save();
    EXPECT_TRUE(holds(userFile(), withValuesOf(first, second, {"time", "leveltime"})));
    EXPECT_EQ(attribute(second, "levelscore"), score);
}

}  // namespace
