// The mini-games' common start and the unload of the documents a play mode does not use: per
// mode the music, the game's start, the doors, the device panel's buttons and clock, the pause
// targets; which levels stay loaded when a mode is entered. The games are stand-ins that write
// down what they are asked; the device panel, the pause button and the spot-the-difference game
// are the game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "StandInExtension.h"
#include "TempDir.h"
#include "osText.h"
#include "qelBoardGameInterface.h"
#include "qelDialogInterface.h"
#include "qelDialogRegistry.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelJigSawNumbers.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMatchOneNumbers.h"
#include "qelMatchThreeGameInterface.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelMatchTwoNumbers.h"
#include "qelMiniGameDoorsInterface.h"
#include "qelMiniGameInterface.h"
#include "qelMiniGameList.h"
#include "qelOwned.h"
#include "qelPauseButton.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSimonSaysNumbers.h"
#include "qelTileNumbers.h"
#include "qelUnpauseHotSpot.h"
#include "qelXMLExtension.h"
#include "xmlAttributes.h"
#include "xmlNumber.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using P = qelPdaInterface;
using D = qelDialogRegistry;

// Every call a stand-in is asked, in order, across the stand-ins.
std::vector<std::u16string> theCalls;

class StandIn : public xuiContainer,
                public qelOwned,
                public qelBoardGameInterface,
                public qelMiniGameInterface,
                public qelMatchTwoBoardInterface,
                public qelMatchThreeGameInterface,
                public qelMiniGameDoorsInterface {
public:
    explicit StandIn(int32_t kind) : xuiContainer(kind) {}
    bool isKindOf(int32_t asked) const override { return answersKinds(asked, {kind(), kKindContainer, kKindControl}); }

    void setLevelBoard(xuiNode *node) override { board = node; }
    void levelUnloading() override { theCalls.push_back(id() + u" unloading"); }
    void startGame(const Start &start) override {
        theCalls.push_back(id() + u" start " + start.name + (start.firstTime ? u" first" : u""));
    }
    Settings settings() const override { return boardSettings; }
    void setSettings(const Settings &settings) override { boardSettings = settings; }
    void start() override { theCalls.push_back(id() + u" board start"); }
    void dealTiles() override { theCalls.push_back(id() + u" deal"); }
    void hideTiles() override { theCalls.push_back(id() + u" hide"); }
    void complete() override { theCalls.push_back(id() + u" complete"); }
    void setPaused(bool paused) override { theCalls.push_back(id() + (paused ? u" paused" : u" unpaused")); }
    void reset() override { theCalls.push_back(u"doors reset"); }
    void open(float seconds) override { theCalls.push_back(u"doors open " + osToUtf16(std::to_string(int(seconds)))); }
    bool isOpen() const override { return false; }
    void loadTuning(const std::u16string &) override {}
    void start(const std::u16string &, bool) override {}
    void shuffle() override {}
    void endHelp() override {}
    void playStartSound() override { theCalls.push_back(id() + u" start sound"); }
    // Its "id", and a board's "matchtype".
    void readAttributes(const xmlAttributes &attributes) {
        setId(attributes.value(u"id"));
        boardSettings.matchType = xmlParseInt(attributes.value(u"matchtype", u"0"));
    }

    xuiNode *board = nullptr;
    Settings boardSettings;
};

// The games, their boards and the doors as stand-ins, by element name.
const StandInExtension<StandIn>::Kinds theKinds = {
    {u"tilegame", kKindTileGame},
    {u"tilegameobjects", kKindTileGameObjects},
    {u"tilerotgame", kKindTileRotGame},
    {u"tilerotgameobjects", kKindTileRotGameObjects},
    {u"jswgame", kKindJigSawGame},
    {u"finaljswgame", kKindFinalJigSawGame},
    {u"jswgamepuzzle", kKindJigSawGamePuzzle},
    {u"matchonegame", kKindMatchOneGame},
    {u"matchtwogame", kKindMatchTwoGame},
    {u"matchtwogameboard", kKindMatchTwoGameBoard},
    {u"minigamedoors", kKindMiniGameDoors},
    {u"finalsilhouettepuzzle", kKindFinalSilhouettePuzzle},
    {u"finalpuzzle", kKindFinalPuzzle},
    {u"midwayfinalpuzzle", kKindMidwayFinalPuzzle},
    {u"mahjonggame", kKindMahjongGame},
    {u"wordsearchgame", kKindWordSearchGame},
    {u"simonsaysgame", kKindSimonSaysGame},
    {u"matchthreegame", kKindMatchThreeGame},
};

