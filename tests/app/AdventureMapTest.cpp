// The adventure map read from a small document through the game's readers: scene buttons
// enabled, selected and collected as markers per mode, the markers' fade-in that makes them
// clickable, counts from the profile, the free-play page turn, backgrounds and location icons,
// the player panel, and the button under the pointer.
#include <gtest/gtest.h>

#include <string>

#include "GameFactoryTest.h"
#include "qelAllButton.h"
#include "qelDataFormat.h"
#include "qelFormatNumber.h"
#include "qelImage.h"
#include "qelLevel.h"
#include "qelMission.h"
#include "qelMissions.h"
#include "qelQuenthiraMap.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelQuenthiraSceneButton.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// Drives the adventure map frame by frame and checks what it does to its buttons, labels, icons
// and profile. The markup built here gives a scene button a 100 by 100 square and a label
// container named after it: chalet gets chaletlabels and chaletcount. The fixture joins several of
// these into one document, binds the map to a profile and starts with the buttons disabled. Tests
// then select or enable scenes, which collects them as markers, start a fade and step the map
// until it is idle. Markers take no clicks before that, so tests about clicks, arrows or a run's
// end must let the fade finish.
std::string sceneButton(const std::string &id, int x) {
    return R"(<qz:scenebutton id=")" + id + R"(" name=")" + id + R"(" caption="The )" + id + R"(" x=")" +
           std::to_string(x) + R"(" y="100" w="100" h="100" scenelabel=")" + id + R"(labels"/>
      <container id=")" +
           id + R"(labels"><image/><image/><image/><label id=")" + id + R"(count"/>
        <container><label/><label/></container></container>)";
}

class AdventureMapTest : public GameFactoryTest<qelXMLExtension> {
protected:
    void SetUp() override {
        // The ids switzerland and morocco each stand three times: as a background image, as a mini
        // icon and as a free-play page. Lookups must therefore give the type, and pages and icons
        // are reached through childAt on their parent. The arrows, sounds and rank labels come
        // after the map's attributes that name them.
        load(R"(<qz:map id="map" w="1024" h="768" mapwedgemission="Mission %d" mapbestscore="Best: %s"
                 rank1="r1" rank2="r2" unlimitedmaparrowleft="left" unlimitedmaparrowright="right"
                 mapiconssfx="ding" beginmission2="Go %s" mapiconoffsetx="7">
          <label id="r1" caption="Novice"/><label id="r2" caption="Scout"/>
          <sfx id="ding"/>
          <container id="mapbackgrounds"><image id="switzerland"/><image id="morocco"/><image id="mapbgstart01"/></container>
          <image id="mapbgend01"/>
          <container id="seekandfind">)" +
             sceneButton("chalet", 100) + sceneButton("souk", 300) + sceneButton("mill", 500) +
             R"(<qz:scenebutton id="lone" name="lone" x="700" y="0" w="50" h="50" hx="1" hy="2" hw="3"/>
            <container id="miniicons"><container id="switzerland"/><container id="morocco"/></container>
          </container>
          <container id="unlimited">
            <container id="switzerland">)" +
             sceneButton("alps", 100) + R"(</container>
            <container id="morocco">)" +
             sceneButton("market", 100) + sceneButton("harbour", 300) + R"(</container>
          </container>
          <qz:allbutton id="left" value="unlimitedMapArrowLeft"/><qz:allbutton id="right" value="unlimitedMapArrowRight"/>
          <container id="mapplayerinfo">
            <label id="mapplayerinfo_playername"/><label id="mapplayerinfo_playermissions"/>
            <label id="mapplayerinfo_playerbestscore"/><label id="mapplayerinfo_playerrank"/>
          </container>
          <qz:ubimage id="mapprogressbar"/>
        </qz:map>)");
        map = find<qelQuenthiraMap>(u"map");
        ASSERT_TRUE(map);
        // The map only borrows the fixture's profile, so tests change the profile directly and the
        // map sees it at its next call.
        map->setPlayerProfile(&profile);
        // Gives the tests a common start with the buttons of both modes disabled, so an enabled
        // button is the work of the test.
        map->disableAllModeSceneButtons();
    }
    qelQuenthiraSceneButton *button(const std::u16string &id) { return find<qelQuenthiraSceneButton>(id); }
    // Frames of 1/30 s until the map is idle; answers how many ran (at most `limit`).
    int framesUntilIdle(int limit) {
        int frames = 0;
        // A result equal to the limit can mean that the map never became idle, so callers compare
        // against a bound below it.
        while (map->state() != qelMap::kStateIdle && frames < limit) {
            map->update(1.0f / 30.0f);
            // No update traversal runs here, so the markers have to be stepped by hand after the
            // map; their alpha would otherwise never rise and the map would go on waiting.
            for (qelSceneButton *marker : map->markers()) marker->update(1.0f / 30.0f);
            ++frames;
        }
        return frames;
    }

    qelQuenthiraPlayerProfile profile;
    qelQuenthiraMap *map = nullptr;
};

