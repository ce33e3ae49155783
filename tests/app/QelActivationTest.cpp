// The running game under a dialog: per play mode, which device panel buttons follow the game's
// activation, whether the clock stops, whether the mode's document stops; the pause and resume of
// the whole panel; the solve button's rule.
#include <gtest/gtest.h>

#include <string>

#include "DemoArchiveTest.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelKind.h"
#include "qelMatchOneNumbers.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSimonSaysNumbers.h"
#include "qelXMLExtension.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using P = qelPdaInterface;

// The positions that hold a button, in the order the expected texts give them.
constexpr int32_t kPositions[] = {P::kHintButton, P::kMenuButton, P::kJournalButton, P::kShuffleButton,
                                  P::kMapButton,  P::kSkipButton, P::kPauseButton};
constexpr int32_t kUpdateEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;

class ActivationApplication : public qelShell {
public:
    void allow(bool solve, bool journal) {
        m_solveAllowed = solve;
        m_journalAvailable = journal;
    }
    bool solveAllowed() const { return m_solveAllowed; }
    void setProfile(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
};

class QelActivation : public DemoArchiveTest {
protected:
    static void SetUpTestSuite() {
        DemoArchiveTest::SetUpTestSuite();
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    }

    void SetUp() override {
        const std::string path = dir.write("main.kqe", R"(<xui>
            <qz:pda id="pda" clock="clock" hintbutton="hint" menubutton="menu" journalbutton="journal"
                    shufflebutton="shuffle" mapbutton="mapbutton" skipbutton="skip" pausebutton="pause"
                    eyespytext="eyespytext">
              <qz:clock id="clock"/>
              <button id="hint"/><button id="menu"/><button id="journal"/><button id="shuffle"/>
              <button id="mapbutton"/><button id="skip"/><button id="pause"/>
            </qz:pda>
            <container id="eyespytext"><label id="pdaeyespytext"/></container>
            <qz:map id="map"/>
            <qz:pausebutton id="pausebutton" overlay="pauseoverlay"/><container id="pauseoverlay"/></xui>)");
        app.setupMainDocument(osToUtf16(path));
        pda = app.devicePanel();
        ASSERT_TRUE(pda);
    }
    void TearDown() override {
        app.setProfile(nullptr);
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    xuiNode *node(const char16_t *id) {
        return xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindControl, id);
    }
    xuiButton *button(int32_t position) { return dynamic_cast<xuiButton *>(node(kIds[position])); }
    void setAll(bool enabled) {
        for (int32_t position : kPositions)
            button(position)->setState(enabled ? xuiButton::kNormal : xuiButton::kDisabled);
    }
    // 'e' enabled, 'd' disabled, for each position that holds a button.
    std::string states() {
        std::string text;
        for (int32_t position : kPositions) text += button(position)->state() == xuiButton::kDisabled ? 'd' : 'e';
        return text;
    }
    bool clockRunning() { return node(u"clock")->hasFlags(kUpdateEvents); }