xuiXMLExtension *makeStandIns() { return new StandInExtension<StandIn>(theKinds); }

constexpr const char *kMain = R"(<xui>
    <qz:pda id="pda" clock="clock" hintbutton="hint" menubutton="menu" journalbutton="journal"
            shufflebutton="shuffle" mapbutton="mapbutton" skipbutton="skip" pausebutton="pause"
            eyespytext="eyespytext" relaxedlabel="relaxed">
      <qz:clock id="clock"/>
      <button id="hint"/><button id="menu"/><button id="journal"/><button id="shuffle"/>
      <button id="mapbutton"/><button id="skip"/><button id="pause"/>
      <label id="relaxed" x="10" y="40" w="100" h="20"/>
    </qz:pda>
    <container id="eyespytext"><label id="pdaeyespytext"/></container>
    <qz:pausebutton id="pausebutton"/><qz:unpausehotspot id="unpause"/>
    <qz:minigamedoors id="doors"/>
    <qz:tilegame id="tile"/><container><qz:tilegameobjects id="tileph"/></container>
    <qz:tilerotgame id="rot"/><container><qz:tilerotgameobjects id="rotph"/></container>
    <qz:jswgame id="jigsaw"><container><qz:jswgamepuzzle id="jswgamepuzzle"/></container></qz:jswgame>
    <qz:finaljswgame id="finaljigsaw"><container><qz:jswgamepuzzle id="finaljswgamepuzzle"/></container>
    </qz:finaljswgame>
    <qz:matchonegame id="matchone"/>
    <qz:matchtwogame id="matchtwo"/><qz:matchtwogameboard id="board" matchtype="2"/>
    <qz:spotdiffgame id="spot"/>
    <qz:finalsilhouettepuzzle id="silhouette"/><qz:finalpuzzle id="final"/><qz:midwayfinalpuzzle id="midway"/>
    <container id="missionsummary"/>
    <qz:leavedialog id="howToPlayTileGameDlg" overlay="tilehelp"><container id="tilehelp"/></qz:leavedialog>
    <qz:leavedialog id="howToPlaySTDGameDlg" overlay="spothelp"><container id="spothelp"/></qz:leavedialog>
    <qz:mahjonggame id="mahjong"/>
    <qz:wordsearchgame id="words"/><qz:simonsaysgame id="simon"/>
    <qz:matchthreegame id="matchthree"/>
  </xui>)";

class StartApplication : public qelShell {
public:
    void setProfile(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
    void setLevel(qelLevel *level) { m_currentLevel = level; }
    std::u16string getLocationName() override { return u"chalet"; }
    void miniGameCompleted() override { theCalls.push_back(u"mini-game completed"); }
    void findDialogs() override {
        for (const int32_t slot :
             {qelTileDescriptor::kSwapHowToPlayDlg.slot, qelSpotDiffDescriptor::kHowToPlayDlg.slot})
            m_dialogs.find(slot, m_mainDocument);
    }
    // The game of the play mode takes input and animates.
    bool modeDocumentShown() const {
        xuiNode *document = modeDocument(m_playMode);
        return document && document->hasFlags(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents);
    }
    // The game's screen has faded in.
    void screenShown(int32_t screen) {
        setScreen(screen, true);
        finishRunningFade();
    }
};

class QelMiniGameStart : public ::testing::Test {
protected:
    void SetUp() override {
        qelShell::setGameExtensionFactory(&makeStandIns);
        app.setupMainDocument(osToUtf16(dir.write("main.kqe", kMain)));
        ASSERT_TRUE(app.devicePanel());
        app.setProfile(&player);
        theCalls.clear();
    }
    void TearDown() override {
        app.setProfile(nullptr);
        app.setLevel(nullptr);
        app.unloadDocuments();
        xuiDeleteDeferred();
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    }