// The map's owner, playing the map's profile.
class FinishApplication : public qelShell {
public:
    explicit FinishApplication(qelQuenthiraPlayerProfile *player) { m_profile = player; }
    // The profile belongs to the fixture. Clearing the pointer here keeps it out of reach of the
    // base destructor, which runs next.
    ~FinishApplication() override { m_profile = nullptr; }
};

TEST_F(AdventureMapTest, TheElementReadsItsTextsArrowsSoundsAndHotSpots) {
    EXPECT_EQ(map->text(qelMap::kBeginMission2), u"Go %s");
    EXPECT_EQ(map->text(qelMap::kMapWedgeMission), u"Mission %d");
    EXPECT_EQ(map->arrow(qelMap::kArrowLeft), find<qelAllButton>(u"left"));
    EXPECT_EQ(map->arrow(qelMap::kArrowRight), find<qelAllButton>(u"right"));
    EXPECT_TRUE(map->sound(qelMapInterface::kSoundMapIcons));
    // The markup names a sound for the icons only, and a sound that is not named stays null.
    EXPECT_FALSE(map->sound(qelMapInterface::kSoundTitleScreen));
    EXPECT_EQ(map->iconOffset().x, 7);
    // Nothing has been selected yet, so this is the location the map starts with.
    EXPECT_EQ(map->location(), u"switzerland");
    EXPECT_EQ(button(u"chalet")->sceneId(), u"chalet");
    EXPECT_EQ(button(u"chalet")->labelGroup(), find<xuiContainer>(u"chaletlabels"));
    const xuiRect own = button(u"lone")->hotspot();
    // The markup gives hx, hy and hw but no hh. An incomplete hot spot is ignored as a whole, not
    // mixed with the button's rectangle.
    EXPECT_EQ((std::array{own.x, own.y, own.w, own.h}), (std::array{700, 0, 50, 50})) << "three of four keep the rect";
    EXPECT_EQ(map->sceneButtonCaption(false, u"souk"), u"The souk");
    // alps exists only on a free-play page; a caption that is not found is an empty string.
    EXPECT_EQ(map->sceneButtonCaption(false, u"alps"), u"") << "not in the story container";
}

