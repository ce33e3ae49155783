// The real game, headless, on the map at the start of a later mission: the new mission's dialog
// closed, the map gives the player the mission's first place to click.
#include "EndToEndTest.h"
#include "FrameChecks.h"
#include "PlayerSave.h"
#include "ScreenRect.h"
#include "StageFiles.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMap = RouteScript::kMenuFrame + RouteScript::kMapFrames;

class NewMissionMap : public EndToEndTest {};

// A player at the second mission's start: its dialog stands over the map; its OK alone (no
// other input) lets the button of its first place, the souk at dusk, fade in, and the button
// leads into that scene. Before, the
// map said "Choose the glowing place" with nothing to click, and only the main menu's
// Continue brought the button back.
TEST_F(NewMissionMap, TheNewMissionsOkShowsItsFirstPlace) {
    PlayerSave().atLevel(2, 1).with("isnewmissionlevel", "true").writeTo(home);
    const std::string place = missionLevels().at(1).front().at("location");
    const ScreenRect souk = sceneButton(place);
    RouteScript route;
    route.toMap().after(120).capture(capture("dialog.png")).beginMissionOk();
    route.after(120).move(1000, 20).after(2).capture(capture("map.png")).click(souk);
    route.after(150).capture(capture("scene.png")).quit();
    play("newmission", route);

    const RgbaPixels dialog = frameOf("dialog.png"), map = frameOf("map.png"), scene = frameOf("scene.png");
    const RgbaPixels background = loadPng(kStage + "art/" + place + "/background.jpg");
    ASSERT_TRUE(dialog.loaded() && map.loaded() && scene.loaded() && background.loaded());
    EXPECT_TRUE(showsDialogFrame(dialog, documentPlace("beginmissiondlgpanel"))) << "the new mission's dialog";
    EXPECT_FALSE(showsDialogFrame(map, documentPlace("beginmissiondlgpanel")));
    EXPECT_TRUE(showsFace(map, souk, "art/map/scenebutton_" + place + "_normal.png", 40)) << "the souk's button";
    EXPECT_TRUE(showsPicture(scene, background, 512, 20)) << "the souk";
}

}  // namespace