    xuiNode *node(const char16_t *id) {
        return xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindControl, id);
    }
    xuiButton *button(const char16_t *id) { return dynamic_cast<xuiButton *>(node(id)); }
    // For each of hint, menu, journal, shuffle, map, skip, pause: 'e' enabled or 'd' disabled,
    // and 'v' shown or 'h' hidden.
    std::string buttons() {
        std::string states, shown;
        for (const char16_t *id : kButtonIds) {
            states += button(id)->state() == xuiButton::kDisabled ? 'd' : 'e';
            shown += button(id)->hasFlags(xuiNode::kNodeFlagRender) ? 'v' : 'h';
        }
        return states + " " + shown;
    }
    void showEveryButton() {
        for (const char16_t *id : kButtonIds) {
            button(id)->setState(xuiButton::kNormal);
            button(id)->setFlag(xuiNode::kNodeFlagRender, true);
        }
    }
    bool clockRunning() { return node(u"clock")->hasFlags(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents); }
    std::u16string write(const char *name, const char *text) { return osToUtf16(dir.write(name, text)); }

    static constexpr const char16_t *kButtonIds[] = {u"hint",      u"menu", u"journal", u"shuffle",
                                                     u"mapbutton", u"skip", u"pause"};
    RecordingPlatform platform;
    TempDir dir;
    StartApplication app;
    qelQuenthiraPlayerProfile player;
    qelLevel level;
};

// Each start from the main menu, every button enabled and shown before it and the clock stopped.
TEST_F(QelMiniGameStart, EachModeStartsItsGameWithItsMusicDoorsPanelAndPauseTargets) {
    struct Case {
        int32_t mode;
        bool firstTime;
        const char16_t *game;
        std::vector<std::u16string> calls;
        const char *buttons;
        bool clockRunning;
    };
    const Case cases[] = {
        {kModeTileGame, true, u"tile", {u"tile start chalet first", u"doors reset"}, "deeddde vvhhhvv", false},
        {kModeTileGame, false, u"tile", {u"tile start chalet", u"doors reset"}, "deeddde vvhhhvv", true},
        {kModeTileRotGame, false, u"rot", {u"rot start chalet", u"doors reset"}, "deeddde vvhhhvv", true},
        {kModeMatchOne, false, u"matchone", {u"matchone start chalet", u"doors open 5"}, "deeddee vvhhhvv", true},
        {kModeMatchTwo,
         false,
         u"matchtwo",
         {u"board board start", u"board deal", u"matchtwo start chalet", u"doors reset"},
         "deeddde vvhhhvv",
         true},
        // Spot the difference leaves the doors alone; a first game shows hint and skip disabled.
        {kModeSpotDifference, true, u"spot", {}, "deeddde vvhhhvv", false},
        {kModeSpotDifference, false, u"spot", {}, "eeeddee vvhhhvv", true},
        {kModeMahjong, true, u"mahjong", {u"mahjong start chalet first", u"doors reset"}, "deeddde vvhhhvv", false},
        {kModeMahjong, false, u"mahjong", {u"mahjong start chalet", u"doors reset"}, "deeddde vvhhhvv", true},
    };
    app.setLevel(&level);
    for (const Case &c : cases) {
        app.setMode(kModeMainMenu);
        showEveryButton();
        app.devicePanel()->setClockPaused(true);
        for (bool qelPlayerProfile::*flag :
             {&qelPlayerProfile::isFirstTimeTileGame, &qelPlayerProfile::isFirstTimeTileRotGame,
              &qelPlayerProfile::isFirstTimeMatchOneGame, &qelPlayerProfile::isFirstTimeMatchTwoGame,
              &qelPlayerProfile::isFirstTimeStdGame, &qelPlayerProfile::isFirstTimeMahjong})
            player.*flag = c.firstTime;
        theCalls.clear();
        app.setMode(c.mode);
        const std::string label = "mode " + std::to_string(c.mode) + (c.firstTime ? " first time" : "");
        std::erase_if(theCalls, [](const std::u16string &call) { return call.ends_with(u" unloading"); });
        EXPECT_EQ(theCalls, c.calls) << label;
        EXPECT_EQ(app.musicTheme(), 3) << label;
        EXPECT_EQ(buttons(), c.buttons) << label;
        EXPECT_EQ(clockRunning(), c.clockRunning) << label;
        auto *pause = xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindPauseButton, u"pausebutton");
        auto *unpause = xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindUnpauseHotSpot, u"unpause");
        EXPECT_EQ(xuiCast<qelPauseButton>(pause)->underlay(), node(c.game)) << label;
        EXPECT_EQ(xuiCast<qelUnpauseHotSpot>(unpause)->underlay(), node(c.game)) << label;
    }
}