TEST_F(AdventureMapTest, SelectingALocationEnablesItsButtonAloneAndCollectsIt) {
    map->selectLocation(u"chalet", false);
    // The second selection has to undo the first: chalet goes back to disabled and souk is left as
    // the only marker.
    map->selectLocation(u"souk", false);
    EXPECT_EQ(map->selectedScene(), u"souk");
    EXPECT_EQ(button(u"chalet")->state(), xuiButton::kDisabled);
    EXPECT_EQ(button(u"souk")->state(), xuiButton::kNormal);
    ASSERT_EQ(map->markers().size(), 1u);
    EXPECT_EQ(map->markers()[0], button(u"souk"));
    EXPECT_FALSE(button(u"souk")->hasFlags(xuiNode::kNodeFlagRender)) << "hidden until its fade-in";
    // Selecting also switches the mode's container on and the other one off, since buttons inside
    // a hidden container would not be drawn.
    EXPECT_TRUE(find<xuiContainer>(u"seekandfind")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_FALSE(find<xuiContainer>(u"unlimited")->hasFlags(xuiNode::kNodeFlagRender));

    map->showLocation(1, 0.5f, true);
    EXPECT_EQ(map->state(), qelMap::kStateShowingLocation);
    // The number 1 becomes the "01" at the end of the picture's id.
    EXPECT_TRUE(find<xuiImage>(u"mapbgend01")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(button(u"souk")->hasFlags(xuiNode::kNodeFlagEvents)) << "not clickable while fading";
    // The markers fade over 0.5 + 0.75 s.
    // The markers fade over 0.5 + 0.75 s; eased out, they reach 1 a little before the end.
    const int frames = framesUntilIdle(100);
    // 1.25 s at 30 frames a second is 37.5, so 38 frames would cover the whole time and 39 leaves
    // one to spare. The lower bound of 25 allows for the eased end but still fails if the delay or
    // the fade is skipped.
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 39);
    EXPECT_EQ(button(u"souk")->alpha(), 1.0f);
    EXPECT_TRUE(button(u"souk")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    // The arrows turn free-play pages, so the end of the fade gives them no events in story mode.
    EXPECT_FALSE(find<qelAllButton>(u"left")->hasFlags(xuiNode::kNodeFlagEvents)) << "story mode";
}

TEST_F(AdventureMapTest, AMarkerHiddenDuringItsFadeDoesNotLockTheMap) {
    qelMissions missions;
    auto *mission = new qelMission;
    missions.addChild(mission);
    for (const char16_t *scene : {u"chalet", u"souk"}) {
        auto *level = new qelLevel;
        level->location = scene;
        mission->addChild(level);
    }
    // One button is enabled per level of the mission, found through the level's location; two
    // levels make two markers.
    map->enableMissionSceneButtons(mission, true, false);
    ASSERT_EQ(map->markers().size(), 2u);
    map->fadeInPathMarkers(0.0f);
    // A step of no time lets the fade take hold before the buttons are disabled under it.
    map->update(0.0f);
    map->disableSceneButtonsIn(u"seekandfind");
    // Must be strictly below the limit, because a map that waits forever returns exactly 100.
    EXPECT_LT(framesUntilIdle(100), 100);

    map->fadeInPathMarkers(0.0f);
    EXPECT_EQ(map->state(), qelMap::kStateMarkersFading);
    // The same check by the other way of disabling, which goes through the missions' levels. Here
    // a single step has to be enough to reach idle.
    map->disableAllSceneButtons(&missions, false);
    EXPECT_EQ(button(u"souk")->state(), xuiButton::kDisabled);
    map->update(0.0f);
    EXPECT_EQ(map->state(), qelMap::kStateIdle) << "markers that no longer update are not waited for";
}

// Once the markers are opaque, a finished free-play run (seek and find or the bonus game) is
// ended by the owner, which clears the run's finish flag and marks it for a restart; in story
// mode a finish flag left in the profile asks for nothing.
TEST_F(AdventureMapTest, TheIdleMapEndsAFinishedFreePlayRunOnlyInFreePlay) {
    struct Case {
        const char *name;
        bool unlimited;
        int32_t mode;
        bool finishedLeft;
        bool restarted;
    };
    // Mode 0 uses the Saf pair of flags and mode 1 the Bonus pair. The story row also uses mode 0,
    // so it differs from the first row only in unlimited, and its flags must stay as they were
    // set.
    const Case cases[] = {
        {"seek and find", true, 0, false, true},
        {"bonus game", true, 1, false, true},
        {"story mode", false, 0, true, false},
    };
    FinishApplication owner(&profile);
    map->setOwner(&owner);
    for (const Case &c : cases) {
        profile.unlimited = c.unlimited;
        profile.unlimitedMode = c.mode;
        // References to the pair under test let one loop body set and check either mode's flags.
        bool &finished = c.mode == 0 ? profile.isUnlimitedSafFinish : profile.isUnlimitedBonusFinish;
        bool &restarted = c.mode == 0 ? profile.isUnlimitedSafRestarted : profile.isUnlimitedBonusRestarted;
        finished = true;
        restarted = false;
        // Some marker has to fade for the map to pass through the waiting state; the scene is
        // taken from the container of the mode being tested.
        map->selectLocation(c.unlimited ? u"alps" : u"chalet", c.unlimited);
        map->fadeInPathMarkers(0.0f);
        map->update(0.0f);
        EXPECT_TRUE(finished) << c.name << ": not before the markers are opaque";
        // The owner is asked when the map becomes idle, so both flags are read only after the fade
        // has run out.
        framesUntilIdle(100);
        EXPECT_EQ(finished, c.finishedLeft) << c.name;
        EXPECT_EQ(restarted, c.restarted) << c.name;
        // The story case leaves its flag set. Clearing it keeps the cases independent of their
        // order, as two of them share the Saf flags.
        finished = false;
    }
    // The owner is local to this test while the map lives on in the fixture, so the map must let
    // go of it first.
    map->setOwner(nullptr);
}

TEST_F(AdventureMapTest, CountsComeFromTheProfileAndZeroLocks) {
    qelLevel level;
    level.location = u"mill";
    profile.setSceneObjects(u"mill", {u"a", u"b", u"c"}, false);
    map->enableLevelSceneButton(&level, false, true);
    // The expected number is asked of the profile instead of being written as 3, so the test holds
    // whatever rule the profile counts by.
    EXPECT_EQ(map->showRemainingObjects(&level, false), profile.remainingObjectCount(u"mill", false));
    EXPECT_EQ(find<xuiLabel>(u"millcount")->caption(),
              qelDataFormat(u"%d", {profile.remainingObjectCount(u"mill", false)}, 8));
    level.location = u"chalet";
    map->enableLevelSceneButton(&level, false, true);
    EXPECT_EQ(map->showRemainingObjects(&level, false), 10) << "a scene the profile does not hold";
    // A count of 0 locks the button that was enabled just above.
    map->setSceneButtonCount(u"chalet", 0, 0, false);
    EXPECT_EQ(button(u"chalet")->state(), xuiButton::kDisabled);

    // The scene id is what follows the "_": "unlimited_souk" sets souk to 4. The prefix does not
    // choose the mode; the call's first argument does, and here it is story mode.
    profile.locationCounters[0] = {{u"unlimited_souk", 4}, {u"mill", 0}};
    map->applyLocationCounters(false, 0);
    EXPECT_EQ(button(u"souk")->count(), 4);
    EXPECT_EQ(button(u"mill")->count(), 0) << "a key without \"_\" is the scene id";
}

TEST_F(AdventureMapTest, TheFreePlayPageTurnSwapsTheArrowsAndThePages) {
    profile.unlimited = true;
    // Set before the page turn, to show that turning the page enables the buttons but still
    // respects a count of 0.
    button(u"harbour")->setCount(0);
    map->nextPage();
    EXPECT_EQ(map->location(), u"morocco");
    EXPECT_EQ(find<qelAllButton>(u"left")->state(), xuiButton::kNormal);
    // There are two pages, so the second is also the last and the right arrow has nowhere to go.
    EXPECT_EQ(find<qelAllButton>(u"right")->state(), xuiButton::kDisabled);
    // The children stand in page order: 0 is switzerland, 1 is morocco.
    EXPECT_FALSE(find<xuiContainer>(u"unlimited")->childAt(0)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_TRUE(find<xuiContainer>(u"unlimited")->childAt(1)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(button(u"harbour")->state(), xuiButton::kDisabled) << "enabled, then locked at 0";
    EXPECT_EQ(button(u"market")->state(), xuiButton::kNormal);
    // The locked harbour is collected too: being a marker means belonging to the page, not being
    // clickable.
    ASSERT_EQ(map->markers().size(), 2u);
    EXPECT_EQ(map->state(), qelMap::kStateShowingLocation);
    // The markers fade over 0.5 + 0.75 s.
    EXPECT_LE(framesUntilIdle(100), 39);
    EXPECT_TRUE(find<qelAllButton>(u"left")->hasFlags(xuiNode::kNodeFlagEvents)) << "free play";
    EXPECT_TRUE(find<xuiImage>(u"morocco")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(find<xuiImage>(u"switzerland")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(map->findSceneButton(u"market", true), button(u"market"));
    // In free play only the page on show is searched, although alps is still in the document.
    EXPECT_EQ(map->findSceneButton(u"alps", true), nullptr) << "another page";

    map->previousPage();
    EXPECT_EQ(map->location(), u"switzerland");
    // Back on the first page the arrows change roles, so both ends of the range are covered.
    EXPECT_EQ(find<qelAllButton>(u"left")->state(), xuiButton::kDisabled);
    EXPECT_EQ(find<qelAllButton>(u"right")->state(), xuiButton::kNormal);
}

TEST_F(AdventureMapTest, OneBackgroundAndInStoryModeOneLocationIcon) {
    map->setLocationBackground(u"morocco", false);
    EXPECT_FALSE(map->atStart());
    for (const char16_t *id : {u"switzerland", u"mapbgstart01"})
        EXPECT_FALSE(find<xuiImage>(id)->hasFlags(xuiNode::kNodeFlagRender)) << std::u16string(id).size();
    EXPECT_TRUE(find<xuiImage>(u"morocco")->hasFlags(xuiNode::kNodeFlagRender));
    const xuiContainer *icons = find<xuiContainer>(u"miniicons");
    // Icons stand in the order of the markup, so child 1 is morocco, matching the background just
    // set.
    EXPECT_FALSE(icons->childAt(0)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_TRUE(icons->childAt(1)->hasFlags(xuiNode::kNodeFlagRender));

    // The location shown when the map comes up is the level's region, whose icon stays.
    map->showCurrentLocation(0.5f, true);
    EXPECT_FALSE(icons->childAt(0)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_TRUE(icons->childAt(1)->hasFlags(xuiNode::kNodeFlagRender));

    // From here on only the profile's mode has changed; the same kind of call that would move the
    // icon in story mode now does nothing.
    profile.unlimited = true;
    map->selectMiniIcon(u"switzerland");
    EXPECT_TRUE(icons->childAt(1)->hasFlags(xuiNode::kNodeFlagRender)) << "free play leaves the icons alone";

    // Numbered backgrounds replace location ones: with true, 1 selects mapbgstart01 and the
    // morocco picture goes off.
    map->setBackground(1, true);
    EXPECT_TRUE(find<xuiImage>(u"mapbgstart01")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(find<xuiImage>(u"morocco")->hasFlags(xuiNode::kNodeFlagRender));
}

TEST_F(AdventureMapTest, ThePlayerPanelWithSafeFormatsAndRanks) {
    struct Case {
        const char16_t *missionFormat;
        int32_t rank;
        int32_t clues;
        const char16_t *missionLine;
        const char16_t *rankLine;
        float fill;
    };
    // Mission 3 is shown as "Mission 2", one less than the profile's number. The bar is clues / 25
    // held at 1: 5 gives 0.2, and both 25 and 30 give 1. Ranks are indexes from 0, so 0 is Novice
    // and 1 is Scout, while -1 and 15 have no label and give an empty line. A format whose
    // placeholders do not suit the one number is shown as it stands.
    const Case cases[] = {
        {u"Mission %d", 0, 0, u"Mission 2", u"Novice", 0.0f},
        {u"%s%s%n", 1, 25, u"%s%s%n", u"Scout", 1.0f},
        {u"Mission %d", -1, 30, u"Mission 2", u"", 1.0f},
        {u"Mission %d", 15, 5, u"Mission 2", u"", 0.2f},
    };
    profile.userName = u"Ann";
    profile.mission = 3;
    profile.bestTotalScore = 1234567;
    for (const Case &c : cases) {
        // Replaces the text read from the markup, so each row brings its own format.
        map->setText(qelMap::kMapWedgeMission, c.missionFormat);
        profile.rank = c.rank;
        profile.currentJournalEntry = c.clues;
        map->updatePlayerInfo(false);
        EXPECT_EQ(find<xuiLabel>(u"mapplayerinfo_playername")->caption(), u"Ann");
        EXPECT_EQ(find<xuiLabel>(u"mapplayerinfo_playermissions")->caption(), c.missionLine);
        EXPECT_EQ(find<xuiLabel>(u"mapplayerinfo_playerbestscore")->caption(), u"Best: " + qelFormatNumber(1234567));
        EXPECT_EQ(find<xuiLabel>(u"mapplayerinfo_playerrank")->caption(), c.rankLine) << c.rank;
        EXPECT_FLOAT_EQ(find<qelImage>(u"mapprogressbar")->fill(), c.fill) << c.clues;
    }
    // In free play the best score is taken by unlimitedMode: index 1 of {11, 22} is 22. The story
    // total set earlier must not show.
    profile.bestUnlimitedScores = {11, 22};
    profile.unlimitedMode = 1;
    map->updatePlayerInfo(true);
    EXPECT_EQ(find<xuiLabel>(u"mapplayerinfo_playerbestscore")->caption(), u"Best: 22");
}

TEST_F(AdventureMapTest, TheSceneUnderThePointerIsALiveButtonWithObjectsLeft) {
    map->selectLocation(u"chalet", false);
    map->fadeInPathMarkers(0.0f);
    // The fade has to finish first, since a marker has no events until it is opaque and would not
    // count as live.
    framesUntilIdle(100);
    EXPECT_EQ(map->sceneButtonAt(150, 150, false), u"chalet");
    // The point lies inside souk's square, x 300 to 400 and y 100 to 200, so only the disabled
    // state can explain the empty answer.
    EXPECT_EQ(map->sceneButtonAt(350, 150, false), u"") << "a disabled button";
    // alps covers this very point on its free-play page but was never enabled, and chalet belongs
    // to the other mode.
    EXPECT_EQ(map->sceneButtonAt(150, 150, true), u"") << "another mode";
    // Only the count changes here; no call re-applies the map's locks in between, so the lookup
    // has to ask for the count itself.
    button(u"chalet")->setCount(0);
    EXPECT_EQ(map->sceneButtonAt(150, 150, false), u"") << "nothing left to find";
}

}  // namespace