    static constexpr const char16_t *kIds[P::kButtonCount] = {u"hint", u"menu",      nullptr, u"journal", u"shuffle",
                                                              nullptr, u"mapbutton", u"skip", u"pause"};
    RecordingPlatform platform;
    TempDir dir;
    ActivationApplication app;
    qelPdaInterface *pda = nullptr;
};

// Each row starts from every button in the other state and the clock running while the game is
// made inactive, stopped while it is made active; the journal may be used, solving is allowed,
// and no player plays an unlimited run.
TEST_F(QelActivation, EachPlayModeArrangesItsButtonsAndItsClock) {
    struct Case {
        int32_t mode;
        bool active;
        const char *buttons;  // hint, menu, journal, shuffle, map, skip, pause
        bool clockRunning;
    };
    const Case cases[] = {
        {kModeMainMenu, true, "ddddddd", false},
        {kModeMainMenu, false, "eeeeeee", true},
        {kModeMap, true, "deeddde", false},
        {kModeMap, false, "dddeeed", true},
        {kModeMissionSummary, true, "dedddde", false},
        {kModeMatchOne, false, "edeeeed", true},
        {kModeEyeSpy, true, "eeddede", true},
        {kModeEyeSpy, false, "ddeeded", false},
        {kModeSpotDifference, true, "eedddee", true},
        {kModeTileGame, true, "dedddee", true},
        {kModeTileGame, false, "ddeeedd", false},
        {kModePlaceGame, true, "eedddde", true},
        {kModeWordSearch, true, "eedddee", true},
        {kModeMatchThree, true, "eedddee", true},
        {kModeMahjong, true, "eedddee", true},
        {kModeSimonSays, true, "dedddee", true},
        {kModeFinalPuzzle, true, "dedddde", true},
        {kModeFinalJigSaw, false, "ddeeeed", false},
    };
    app.allow(true, true);
    for (const Case &c : cases) {
        app.setMode(c.mode);
        setAll(!c.active);
        pda->setClockPaused(c.active);
        app.setGameActive(c.active);
        EXPECT_EQ(states(), c.buttons) << "mode " << c.mode << (c.active ? " active" : " inactive");
        EXPECT_EQ(clockRunning(), c.clockRunning) << "mode " << c.mode << (c.active ? " active" : " inactive");
    }
}

TEST_F(QelActivation, TheMapOffersTheJournalOnlyWhenItIsAvailableAndNeverTheHint) {
    app.setMode(kModeMap);
    for (bool journal : {false, true}) {
        app.allow(false, journal);
        setAll(true);
        app.setGameActive(true);
        EXPECT_EQ(button(P::kJournalButton)->state() == xuiButton::kNormal, journal);
        EXPECT_EQ(button(P::kHintButton)->state(), xuiButton::kDisabled);
    }
    // The map's document stops with the game and comes back with it.
    app.setGameActive(false);
    EXPECT_FALSE(node(u"map")->hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_FALSE(node(u"map")->hasFlags(xuiNode::kNodeFlagEvents));
    EXPECT_TRUE(node(u"map")->hasFlags(xuiNode::kNodeFlagRender));
    app.setGameActive(true);
    EXPECT_TRUE(node(u"map")->hasFlags(kUpdateEvents));
}

TEST_F(QelActivation, MatchThreeOffersTheShuffleInAnUnlimitedRunOnly) {
    qelQuenthiraPlayerProfile profile;
    app.setProfile(&profile);
    app.setMode(kModeMatchThree);
    for (bool unlimited : {false, true}) {
        profile.unlimited = unlimited;
        setAll(false);
        app.setGameActive(true);
        EXPECT_EQ(button(P::kShuffleButton)->state() == xuiButton::kNormal, unlimited);
    }
}

// A pause disables every button, remembering its state, and stops the clock; the resume gives
// each button its state back and restarts the clock.
TEST_F(QelActivation, APauseTakesThePanelAndTheResumeGivesItBack) {
    app.allow(false, true);
    app.setMode(kModeEyeSpy);
    setAll(true);
    button(P::kShuffleButton)->setState(xuiButton::kDisabled);
    app.pauseGame();
    EXPECT_EQ(states(), "ddddddd");
    EXPECT_FALSE(clockRunning());
    app.pauseGame();
    app.resumeGame();
    EXPECT_EQ(states(), "eeedeee");
    EXPECT_TRUE(clockRunning());
}

// The pause screen covers every game screen however the pause came, and goes with the resume;
// the clock stops in every game but on the map and starts again with the game (the mission
// summary's stays stopped), and the main menu only counts as paused.
TEST_F(QelActivation, APauseCoversEachGameScreenUntilTheResume) {
    struct Case {
        int32_t mode;
        bool covered, clockStopped;
    };
    const Case cases[] = {
        {kModeMainMenu, false, false},  {kModeMap, true, false},     {kModeMissionSummary, true, true},
        {kModeEyeSpy, true, true},      {kModeTileGame, true, true}, {kModeMatchOne, true, true},
        {kModeFinalPuzzle, true, true},
    };
    xuiNode *overlay = node(u"pauseoverlay");
    for (const Case &c : cases) {
        app.setMode(c.mode);
        qelPanelSwitch::hide(overlay);
        pda->setClockPaused(false);
        app.pauseGame();
        EXPECT_TRUE(app.paused()) << c.mode;
        EXPECT_EQ(overlay->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents), c.covered) << c.mode;
        EXPECT_EQ(clockRunning(), !c.clockStopped) << c.mode;
        app.pauseGame();  // the window deactivated over the paused game
        app.resumeGame();
        EXPECT_FALSE(overlay->hasFlags(xuiNode::kNodeFlagRender)) << c.mode;
        EXPECT_EQ(clockRunning(), c.mode != kModeMissionSummary) << c.mode;
    }
}

TEST_F(QelActivation, SolvingIsAllowedOnceNoObjectIsLeft) {
    qelQuenthiraPlayerProfile profile;
    app.setProfile(&profile);
    xuiNode *hint = node(u"pdaeyespytext");
    profile.objects = 1;
    app.updateSolveButton();
    EXPECT_FALSE(app.solveAllowed());
    EXPECT_TRUE(hint->hasFlags(xuiNode::kNodeFlagRender));
    profile.objects = 0;
    app.updateSolveButton();
    EXPECT_TRUE(app.solveAllowed());
    EXPECT_FALSE(hint->hasFlags(xuiNode::kNodeFlagRender));
}

}  // namespace