// The final stages and the mission summary, each from the main menu with every button enabled
// and shown before it and the clock stopped.
TEST_F(QelMiniGameStart, TheFinalStagesAndTheMissionSummaryArrangeThePanelForThemselves) {
    struct Case {
        int32_t mode;
        const char16_t *game;
        int32_t theme;
        const char *buttons;
        bool clockRunning;
        bool qelPlayerProfile::*flag;
    };
    const Case cases[] = {
        {kModeFinalJigSaw, u"finaljigsaw", 5, "deeddde vvhhvhv", true, &qelPlayerProfile::isFinalJigSaw},
        {kModeFinalSilhouettePuzzle, u"silhouette", 6, "deeddde hvhhhvv", false, &qelPlayerProfile::isFinalPuzzle},
        {kModeFinalPuzzle, u"final", 3, "deeddde vvhhvhv", false, &qelPlayerProfile::isFinalPuzzle},
        {kModeMidwayFinalPuzzle, u"midway", 3, "deeddde vvhhvhv", false, nullptr},
        {kModeMissionSummary, u"missionsummary", 1, "ddddddd vvvvvvv", false, nullptr},
    };
    for (const Case &c : cases) {
        app.setMode(kModeMainMenu);
        showEveryButton();
        app.devicePanel()->setClockPaused(false);
        player.isFinalJigSaw = player.isFinalPuzzle = false;
        theCalls.clear();
        app.setMode(c.mode);
        const std::string label = "mode " + std::to_string(c.mode);
        EXPECT_EQ(app.musicTheme(), c.theme) << label;
        EXPECT_EQ(buttons(), c.buttons) << label;
        EXPECT_EQ(clockRunning(), c.clockRunning) << label;
        if (c.flag) {
            EXPECT_TRUE(player.*(c.flag)) << label;
        }
        auto *pause = xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindPauseButton, u"pausebutton");
        EXPECT_EQ(xuiCast<qelPauseButton>(pause)->underlay(), node(c.game)) << label;
    }
}

