// The device panel read through the game's element factory: buttons enabled and disabled with
// what they were before, the clock paused and relaxed, pages shown and opened with the bar, the
// bars raised and lowered, the progress labels refreshed from their texts as loaded, the score
// moving aside for the labels beside it, and the special-item icons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameFactoryTest.h"
#include "RecordingAudio.h"
#include "qelClock.h"
#include "qelImage.h"
#include "qelPanelSwitch.h"
#include "qelQuenthiraPda.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScore.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiButton.h"
#include "xuiInvalidateTraversal.h"
#include "xuiLabel.h"
#include "xuiTexture.h"
#include "xuiUse.h"

namespace {

// The panel's attributes name its parts by id. The special-item icons and the score caption have
// no attribute, and no solve or spare button is given, so those two positions stay empty. The
// pages stand outside the panel in a group of their own and are shown through the use node. The
// bars start at y 700, the same as slidebarydown, so a test begins with them lowered.
constexpr const char *kPanel = R"(
    <qz:pda id="pda" score="score" clock="clock" usetext="usetext" hintbutton="hintbutton" menubutton="menu"
            journalbutton="journal" shufflebutton="shuffle" mapbutton="map" skipbutton="skip" pausebutton="pause"
            maptext="maptext" mapunlimitedtext="unlimitedtext" mapunlimitedstdtext="unlimitedstdtext"
            mapunlimitedscenenametext="scenenametext" eyespytext="eyespytext"
            levellabel="levellabel" unlimitedlevellabel="unlimitedlevellabel"
            specialitem1spickedlabel="specialitems" specialitem1spickeddatalabel="specialitemsdata"
            sceneitemslabel="sceneitems" itemsdata="itemsdata" totalitemslabel="totalitemslabel"
            totalitems="totalitems" itemsleftlabel="itemsleft" matchesleftlabel="matchesleft"
            bonusgamelabel="bonusgamelabel" timelabel="timelabel" relaxedlabel="relaxedlabel"
            slidebar0="bar0" slidebar1="bar1" slidebar2="bar2"
            slidebaryup0="500" slidebaryup1="520" slidebaryupmap="480" slidebaryup2="10" slidebarydown="700">
      <qz:score id="score" x="700" y="10" w="200" h="30"/>
      <label id="scorecaption" x="640" y="10" w="60" h="30" caption="Score"/>
      <qz:clock id="clock" x="10" y="10" w="100" h="30"/>
      <label id="timelabel" x="10" y="40" w="100" h="20" caption="Time"/>
      <label id="relaxedlabel" x="10" y="40" w="100" h="20" caption="Relaxed"/>
      <qz:ubhint id="hintbutton" x="20" y="600" w="80" h="40"/>
      <button id="menu" x="120" y="600" w="80" h="40"/>
      <button id="journal" x="220" y="600" w="80" h="40"/>
      <button id="shuffle" x="320" y="610" w="80" h="40"/>
      <button id="map" x="420" y="600" w="80" h="40"/>
      <button id="skip" x="520" y="620" w="80" h="40"/>
      <button id="pause" x="620" y="600" w="80" h="40"/>
      <label id="levellabel" caption="Mission %d - Level %d"/>
      <label id="unlimitedlevellabel" caption="Free play"/>
      <label id="specialitems" caption="Amulets"/>
      <label id="specialitemsdata" caption="%d / %d"/>
      <label id="sceneitems"/>
      <label id="itemsdata"/>
      <label id="totalitemslabel"/>
      <label id="totalitems"/>
      <label id="itemsleft" caption="Left"/>
      <label id="matchesleft"/>
      <label id="bonusgamelabel" caption="%s%n%d of %d %d"/>
      <use id="usetext" x="300" y="500"/>
      <qz:ubimage id="bar0" x="0" y="700" w="1024" h="60"/>
      <qz:ubimage id="bar1" x="0" y="700" w="1024" h="60"/>
      <qz:ubimage id="bar2" x="0" y="700" w="1024" h="60"/>
      <image id="specialitem1found1"/>
      <image id="specialitem1found2"/>
      <image id="specialitem1foundyinyang"/>
    </qz:pda>
    <group id="pages">
      <container id="maptext"><label id="maptextline" caption="Map"/><image id="mapmark"/></container>
      <container id="unlimitedtext"><label id="unlimitedline"/></container>
      <container id="unlimitedstdtext"><label id="unlimitedstdline"/></container>
      <container id="scenenametext"><label id="mapunlimitedlabel"/></container>
      <container id="eyespytext"><label id="pdaeyespytext"/></container>
    </group>)";