// Once a game's screen has faded in, its how-to-play dialog while the player has not seen it.
// Spot the difference keeps its flag and waits for the dialog's button; the others clear it, and
// are played at once when it was clear.
TEST_F(QelMiniGameStart, TheHowToPlayDialogFollowsTheScreensFadeIn) {
    struct Case {
        int32_t screen;
        bool firstTime;
        int32_t dialog;
        bool dialogOpen, flagAfter, gameActive;
    };
    const Case cases[] = {
        {kScreenTileGame, true, qelTileDescriptor::kSwapHowToPlayDlg.slot, true, false, false},
        {kScreenTileGame, false, qelTileDescriptor::kSwapHowToPlayDlg.slot, false, false, true},
        {kScreenSpotDifference, true, qelSpotDiffDescriptor::kHowToPlayDlg.slot, true, true, false},
    };
    app.setLevel(&level);
    for (const Case &c : cases) {
        app.screenShown(kScreenMainMenu);
        player.isFirstTimeTileGame = player.isFirstTimeStdGame = c.firstTime;
        app.screenShown(c.screen);
        const std::string label = "screen " + std::to_string(c.screen) + (c.firstTime ? " first time" : "");
        EXPECT_EQ(app.dialogPanel(c.dialog)->state() == qelDialogInterface::kOpen, c.dialogOpen) << label;
        EXPECT_EQ(c.screen == kScreenTileGame ? player.isFirstTimeTileGame : player.isFirstTimeStdGame, c.flagAfter)
            << label;
        EXPECT_EQ(app.modeDocumentShown(), c.gameActive) << label;
        app.hideDialog(app.dialog(c.dialog), 0.0f);
    }
    // The spot-the-difference dialog's button: the game goes on with its hint and skip. (This
    // game has no level, so nothing to find: solved at its first frame, it has turned the panel
    // off; the journal stays off.)
    app.screenShown(kScreenMainMenu);
    app.screenShown(kScreenSpotDifference);
    app.buttonClicked(u"howToPlaySTDGameOkBtn");
    EXPECT_EQ(buttons().substr(0, 7), "eedddee");
    EXPECT_TRUE(clockRunning());
}

// The player skips each game: the skip button is disabled and the game ends as won; match two's
// cards are hidden and the mini-game is won at once; match one and the final stages have no skip.
TEST_F(QelMiniGameStart, ASkippedGameEndsAsWon) {
    struct Case {
        int32_t mode;
        std::vector<std::u16string> calls;
    };
    const Case cases[] = {
        {kModeTileGame, {u"tile complete"}},
        {kModeTileRotGame, {u"rot complete"}},
        {kModeJigSaw, {u"jigsaw complete"}},
        {kModeMahjong, {u"mahjong complete"}},
        {kModeWordSearch, {u"words complete"}},
        {kModeSimonSays, {u"simon complete"}},
        {kModeMatchTwo, {u"board hide", u"mini-game completed"}},
        {kModeMatchOne, {}},
        {kModeFinalJigSaw, {}},
    };
    app.setLevel(&level);
    for (const Case &c : cases) {
        app.setMode(kModeMainMenu);
        app.setMode(c.mode);
        button(u"skip")->setState(xuiButton::kNormal);
        theCalls.clear();
        app.skipPuzzle();
        EXPECT_EQ(theCalls, c.calls) << "mode " << c.mode;
        EXPECT_EQ(button(u"skip")->state(), xuiButton::kDisabled) << "mode " << c.mode;
    }
}

// Pausing, and a dialog over the game, hide the pieces of word search and simon says and show
// them again; a tile puzzle has nothing to hide.
TEST_F(QelMiniGameStart, PauseAndCoverReachTheGamesThatHideTheirPieces) {
    struct Case {
        int32_t mode;
        std::vector<std::u16string> calls;
    };
    const Case cases[] = {
        {kModeWordSearch, {u"words paused", u"words unpaused", u"words paused", u"words unpaused"}},
        {kModeSimonSays, {u"simon paused", u"simon unpaused", u"simon paused", u"simon unpaused"}},
        {kModeTileGame, {}},
    };
    app.setLevel(&level);
    for (const Case &c : cases) {
        app.setMode(kModeMainMenu);
        app.setMode(c.mode);
        theCalls.clear();
        app.pauseGame();
        app.resumeGame();
        app.coverGame(true);
        app.coverGame(false);
        EXPECT_EQ(theCalls, c.calls) << "mode " << c.mode;
    }
}