// The framework builds a new fixture for each test, so each starts from a freshly loaded panel.
// Inside one test the cases of a loop share that panel, and what one case leaves behind is there
// for the next.
class PdaTest : public GameFactoryTest<qelXMLExtension> {
protected:
    // The nodes are looked up once, after the load. Mission 2 and level 3 are the numbers the
    // level label is later expected to show.
    PdaTest() {
        load(kPanel);
        pda = find<qelQuenthiraPda>(u"pda");
        clock = find<qelClock>(u"clock");
        holder = find<xuiUse>(u"usetext");
        profile.mission = 2;
        profile.level = 3;
    }
    // Members of this class are destroyed before those of the base, so the document is released
    // here, while the profile and the audio still exist. Left to the base, the panel would outlive
    // the profile whose address it may hold.
    ~PdaTest() override { document.reset(); }

    xuiButton *button(int32_t position) { return pda->button(position); }
    xuiLabel *label(const char16_t *id) { return find<xuiLabel>(id); }
    // Nothing is rendered in these tests; a node counts as drawn when its render flag is set.
    bool drawn(xuiNode *node) { return node->hasFlags(xuiNode::kNodeFlagRender); }
    int32_t y(const char16_t *bar) { return find<qelImage>(bar)->rect().y; }
    // Frames of the panel and its bars.
    void run(int frames) {
        // A frame lasts 0.033 s, so run(10) covers 0.33 s, enough for the 0.25 s slide used below.
        // The bars are updated before the panel, which therefore sees where they stand in the same
        // frame.
        for (int frame = 0; frame < frames; ++frame) {
            for (const char16_t *bar : {u"bar0", u"bar1", u"bar2"}) find<qelImage>(bar)->update(0.033f);
            pda->update(0.033f);
        }
    }

    RecordingAudio audio;
    // The three node pointers are borrowed from the document and dangle once it is reset.
    qelQuenthiraPda *pda = nullptr;
    qelClock *clock = nullptr;
    xuiUse *holder = nullptr;
    // The panel knows this profile only after setProfile. It is handed over by address, so fields
    // changed afterwards show up at the next refresh.
    qelQuenthiraPlayerProfile profile;
};

TEST_F(PdaTest, TheElementReadsEveryPartByItsAttribute) {
    ASSERT_TRUE(pda);
    EXPECT_TRUE(pda->isKindOf(kKindPda));
    EXPECT_TRUE(pda->isKindOf(kKindContainer));
    EXPECT_EQ(pda->score(), find<qelScore>(u"score"));
    // The score keeper is returned as another type than the score, so it is cast to the common
    // node type before the two addresses are compared.
    EXPECT_EQ(dynamic_cast<xuiNode *>(pda->scoreKeeper()), find<qelScore>(u"score"));
    EXPECT_EQ(pda->levelClock(), clock);
    EXPECT_EQ(pda->pageHolder(), holder);
    // The index in this list is the button's position, so the order matters: hint is 0, menu 1,
    // map 6 and pause 8. The null entries at 2 and 5 are the positions the markup gives no button.
    const char16_t *buttons[] = {u"hintbutton", u"menu", nullptr, u"journal", u"shuffle",
                                 nullptr,       u"map",  u"skip", u"pause"};
    for (int32_t position = 0; position < qelPdaInterface::kButtonCount; ++position)
        EXPECT_EQ(button(position), buttons[position] ? find<xuiButton>(buttons[position]) : nullptr) << position;
    EXPECT_EQ(pda->page(qelPdaInterface::kMapPage), find<xuiContainer>(u"maptext"));
    EXPECT_EQ(pda->page(qelPdaInterface::kEyeSpyPage), find<xuiContainer>(u"eyespytext"));
    EXPECT_EQ(pda->page(qelPdaInterface::kNoPage), nullptr);
    EXPECT_EQ(pda->label(qelPdaInterface::kBonusGameLabel), label(u"bonusgamelabel"));
    // kAllLabels is a request to refreshLabel for the whole set, not a label of its own, so
    // looking it up gives null.
    EXPECT_EQ(pda->label(qelPdaInterface::kAllLabels), nullptr) << "no label past the last";
    EXPECT_EQ(pda->bar(2), find<qelImage>(u"bar2"));
    // No attribute of the panel names this icon, so the panel has to find it without one.
    EXPECT_EQ(pda->findSpecialItem1Icon(), find<xuiImage>(u"specialitem1foundyinyang"));
}