// Match three has no how-to-play dialog: once its screen has faded in, the panel's buttons are
// enabled unless the tutorial runs, then the game is made active (hint, menu, skip and pause on,
// shuffle in a bonus run), the tutorial is not offered again and the start sound plays. The
// relaxed label stands aside for the bonus run's labels.
TEST_F(QelMiniGameStart, MatchThreePlayBeginsOnceItsScreenHasFadedIn) {
    struct Case {
        bool firstTime, unlimited;
        const char *buttons;
        int32_t relaxedX;
    };
    const Case cases[] = {
        {true, false, "eedddee", 190},
        {false, false, "eeddeee", 190},
        {false, true, "eedeeee", 128},
    };
    for (const Case &c : cases) {
        app.setMode(kModeMainMenu);
        app.screenShown(kScreenMainMenu);
        player.isFirstTimeMatchThreeGame = c.firstTime;
        player.unlimited = c.unlimited;
        app.setMode(kModeMatchThree);
        theCalls.clear();
        app.screenShown(kScreenMatchThree);
        const std::string label = std::string(c.firstTime ? "first time" : "again") + (c.unlimited ? " unlimited" : "");
        EXPECT_EQ(buttons().substr(0, 7), c.buttons) << label;
        EXPECT_FALSE(player.isFirstTimeMatchThreeGame) << label;
        EXPECT_TRUE(app.modeDocumentShown()) << label;
        EXPECT_EQ(std::ranges::count(theCalls, u"matchthree start sound"), 1) << label;
        const xuiRect &relaxed = dynamic_cast<xuiControl *>(node(u"relaxed"))->rect();
        EXPECT_EQ(relaxed.x, c.relaxedX) << label;
        EXPECT_EQ(relaxed.y, 40) << label;
    }
}

TEST_F(QelMiniGameStart, WithoutWhatItsRowNeedsAStartDoesNothing) {
    // Spot the difference needs the current level.
    showEveryButton();
    app.setMode(kModeSpotDifference);
    EXPECT_NE(app.musicTheme(), 3);
    EXPECT_EQ(buttons(), "eeeeeee vvvvvvv");
}

// Levels of five games loaded, then a mode entered from the map: which stay.
TEST_F(QelMiniGameStart, EnteringAModeUnloadsTheLevelsItDoesNotUse) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> kept;
    };
    const std::vector<int32_t> all = {kModeTileGame, kModeTileRotGame, kModeJigSaw, kModeFinalJigSaw, kModeMatchTwo};
    const Case cases[] = {
        {kModeTileGame, {kModeTileGame}},
        {kModeTileRotGame, {kModeTileRotGame}},
        {kModeJigSaw, {kModeJigSaw, kModeFinalJigSaw}},
        {kModeFinalJigSaw, {kModeJigSaw, kModeFinalJigSaw}},
        {kModeMatchTwo, {kModeMatchTwo}},
        {kModeMatchOne, {}},
        {kModeMainMenu, {}},
        {kModeEyeSpy, {}},
        {kModeMissionSummary, all},
    };
    const std::u16string tileLevel = write("level.tgl", "<xui><qz:tilegameobjects id=\"tileboard\"/></xui>");
    const std::u16string rotLevel = write("level.trg", "<xui><qz:tilerotgameobjects id=\"rotboard\"/></xui>");
    const std::u16string jigsawLevel = write("level.jsw", "<xui><qz:jswgamepuzzle id=\"jswgamepuzzle\"/></xui>");
    const std::u16string finalLevel = write("jigsaw.fjs", "<xui><qz:jswgamepuzzle id=\"finaljswgamepuzzle\"/></xui>");
    const std::u16string pairsLevel = write("level.m2g", "<xui><qz:matchtwogameboard/></xui>");
    for (const Case &c : cases) {
        app.setMode(kModeMap);
        app.loadLevelDocument(kModeTileGame, tileLevel);
        app.loadLevelDocument(kModeTileRotGame, rotLevel);
        app.loadLevelDocument(kModeJigSaw, jigsawLevel);
        app.loadLevelDocument(kModeFinalJigSaw, finalLevel);
        app.loadMatchTwoDocument(pairsLevel);
        app.setMode(c.mode);
        for (int32_t mode : all) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), mode) != c.kept.end();
            EXPECT_EQ(app.levelDocument(mode) != nullptr, kept) << "entering " << c.mode << ", level of " << mode;
        }
        // An unloaded board's placeholder stands in the main document again.
        EXPECT_EQ(node(u"tileph") != nullptr, app.levelDocument(kModeTileGame) == nullptr) << "entering " << c.mode;
    }
}

}  // namespace