TEST_F(PdaTest, AButtonRemembersWhetherItWasEnabledBeforeEachChange) {
    struct Step {
        int32_t position;
        bool enable;
        xuiButton::State state;  // the button's state afterwards
        bool wasEnabled;         // remembered
    };
    // The steps build on each other. The map button starts enabled, so the first disabling
    // remembers true and the second false; the first enabling then still remembers false, and the
    // next one true. The hint button's own memory is untouched by all this.
    const Step steps[] = {
        {qelPdaInterface::kMapButton, false, xuiButton::kDisabled, true},
        {qelPdaInterface::kMapButton, false, xuiButton::kDisabled, false},
        {qelPdaInterface::kMapButton, true, xuiButton::kNormal, false},
        {qelPdaInterface::kMapButton, true, xuiButton::kNormal, true},
        {qelPdaInterface::kHintButton, false, xuiButton::kDisabled, true},
    };
    for (const Step &step : steps) {
        pda->setButtonEnabled(step.position, step.enable);
        EXPECT_EQ(button(step.position)->state(), step.state) << step.position << " " << step.enable;
        EXPECT_EQ(pda->wasEnabled(step.position), step.wasEnabled) << step.position << " " << step.enable;
    }
    // No button stands at positions 2 and 5, nor past the last.
    for (int32_t position : {qelPdaInterface::kSolveButton, qelPdaInterface::kSpareButton, 9, -1}) {
        // Positions without a button, in range or not, must be accepted quietly and remembered as
        // not enabled.
        pda->setButtonEnabled(position, false);
        EXPECT_FALSE(pda->wasEnabled(position)) << position;
    }
    // Hiding takes away the events flag along with the render flag, so an invisible button does
    // not go on receiving events. Showing it again brings back update, render and events together.
    pda->setButtonVisible(qelPdaInterface::kSkipButton, false);
    EXPECT_FALSE(button(qelPdaInterface::kSkipButton)->hasFlags(xuiNode::kNodeFlagEvents));
    EXPECT_FALSE(drawn(button(qelPdaInterface::kSkipButton)));
    pda->setButtonVisible(qelPdaInterface::kSkipButton, true);
    EXPECT_TRUE(button(qelPdaInterface::kSkipButton)->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
}

// Enabling the panel as a game resumes draws again only what looks otherwise: a button left in
// its state and a clock shown while paused leave the document clean.
TEST_F(PdaTest, OnlyAButtonOrClockThatLooksOtherwiseIsDrawnAgain) {
    struct Case {
        const char *name;
        // before brings the panel into its starting state and is not measured; change is the call
        // whose effect on the document is.
        std::function<void()> before, change;
        bool dirty;
    };
    // Builds a call for later. The flag is captured by value because the returned function is run
    // after this lambda has ended.
    const auto map = [this](bool enabled) {
        return [this, enabled] { pda->setButtonEnabled(qelPdaInterface::kMapButton, enabled); };
    };
    // Relaxed mode is switched off first, since it would keep the clock hidden and the case needs
    // a clock that is shown while paused.
    const auto pauseClock = [this] {
        pda->setRelaxedMode(false);
        pda->setClockPaused(true);
    };
    const auto resumeClock = [this] { pda->setClockPaused(false); };
    const Case cases[] = {
        {"a disabled button disabled again", map(false), map(false), false},
        {"a disabled button enabled", map(false), map(true), true},
        {"an enabled button whose caption a fade dimmed, enabled again",
         [&] {
             // The button is already enabled here, so comparing states alone would miss the dimmed
             // caption; enabling has to bring the alpha back and mark the button for drawing.
             map(true)();
             button(qelPdaInterface::kMapButton)->applyParentAlpha(0.25f);
         },
         map(true), true},
        {"a hovered button enabled", [this] { button(qelPdaInterface::kMapButton)->setState(xuiButton::kHover); },
         map(true), true},
        {"a shown clock resumed", pauseClock, resumeClock, false},
        {"a clock hidden by other hands resumed",
         [&] {
             // The render flag is cleared directly, behind the panel's back, so resuming must look
             // at the clock itself and not just at the last call.
             pauseClock();
             clock->setFlag(xuiNode::kNodeFlagRender, false);
         },
         resumeClock, true},
    };
    for (const Case &c : cases) {
        c.before();
        // This first traversal carries the marks left by the setup to the document, where
        // clearDirty wipes them. Without it they would arrive with the second traversal and be
        // taken for the work of change.
        xuiInvalidateTraversal().apply(document.get());
        document->clearDirty();
        c.change();
        xuiInvalidateTraversal().apply(document.get());
        EXPECT_EQ(document->isDirty(), c.dirty) << c.name;
    }
}

TEST_F(PdaTest, ThePenaltyPopupsTakeTheHintShuffleAndSkipButtonsPlaces) {
    // The height stays 0 from the initialiser, which is why the expected popup rectangles are 56
    // wide and 0 high.
    zebImage hoverImage{};
    hoverImage.w = 56;
    xuiTexture hover(&hoverImage);
    // The shuffle button is left without a hover texture on purpose, to show that its popup place
    // is then not touched.
    for (int32_t position : {qelPdaInterface::kHintButton, qelPdaInterface::kSkipButton})
        button(position)->setTexture(&hover, xuiButton::slotOf(xuiButton::kHover));
    pda->placePenaltyPopups();
    const qelScore *score = pda->score();
    // The position comes from the button and the size from its hover image: the hint button at
    // (20, 600) measures 80 by 40, yet the place is 56 by 0.
    EXPECT_EQ(score->penaltyRect(qelScore::kHintPenaltyPlace), xuiRect(20, 600, 56, 0));
    EXPECT_EQ(score->penaltyRect(qelScore::kShufflePenaltyPlace), xuiRect()) << "no hover texture: left as it was";
    EXPECT_EQ(score->penaltyRect(qelScore::kSkipPenaltyPlace), xuiRect(520, 620, 56, 0));
    // The texture is a local of this test while the buttons live on until the fixture is
    // destroyed, so it is taken off them before it goes.
    for (int32_t position : {qelPdaInterface::kHintButton, qelPdaInterface::kSkipButton})
        button(position)->setTexture(nullptr, xuiButton::slotOf(xuiButton::kHover));
}

TEST_F(PdaTest, PausingStopsTheClockAndRelaxedModeKeepsItHidden) {
    // Running is judged by these two flags apart from the render flag, because a relaxed clock
    // runs while hidden and a paused one may be shown while stopped.
    constexpr int32_t kUpdateEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;
    struct Case {
        const char *name;
        bool relaxed;
        std::vector<bool> pauses;  // setClockPaused calls in order
        bool running, shown;
    };
    // Pauses are not counted: after two of them a single resume sets the clock running. Relaxed
    // mode decides only whether the clock is shown, so resuming in it gives a clock that runs
    // unseen.
    const Case cases[] = {
        {"paused", false, {true}, false, true},
        {"paused twice, resumed once", false, {true, true, false}, true, true},
        {"relaxed, resumed", true, {true, false}, true, false},
        {"relaxed, paused", true, {true}, false, false},
        {"resumed without a pause", false, {false}, true, true},
    };
    for (const Case &c : cases) {
        // The cases share one clock, so all three flags are set again before each; otherwise a
        // stopped or hidden clock would carry over into the next case.
        clock->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
        pda->setRelaxedMode(c.relaxed);
        EXPECT_EQ(clock->relaxed(), c.relaxed) << c.name;
        EXPECT_EQ(drawn(label(u"timelabel")), !c.relaxed) << c.name;
        EXPECT_EQ(drawn(label(u"relaxedlabel")), c.relaxed) << c.name;
        for (bool paused : c.pauses) pda->setClockPaused(paused);
        EXPECT_EQ(clock->hasFlags(kUpdateEvents), c.running) << c.name;
        EXPECT_EQ(drawn(clock), c.shown) << c.name;
    }
    // Reapplied, the remembered mode comes back after the clock was shown by other hands.
    pda->setRelaxedMode(true);
    clock->setFlag(xuiNode::kNodeFlagRender, true);
    pda->reapplyRelaxedMode();
    EXPECT_FALSE(drawn(clock));
}

TEST_F(PdaTest, APageIsShownAloneAndAPageWithoutANodeOnlyHidesTheShownOne) {
    pda->showPage(qelPdaInterface::kMapPage);
    xuiContainer *mapPage = find<xuiContainer>(u"maptext");
    EXPECT_EQ(holder->target(), mapPage);
    EXPECT_TRUE(drawn(mapPage));
    // With no bar sliding the page's labels appear at full alpha at once.
    EXPECT_EQ(label(u"maptextline")->textAlpha(), 1.0f);
    pda->showPage(qelPdaInterface::kEyeSpyPage);
    EXPECT_FALSE(drawn(mapPage));
    EXPECT_EQ(holder->target(), find<xuiContainer>(u"eyespytext"));
    pda->showPage(qelPdaInterface::kNoPage);
    EXPECT_FALSE(drawn(find<xuiContainer>(u"eyespytext")));
    EXPECT_EQ(holder->target(), find<xuiContainer>(u"eyespytext")) << "the holder keeps its hidden page";
    // Page numbers out of range have no result to check; the calls just have to return.
    pda->showPage(99);
    pda->showPage(-1);
}

TEST_F(PdaTest, AnOpenedPageShowsItsLabelsOnceBarTwoHasArrived) {
    // Opening differs from showing: it sets bar 2 sliding up to slidebaryupmap, 480, and holds the
    // labels back until the bar is there.
    pda->openPage(qelPdaInterface::kMapPage);
    xuiLabel *line = label(u"maptextline");
    EXPECT_FALSE(drawn(line));
    EXPECT_EQ(pda->barState(), qelPda::kBarOpening);
    // Four frames make 0.132 s, too short for the bar to arrive; the six further ones bring the
    // total to 0.33 s, by which it stands at 480.
    run(4);
    EXPECT_GT(y(u"bar2"), 480) << "still sliding";
    EXPECT_FALSE(drawn(line));
    run(6);
    EXPECT_EQ(y(u"bar2"), 480);
    EXPECT_EQ(pda->barState(), qelPda::kBarIdle);
    EXPECT_TRUE(line->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    // The labels are switched on with a fade towards full alpha, so the target is checked and not
    // the alpha of the moment.
    EXPECT_EQ(line->fadeTarget(), 1.0f);
    // A page shown while a bar still slides shows its labels at alpha 0 until they fade in.
    pda->lowerPanel(0.0f, 2);
    // Bar 2 has just been put down again, so this starts a new slide, and the page swapped in
    // during it must begin at alpha 0. With the bars at rest the same showPage call gave 1.0.
    pda->openPage(qelPdaInterface::kMapUnlimitedPage);
    pda->showPage(qelPdaInterface::kMapUnlimitedStdPage);
    EXPECT_EQ(label(u"unlimitedstdline")->textAlpha(), 0.0f);
    run(10);
    EXPECT_EQ(pda->barState(), qelPda::kBarIdle);
}

TEST_F(PdaTest, TheBarsRiseToTheirHeightsAndFallToTheLoweredOne) {
    // A time of 0 puts the bar in place at once, so no frames need to be run before the positions
    // are read.
    pda->raisePanel(0, 0.0f);
    pda->raisePanel(1, 0.0f);
    pda->raisePanel(2, 0.0f);
    EXPECT_EQ(y(u"bar0"), 500);
    EXPECT_EQ(y(u"bar1"), 520);
    // Raising bar 2 this way uses neither its own slidebaryup2 of 10 nor the map height of 480.
    EXPECT_EQ(y(u"bar2"), 500) << "bar 2 rises to bar 0's height";
    EXPECT_TRUE(pda->barRaised());
    pda->raisePanel(0, 0.25f);
    EXPECT_EQ(find<qelImage>(u"bar0")->mode(), qelImage::kModeNormal) << "already up: no slide";
    // The arguments stand the other way round than in raisePanel: first the time, then the bar.
    pda->lowerPanel(0.25f, 0);
    run(10);
    EXPECT_EQ(y(u"bar0"), 700);
    // Bars 1 and 2 are still up at 520 and 500 here, so barRaised does not answer for them.
    EXPECT_FALSE(pda->barRaised());
    // At or below the lowered height a bar does not move.
    find<qelImage>(u"bar1")->setPosition(0, 720);
    // y grows downwards, so 720 is already below the lowered height of 700, and lowering must not
    // pull the bar up to it.
    pda->lowerPanel(0.0f, 1);
    EXPECT_EQ(y(u"bar1"), 720);
    // There is no bar 3 and no bar -1; both calls only have to return.
    pda->lowerPanel(0.0f, 3);
    pda->raisePanel(-1, 0.0f);
}

TEST_F(PdaTest, TheLabelsAreFilledFromTheirTextsAsLoadedAnyNumberOfTimes) {
    qelShell owner;
    pda->setOwner(&owner);
    pda->refreshLabel(qelPdaInterface::kAllLabels);
    EXPECT_EQ(label(u"levellabel")->caption(), u"Mission %d - Level %d") << "nothing without a profile";
    pda->setProfile(&profile);
    // The snapshot keeps the captions while they still hold their directives, so it must be taken
    // before the first refresh that writes numbers into them.
    pda->snapshotLabels();
    profile.specialItem1Count = 7;
    profile.objects = 4;
    profile.pickedObjectsUnlimited = 12;
    profile.bonusGameLevel = 2;
    profile.locationText = u"SWITZERLAND";
    // The second round proves that the refresh starts from the snapshot: filled from its own
    // caption, "7 / 50" would have no directive left to take a new number.
    for (int round = 0; round < 2; ++round) {
        pda->refreshLabel(qelPdaInterface::kAllLabels);
        EXPECT_EQ(label(u"levellabel")->caption(), u"Mission 2 - Level 3");
        EXPECT_EQ(label(u"specialitemsdata")->caption(), u"7 / 50");
        EXPECT_EQ(label(u"itemsdata")->caption(), u"4");
        EXPECT_EQ(label(u"totalitems")->caption(), u"12");
        // A text from the data with directives of the wrong type keeps them as text.
        EXPECT_EQ(label(u"bonusgamelabel")->caption(), u"%s%n2 of 6 %d");
        EXPECT_EQ(label(u"unlimitedlevellabel")->caption(), u"Free play") << "off the map: its text as loaded";
        EXPECT_EQ(label(u"specialitems")->caption(), u"Amulets") << "takes no numbers";
    }
    // On the map the unlimited level label takes the profile's location text in place of its own
    // caption.
    owner.setMode(kModeMap);
    pda->refreshLabel(qelPdaInterface::kUnlimitedLevelLabel);
    EXPECT_EQ(label(u"unlimitedlevellabel")->caption(), u"SWITZERLAND");
    // A long text is cut to the label's length.
    EXPECT_EQ(
        qelQuenthiraPda::refreshedText(qelPdaInterface::kLevelLabel, std::u16string(50, u'x') + u"%d", profile, false)
            ->size(),
        qelQuenthiraPda::kTextLimit);
}

TEST_F(PdaTest, TheScoreMovesAsideOnceForEachLabelBesideItThatComesOrGoes) {
    // Positions are compared with the starting ones: the score goes from x 700 to 763 and 826 as
    // two labels are hidden, and the caption moves with it from 640 to 766.
    const int32_t scoreX = pda->score()->rect().x, captionX = label(u"scorecaption")->rect().x;
    const auto moved = [&] { return pda->score()->rect().x - scoreX; };
    pda->setItemShown(qelPdaInterface::kItemsLeftLabel, false);
    EXPECT_EQ(moved(), 63);
    pda->setItemShown(qelPdaInterface::kItemsLeftLabel, false);
    EXPECT_EQ(moved(), 63) << "already hidden";
    pda->setItemShown(qelPdaInterface::kSceneItemsLabel, false);
    EXPECT_EQ(moved(), 126);
    EXPECT_EQ(label(u"scorecaption")->rect().x - captionX, 126);
    pda->setItemShown(qelPdaInterface::kItemsData, false);
    EXPECT_EQ(moved(), 126) << "not a label beside the score";
    // Each label that returns takes back its own 63, so the score must end exactly where it
    // started, with no drift.
    pda->setItemShown(qelPdaInterface::kItemsLeftLabel, true);
    pda->setItemShown(qelPdaInterface::kSceneItemsLabel, true);
    EXPECT_EQ(moved(), 0);
    EXPECT_EQ(label(u"scorecaption")->rect().x, captionX);
}

TEST_F(PdaTest, EachScreenShowsItsLabels) {
    struct Case {
        const char *name;
        bool map, inLevel, unlimited;
        bool sceneItems, itemsLeft, itemsData, totals, specialItems;
    };
    // Totals go with unlimited play and the special items with everything else. The items-left
    // label needs a story level, on the map or in a scene, while the scene-items label appears
    // just in an unlimited scene.
    const Case cases[] = {
        {"story map", true, true, false, false, true, true, false, true},
        {"unlimited map", true, true, true, false, false, false, true, false},
        {"story scene", false, true, false, false, true, true, false, true},
        {"unlimited scene", false, true, true, true, false, true, true, false},
        {"mini-game", false, false, false, false, false, false, false, true},
    };
    for (const Case &c : cases) {
        // The modes are applied one after another to the same panel, so each must also hide what
        // the one before had shown.
        pda->setMode(c.map, c.inLevel, c.unlimited);
        EXPECT_EQ(drawn(label(u"sceneitems")), c.sceneItems) << c.name;
        EXPECT_EQ(drawn(label(u"itemsleft")), c.itemsLeft) << c.name;
        EXPECT_EQ(drawn(label(u"itemsdata")), c.itemsData) << c.name;
        EXPECT_EQ(drawn(label(u"totalitems")), c.totals) << c.name;
        EXPECT_EQ(drawn(label(u"totalitemslabel")), c.totals) << c.name;
        EXPECT_EQ(drawn(label(u"specialitems")), c.specialItems) << c.name;
        EXPECT_FALSE(drawn(label(u"matchesleft"))) << c.name;
    }
}

TEST_F(PdaTest, TheSpecialItemIconsShowTheItemsHeldAndPlayTheNewest) {
    // A strip 40 wide cut into frames of 10 gives frames 0 to 3, so frame 3 is the finished look
    // of an icon.
    zebImage stripImage{};
    stripImage.w = 40;
    stripImage.h = 10;
    xuiTexture strip(&stripImage);
    xuiImage *icons[] = {find<xuiImage>(u"specialitem1found1"), find<xuiImage>(u"specialitem1found2")};
    for (xuiImage *icon : icons) {
        icon->setTexture(&strip);
        icon->setFrameSize(10, 10);  // four frames
    }
    pda->setProfile(&profile);
    struct Case {
        int32_t held, amount;
        bool shown;
        int32_t frames[2];  // each icon's frame afterwards
        bool playing[2];    // each icon plays its frames once
    };
    // With amount 0 the icons rest: at frame 3 for an item held, at 0 for one missing. With amount
    // 1 the newest item's icon starts at frame 0 and plays once; with two held, the first rests at
    // 3 while the second plays.
    const Case cases[] = {
        {0, 0, true, {0, 0}, {false, false}}, {1, 0, true, {3, 0}, {false, false}},
        {2, 0, true, {3, 3}, {false, false}}, {1, 1, true, {0, 0}, {true, false}},
        {2, 1, true, {3, 0}, {false, true}},
    };
    for (const Case &c : cases) {
        profile.clearItemSet(0);
        // The labels serve merely as two different nodes to be recorded as items; held says how
        // many of them are added.
        const xuiNode *items[] = {label(u"sceneitems"), label(u"itemsleft")};
        for (int32_t item = 0; item < c.held; ++item) profile.addItem(0, u"chalet", items[item]);
        // An icon set playing by an earlier case is stopped, so the play type read below comes
        // from this call.
        for (xuiImage *icon : icons) icon->setPlayType(xuiImage::kPlayStop);
        pda->updateSpecialItemIcons(u"chalet", c.amount, c.shown);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(icons[k]->frame(), c.frames[k]) << c.held << " held, amount " << c.amount << ", icon " << k;
            EXPECT_EQ(icons[k]->playType() == xuiImage::kPlaySingleShot, c.playing[k]) << c.held << ", icon " << k;
            EXPECT_TRUE(drawn(icons[k]));
        }
    }
    pda->updateSpecialItemIcons(u"chalet", 1, false);
    for (xuiImage *icon : icons) EXPECT_FALSE(drawn(icon)) << "a hidden icon stays hidden";
    // Two items are still held from the last case, so both icons return at rest on frame 3, with
    // nothing played.
    pda->showSpecialItemIcons(true, false);
    for (xuiImage *icon : icons) {
        EXPECT_TRUE(drawn(icon));
        EXPECT_EQ(icon->frame(), 3);
        // The strip is a local of this test and the icons outlive it, so they let go of it here.
        icon->setTexture(nullptr);
    }
}

}  // namespace
