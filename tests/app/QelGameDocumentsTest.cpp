// The loaders that hand a file's nodes to the main document's games: the mini-game levels chosen
// by extension, the match-two merge, the two final stages and the hidden-object scenes. The game
// classes come with their games: here one stand-in node answers the game kind its element names
// and writes down what the application hands it.
#include "ArchiveFixture.h"
#include "ArgumentException.h"
#include "Exception.h"
#include "RecordingPlatform.h"
#include "StandInExtension.h"
#include "qelBoardGameInterface.h"
#include "qelDialogRegistry.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelHiddenItemInterface.h"
#include "qelJigSawNumbers.h"
#include "qelKind.h"
#include "qelLeaveDialog.h"
#include "qelLevel.h"
#include "qelMatchTwoBoardInterface.h"
#include "qelMatchTwoNumbers.h"
#include "qelMiniGameInterface.h"
#include "qelOwned.h"
#include "qelPlaceGameNumbers.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSpotDiffNumbers.h"
#include "qelTileNumbers.h"
#include "qelXMLExtension.h"
#include "xmlAttributes.h"
#include "xmlNumber.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiLabel.h"
#include "xuiTexture.h"
#include "xuiXMLExtension.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

xuiTexture theLevelHighlight;
xuiTexture theMainTileBack;

class StandIn : public xuiContainer,
                public qelOwned,
                public qelBoardGameInterface,
                public qelMiniGameInterface,
                public qelMatchTwoBoardInterface,
                public qelEyeSpyAreaInterface,
                public qelHiddenItemInterface {
public:
    explicit StandIn(int32_t kind) : xuiContainer(kind) {}
    bool isKindOf(int32_t asked) const override { return answersKinds(asked, {kind(), kKindContainer, kKindControl}); }

    void setLevelBoard(xuiNode *node) override {
        board = node;
        refusedAtStart = false;
    }
    void levelUnloading() override { ++unloads; }
    // A game that judges its level only as it starts, as the jigsaw does.
    void startGame(const Start &) override { refusedAtStart = refusesAtStart; }
    bool playsLevelBoard() const override { return !refusedAtStart; }
    void setSceneName(const std::u16string &name) override { scene = name; }
    Settings settings() const override { return boardSettings; }
    std::u16string levelProblem() const override { return problem; }
    void setSettings(const Settings &settings) override { boardSettings = settings; }
    void start() override {}
    void dealTiles() override {}
    void hideTiles() override {}
    void setPlaylist(xuiNode *node) override { playlist = node; }
    void findAnimationTemplates() override { calls.push_back(u"templates"); }
    void buildObjectIndex() override {
        calls.push_back(u"index");
        if (repeatedId) throw ArgumentException(u"qelEyeSpyArea", 326, u"non unique object id found");
    }
    void setName(const std::u16string &name, bool unlimited) override {
        calls.push_back(u"name " + name + (unlimited ? u" unlimited" : u""));
    }
    void restoreImages() override { calls.push_back(u"restore"); }
    void setItemsHidden(bool) override {}
    void setListEntriesHidden(bool) override {}
    // What a scene's start and the level flow ask; not asked by the loaders.
    void setHintButton(qelHintInterface *) override {}
    const std::u16string &name() const override { return scene; }
    void setProfile(qelPlayerProfile *) override {}
    void setDevicePanel(qelPdaInterface *) override {}
    void resetScene() override {}
    qelEyeSpyAreaState state() const override { return qelEyeSpyAreaState::kNotStarted; }
    void setState(qelEyeSpyAreaState) override {}
    void restoreFindRecords(bool) override {}
    void restoreListEntries(const std::vector<std::u16string> &, bool) override {}
    void refillList() override {}
    void resetFoundImages() override {}
    void setSceneComplete(bool) override {}
    bool sceneComplete() const override { return false; }
    void clearList() override {}
    std::vector<std::u16string> getListEntries() const override { return {}; }
    bool allListEntriesFound() const override { return true; }
    bool anyListEntryFound() const override { return false; }
    int32_t countFoundListEntries() const override { return 0; }
    int32_t countOpenListEntries() const override { return 0; }
    void queueNextSet(qelEyeSpySet *) override {}
    bool checkSetFound(qelEyeSpySet *) const override { return false; }
    std::vector<std::u16string> getFindRecords(bool) const override { return {}; }
    void replaceFindRecords(bool, std::vector<std::u16string>) override {}
    void clearFindRecords(bool) override {}
    void setFlightTarget(const xuiRect &rect) override { target = rect; }
    // Its "id", and a match-two board's "pairs", "matchtype", "highlight" and "refused" (its
    // problem).
    void readAttributes(const xmlAttributes &attributes) {
        setId(attributes.value(u"id"));
        boardSettings.pairs = xmlParseInt(attributes.value(u"pairs", u"0"));
        boardSettings.matchType = xmlParseInt(attributes.value(u"matchtype", u"0"));
        if (attributes.has(u"highlight")) boardSettings.highlight = &theLevelHighlight;
        problem = attributes.value(u"refused");
    }

    xuiNode *board = nullptr;
    int unloads = 0;
    std::u16string scene;
    Settings boardSettings;
    std::u16string problem;
    xuiNode *playlist = nullptr;
    std::vector<std::u16string> calls;
    xuiRect target;
    bool repeatedId = false;
    bool refusesAtStart = false;
    bool refusedAtStart = false;
};

// The games to come as stand-ins, by element name.
const StandInExtension<StandIn>::Kinds theKinds = {
    {u"tilegame", kKindTileGame},
    {u"tilegameobjects", kKindTileGameObjects},
    {u"jswgame", kKindJigSawGame},
    {u"jswgamepuzzle", kKindJigSawGamePuzzle},
    {u"spotdiffgame", kKindSpotDiffGame},
    {u"spotdiffobjects", kKindSpotDiffObjects},
    {u"placegame", kKindPlaceGame},
    {u"placegameobjects", kKindPlaceGameObjects},
    {u"matchtwogame", kKindMatchTwoGame},
    {u"matchtwogameboard", kKindMatchTwoGameBoard},
    {u"midwayfinalpuzzle", kKindMidwayFinalPuzzle},
    {u"finalpuzzle", kKindFinalPuzzle},
    {u"eyespyarea", kKindEyeSpyArea},
    {u"eyespyobjects", kKindEyeSpyObjects},
    {u"eyespyplaylist", kKindEyeSpyPlaylist},
    {u"hiddenitem", kKindHiddenItem},
    {u"specialitem1", kKindSpecialItem1},
    {u"specialitem2", kKindSpecialItem2},
};

xuiXMLExtension *makeStandIns() { return new StandInExtension<StandIn>(theKinds); }

constexpr const char *kMain =
    "<xui>"
    "<qz:tilegame id=\"tiles\"/><container id=\"tilestage\"><qz:tilegameobjects id=\"tileph\"/></container>"
    "<qz:jswgame id=\"jigsaw\"/><container id=\"jigsawstage\"><qz:jswgamepuzzle id=\"jswgamepuzzle\"/></container>"
    "<qz:spotdiffgame id=\"spot\"/><container id=\"spotstage\"><qz:spotdiffobjects id=\"spotph\"/></container>"
    "<qz:placegame id=\"place\"/><container id=\"placestage\"><qz:placegameobjects id=\"placeph\"/></container>"
    "<qz:matchtwogame/><qz:matchtwogameboard id=\"pairs\"><image id=\"authored\"/></qz:matchtwogameboard>"
    "<qz:midwayfinalpuzzle><container id=\"midwayfinalpuzzlestage\"/>"
    "<container id=\"midwayfinalpuzzlecompleted\"/></qz:midwayfinalpuzzle>"
    "<qz:finalpuzzle><container id=\"finalpuzzlestages\"/></qz:finalpuzzle>"
    "<qz:eyespyarea id=\"area\"/>"
    "<container id=\"objectsstage\"><qz:eyespyobjects id=\"objectsph\"/></container>"
    "<container id=\"playliststage\"><qz:eyespyplaylist id=\"playlistph\"/></container>"
    "<qz:leavedialog id=\"howToPlayGameDlg\"/><qz:leavedialog id=\"continueMissionDlg\"/>"
    "</xui>";

// The application with the profile and the current level that the players and the map set.
class GameApplication : public qelShell {
public:
    void setProfile(qelQuenthiraPlayerProfile *profile) { m_profile = profile; }
    void setLevel(qelLevel *level) { m_currentLevel = level; }
    // The map has faded out on its way to a scene.
    void mapFadedOut(const std::u16string &scene) {
        m_currentScreen = kScreenMap;
        m_requestedScreen = kScreenEyeSpy;
        m_sceneName = scene;
        screenFadeFinished(false);
    }
    // The product's registry looks every dialog up; these two are the ones a scene button closes.
    void findDialogs() override {
        for (const int32_t slot : {qelDialogRegistry::kHowToPlayGameDlg, qelDialogRegistry::kContinueMissionDlg})
            m_dialogs.find(slot, m_mainDocument);
    }
};

class QelGameDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        qelShell::setGameExtensionFactory(&makeStandIns);
        ASSERT_TRUE(app.loadStrings());
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
    }
    void TearDown() override {
        app.setLevel(nullptr);
        app.setProfile(nullptr);
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    template <typename T = StandIn>
    T *node(const std::u16string &id, int32_t kind = kKindContainer) {
        return static_cast<T *>(qelFindNode(id, kind, app.mainDocumentRoot()));
    }
    xuiContainer *stage(const std::u16string &id) { return node<xuiContainer>(id); }
    // The ids of a container's children, in order.
    std::vector<std::u16string> childIds(const std::u16string &id) {
        std::vector<std::u16string> ids;
        for (xuiControl *child : stage(id)->children()) ids.push_back(child->id());
        return ids;
    }

    ArchiveFixture archive{{
        {u"strings.xml", "<xui><section name=\"main\"><text id=\"sign\">Main</text></section></xui>"},
        {u"envs.kqe", kMain},
        {u"one.tgl", "<xui><container><qz:tilegameobjects id=\"one\"/></container></xui>"},
        {u"two.tgl", "<xui><qz:tilegameobjects id=\"two\"/></xui>"},
        {u"pieces.jsw", "<xui><qz:jswgamepuzzle id=\"jswgamepuzzle\"><image id=\"piece\"/></qz:jswgamepuzzle></xui>"},
        {u"harbour.std", "<xui><qz:spotdiffobjects id=\"differences\"/></xui>"},
        {u"spot_harbour.std", "<xui><qz:spotdiffobjects id=\"harbourdifferences\"/></xui>"},
        {u"place_harbour.pog", "<xui><qz:placegameobjects id=\"harbourplaces\"/></xui>"},
        {u"cards.m2g",
         "<xui><qz:matchtwogameboard pairs=\"3\" matchtype=\"2\" highlight=\"1\">"
         "<image id=\"c1\"/><image id=\"c2\"/></qz:matchtwogameboard></xui>"},
        {u"nopairs.m2g",
         "<xui><qz:matchtwogameboard refused=\"no pairs\"><image id=\"c1\"/></qz:matchtwogameboard></xui>"},
        {u"midwayfinale.kql",
         "<xui><qz:midwayfinalpuzzle><image id=\"a\"/><image id=\"b\"/></qz:midwayfinalpuzzle></xui>"},
        {u"finalpuzzle.kql", "<xui><qz:finalpuzzle><image id=\"a\"/><image id=\"b\"/></qz:finalpuzzle></xui>"},
        {u"scene_harbour.kql",
         "<xui><qz:eyespyobjects id=\"objects\"><label id=\"sign\" caption=\"@sign\"/>"
         "<qz:hiddenitem id=\"hidden\"/><qz:specialitem1 id=\"special\"/></qz:eyespyobjects>"
         "<qz:eyespyplaylist id=\"playlist\"/></xui>"},
        {u"scene_harbour.xml",
         "<xui><section name=\"main\"><text id=\"sign\">Other</text></section>"
         "<section name=\"scene_harbour\"><text id=\"sign\">Harbour</text></section></xui>"},
        {u"scene_nostrings.kql", "<xui><qz:eyespyobjects id=\"objects\"/></xui>"},
    }};
    RecordingPlatform platform;
    GameApplication app;
};

// A level's file chosen by its exact extension: its board stands where the placeholder stood and
// the game plays on it; a second level replaces the first; the unload puts the placeholder back.
TEST_F(QelGameDocuments, ALevelFileFeedsTheGameOfItsExtension) {
    StandIn *game = node(u"tiles", kKindTileGame);
    app.startMiniGameFile(u"one.tgl", {});
    EXPECT_EQ(app.requestedScreen(), kScreenTileGame);
    ASSERT_NE(game->board, nullptr);
    EXPECT_EQ(game->board->id(), u"one");
    EXPECT_EQ(childIds(u"tilestage"), std::vector<std::u16string>{u"one"});

    app.startMiniGameFile(u"two.tgl", {});
    xuiDeleteDeferred();
    // Every load unloads first, and the game lets go of its level each time.
    EXPECT_EQ(game->unloads, 2);
    EXPECT_EQ(childIds(u"tilestage"), std::vector<std::u16string>{u"two"});

    app.unloadLevelDocument(kModeTileGame);
    xuiDeleteDeferred();
    EXPECT_EQ(game->unloads, 3);
    EXPECT_EQ(game->board, nullptr);
    EXPECT_EQ(childIds(u"tilestage"), std::vector<std::u16string>{u"tileph"});
}

// A level of an unknown or capitalised extension, or of a game the main document does not have,
// loads nothing and stays on the screen; a missing file of a known game still switches.
// A file of a game that exists but that cannot be read brings the map back instead of an empty
// game.
TEST_F(QelGameDocuments, NoRowOrNoGameDoesNothing) {
    struct Case {
        const char16_t *file;
        int32_t screen;
    };
    StandIn *game = node(u"tiles", kKindTileGame);
    for (const Case c :
         {Case{u"ONE.TGL", kScreenNone}, Case{u"one.tg", kScreenNone}, Case{u"one", kScreenNone},
          Case{u"one.trg", kScreenNone}, Case{u"one.mtg", kScreenNone}, Case{u"missing.tgl", kScreenMap}}) {
        app.startMiniGameFile(c.file, {});
        EXPECT_EQ(app.requestedScreen(), c.screen) << std::u16string(c.file).size();
        EXPECT_EQ(game->board, nullptr);
        EXPECT_EQ(childIds(u"tilestage"), std::vector<std::u16string>{u"tileph"});
    }
}

// A game that refuses its level only as it starts (the jigsaw) brings the map back with its
// level unloaded; a level it plays stays on its screen.
TEST_F(QelGameDocuments, ALevelRefusedAtItsStartBringsTheMapBack) {
    struct Case {
        const char *name;
        bool refuses;
        int32_t screen;
    };
    StandIn *game = node(u"jigsaw", kKindJigSawGame);
    for (const Case &c : {Case{"refused", true, kScreenMap}, Case{"played", false, kScreenJigSaw}}) {
        game->refusesAtStart = c.refuses;
        const int unloads = game->unloads;
        testing::internal::CaptureStderr();
        app.startMiniGameFile(u"pieces.jsw", {});
        const std::string said = testing::internal::GetCapturedStderr();
        xuiDeleteDeferred();
        EXPECT_EQ(app.requestedScreen(), c.screen) << c.name;
        EXPECT_EQ(said.empty(), !c.refuses) << c.name << ": " << said;
        EXPECT_EQ(game->board == nullptr, c.refuses) << c.name;
        EXPECT_EQ(childIds(u"jigsawstage"), std::vector<std::u16string>{u"jswgamepuzzle"}) << c.name;
        // Every load unloads first; the refused level is unloaded once more.
        EXPECT_EQ(game->unloads - unloads, c.refuses ? 2 : 1) << c.name;
    }
}

// The spot-the-difference level takes its scene's name: from the level for a level's mini-game,
// from the scene for the map's scene button.
TEST_F(QelGameDocuments, SpotTheDifferenceTakesTheSceneName) {
    StandIn *game = node(u"spot", kKindSpotDiffGame);
    app.startMiniGameFile(u"harbour.std", u"quay");
    EXPECT_EQ(app.requestedScreen(), kScreenSpotDifference);
    EXPECT_EQ(game->scene, u"quay");
    EXPECT_EQ(childIds(u"spotstage"), std::vector<std::u16string>{u"differences"});
    app.loadSpotDifference(u"harbour");
    xuiDeleteDeferred();
    EXPECT_EQ(game->scene, u"harbour");
    EXPECT_EQ(childIds(u"spotstage"), std::vector<std::u16string>{u"harbourdifferences"});
}

// The match-two level's cards join the main board, the board takes the
// level's pairs and match type and the textures the level has; the unload deletes every card.
TEST_F(QelGameDocuments, MatchTwoMergesIntoTheMainBoard) {
    StandIn *board = node(u"pairs", kKindMatchTwoGameBoard);
    board->boardSettings.tileBack = &theMainTileBack;
    app.startMiniGameFile(u"cards.m2g", {});
    EXPECT_EQ(app.requestedScreen(), kScreenMatchTwo);
    // Every load unloads first: the board's own children go with the cards of the last level.
    EXPECT_EQ(childIds(u"pairs"), (std::vector<std::u16string>{u"c1", u"c2"}));
    EXPECT_EQ(board->boardSettings.pairs, 3);
    EXPECT_EQ(board->boardSettings.matchType, 2);
    EXPECT_EQ(board->boardSettings.tileBack, &theMainTileBack);
    EXPECT_EQ(board->boardSettings.highlight, &theLevelHighlight);
    EXPECT_EQ(board->boardSettings.select, nullptr);
    EXPECT_NE(app.levelDocument(kModeMatchTwo), nullptr);

    app.loadMatchTwoDocument(u"cards.m2g");
    xuiDeleteDeferred();
    EXPECT_EQ(childIds(u"pairs"), (std::vector<std::u16string>{u"c1", u"c2"}));
    app.unloadMatchTwoGame();
    xuiDeleteDeferred();
    EXPECT_EQ(board->childCount(), 0);
    EXPECT_EQ(app.levelDocument(kModeMatchTwo), nullptr);
}

// A level board that says it cannot be won gives the main board neither settings nor cards.
TEST_F(QelGameDocuments, AMatchTwoLevelThatCannotBeWonIsRefused) {
    StandIn *board = node(u"pairs", kKindMatchTwoGameBoard);
    app.loadMatchTwoDocument(u"nopairs.m2g");
    EXPECT_EQ(board->childCount(), 0);
    EXPECT_EQ(board->boardSettings.pairs, 0);
}

// Each final stage's puzzle children move into the stage container; loading again replaces them
// and the unload empties the stage (and hides the midway puzzle's completed picture).
TEST_F(QelGameDocuments, FinalStagesFillTheirStageContainers) {
    struct Case {
        void (qelShell::*load)(const std::u16string &);
        void (qelShell::*unload)();
        const char16_t *file;
        const char16_t *stage;
    };
    for (const Case c : {Case{&qelShell::loadMidwayFinalDocument, &qelShell::unloadMidwayFinalPuzzle,
                              u"midwayfinale.kql", u"midwayfinalpuzzlestage"},
                         Case{&qelShell::loadFinalPuzzleDocument, &qelShell::unloadFinalPuzzle, u"finalpuzzle.kql",
                              u"finalpuzzlestages"}}) {
        (app.*c.load)(c.file);
        (app.*c.load)(c.file);
        xuiDeleteDeferred();
        EXPECT_EQ(childIds(c.stage), (std::vector<std::u16string>{u"a", u"b"})) << std::u16string(c.stage).size();
        (app.*c.unload)();
        xuiDeleteDeferred();
        EXPECT_EQ(stage(c.stage)->childCount(), 0);
    }
    EXPECT_EQ(stage(u"midwayfinalpuzzlecompleted")->flags() & xuiNode::kNodeFlagRender, 0);
}

// A scene's objects and playlist stand in the placeholders' places; its references resolve in
// its own section; its items know the application and the hidden item its flight target; the
// area takes the playlist and indexes the objects. A second load replaces the first, and the
// unload gives the area its placeholder playlist back.
TEST_F(QelGameDocuments, ASceneStandsInThePlaceholders) {
    StandIn *area = node(u"area", kKindEyeSpyArea);
    EXPECT_EQ(area->calls, std::vector<std::u16string>{u"templates"}) << "bound with the main document";
    area->calls.clear();
    app.loadScene(u"harbour");
    ASSERT_NE(app.sceneDocument(), nullptr);
    EXPECT_EQ(childIds(u"objectsstage"), std::vector<std::u16string>{u"objects"});
    EXPECT_EQ(childIds(u"playliststage"), std::vector<std::u16string>{u"playlist"});
    EXPECT_EQ(area->playlist, stage(u"playliststage")->childAt(0));
    EXPECT_EQ(area->calls, (std::vector<std::u16string>{u"templates", u"index", u"name harbour"}));
    EXPECT_EQ(node<xuiLabel>(u"sign", kKindLabel)->caption(), u"Harbour");
    StandIn *hidden = node(u"hidden", kKindHiddenItem);
    EXPECT_EQ(hidden->target, xuiRect(71, 484, 58, 34));
    EXPECT_EQ(hidden->owner(), &app);
    EXPECT_EQ(node(u"special", kKindSpecialItem1)->owner(), &app);

    app.loadScene(u"harbour");
    xuiDeleteDeferred();
    EXPECT_EQ(childIds(u"objectsstage"), std::vector<std::u16string>{u"objects"});
    area->calls.clear();
    app.loadScene(u"");
    xuiDeleteDeferred();
    EXPECT_EQ(app.sceneDocument(), nullptr);
    EXPECT_EQ(childIds(u"objectsstage"), std::vector<std::u16string>{u"objectsph"});
    EXPECT_EQ(childIds(u"playliststage"), std::vector<std::u16string>{u"playlistph"});
    EXPECT_EQ(area->playlist, node(u"playlistph", kKindEyeSpyPlaylist));
    EXPECT_EQ(area->calls, (std::vector<std::u16string>{u"restore", u"templates"}));
}

// A scene name from data that would leave the archive's folder names no file: nothing loads and
// nothing is thrown. A scene without its string table file is the Part's error.
TEST_F(QelGameDocuments, SceneNamesFromDataNameNoOtherFile) {
    for (const char16_t *name : {u"../harbour", u"a/harbour", u"a\\harbour", u"archive:harbour"}) {
        app.loadScene(name);
        EXPECT_EQ(app.sceneDocument(), nullptr);
        EXPECT_EQ(childIds(u"objectsstage"), std::vector<std::u16string>{u"objectsph"});
    }
    try {
        app.loadScene(u"nostrings");
        ADD_FAILURE() << "no exception";
    } catch (const Exception &error) {
        EXPECT_EQ(error.message, u"string parser error");
    }
}

// The map faded out toward a scene: the scene loads and the area's mode starts; a scene without
// its string table, or whose objects repeat an id, is said on standard error, unloaded, and the
// map stays.
TEST_F(QelGameDocuments, ASceneThatFailsToLoadLeavesTheMapInPlace) {
    StandIn *area = node(u"area", kKindEyeSpyArea);
    struct Row {
        const char16_t *scene;
        bool repeatedId;
        int32_t screen, mode;
    };
    for (const Row row : {Row{u"nostrings", false, kScreenMap, kModeNone}, Row{u"harbour", true, kScreenMap, kModeNone},
                          Row{u"harbour", false, kScreenEyeSpy, kModeEyeSpy}}) {
        area->repeatedId = row.repeatedId;
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(app.mapFadedOut(row.scene));
        const std::string said = testing::internal::GetCapturedStderr();
        xuiDeleteDeferred();
        const bool failed = row.mode == kModeNone;
        EXPECT_EQ(said.find("not entered") != std::string::npos, failed) << said;
        EXPECT_EQ(app.currentScreen(), row.screen);
        EXPECT_EQ(app.requestedScreen(), row.screen);
        EXPECT_EQ(app.playMode(), row.mode);
        EXPECT_EQ(app.sceneDocument() != nullptr, !failed);
        EXPECT_EQ(childIds(u"objectsstage"), std::vector<std::u16string>{failed ? u"objectsph" : u"objects"});
    }
}

// A scene button opens the game of the game choice; another choice does nothing.
TEST_F(QelGameDocuments, EnteringASceneOpensTheChosenGame) {
    struct Case {
        int32_t choice;
        int32_t screen;
        const char16_t *placeStage;
    };
    for (const Case c : {Case{3, kScreenNone, u"placeph"}, Case{0, kScreenEyeSpy, u"placeph"},
                         Case{1, kScreenPlaceGame, u"harbourplaces"}}) {
        app.setSceneGameChoice(c.choice);
        app.enterScene(u"harbour");
        EXPECT_EQ(app.sceneName(), u"harbour");
        EXPECT_EQ(app.requestedScreen(), c.screen) << c.choice;
        EXPECT_EQ(childIds(u"placestage"), std::vector<std::u16string>{c.placeStage}) << c.choice;
    }
    StandIn *spot = node(u"spot", kKindSpotDiffGame);
    app.setSceneGameChoice(2);
    app.enterScene(u"harbour");
    EXPECT_EQ(app.requestedScreen(), kScreenSpotDifference);
    EXPECT_EQ(spot->scene, u"harbour");
}

// Without the games in the main document every loader does nothing.
TEST_F(QelGameDocuments, WithoutTheGamesNothingLoads) {
    app.setupMainDocument(u"strings.xml");
    app.startMiniGameFile(u"one.tgl", {});
    app.loadMatchTwoDocument(u"cards.m2g");
    app.loadMidwayFinalDocument(u"midwayfinale.kql");
    app.loadScene(u"harbour");
    EXPECT_EQ(app.requestedScreen(), kScreenNone);
    EXPECT_EQ(app.levelDocument(kModeTileGame), nullptr);
    EXPECT_EQ(app.levelDocument(kModeMatchTwo), nullptr);
    EXPECT_EQ(app.sceneDocument(), nullptr);
}

// Quitting while a game's screen fades: the node waiting in the fade goes back into the main
// document before the main document is deleted, not into a deleted parent afterwards.
TEST_F(QelGameDocuments, UnloadingDuringAScreenFadeTakesTheFadingNodeBackFirst) {
    app.startMiniGameFile(u"one.tgl", {});
    ASSERT_NE(app.screenFade().node(), nullptr);
    app.unloadDocuments();
    EXPECT_EQ(app.screenFade().node(), nullptr);
}

// A level's mini-game: the profile's mini-game score back to 0 and its flag set; the file and the
// spot-the-difference scene come from the current level. Without a level no file loads.
TEST_F(QelGameDocuments, ALevelsMiniGameComesFromTheCurrentLevel) {
    qelQuenthiraPlayerProfile profile;
    profile.miniGameScore = 7;
    app.setProfile(&profile);
    app.startLevelMiniGame();
    EXPECT_EQ(profile.miniGameScore, 0);
    EXPECT_TRUE(profile.isMiniGame);
    EXPECT_EQ(app.requestedScreen(), kScreenNone);

    StandIn *spot = node(u"spot", kKindSpotDiffGame);
    qelLevel level;
    level.minigame = u"harbour.std";
    level.spotDifference = u"quay";
    app.setLevel(&level);
    app.startLevelMiniGame();
    EXPECT_EQ(app.requestedScreen(), kScreenSpotDifference);
    EXPECT_EQ(spot->scene, u"quay");
    EXPECT_EQ(childIds(u"spotstage"), std::vector<std::u16string>{u"differences"});
}

// The items the player already holds are hidden; in an unlimited run every item is, and the area
// knows the run.
TEST_F(QelGameDocuments, HeldItemsAndAnUnlimitedRunHideTheScenesItems) {
    qelQuenthiraPlayerProfile profile;
    profile.addItem(2, u"harbour", nullptr);
    app.setProfile(&profile);
    StandIn *area = node(u"area", kKindEyeSpyArea);
    struct Case {
        bool unlimited;
        int32_t hidden, special;
        const char16_t *name;
    };
    for (const Case c : {Case{false, 0, xuiNode::kNodeFlagsUpdateRenderEvents, u"name harbour"},
                         Case{true, 0, 0, u"name harbour unlimited"}}) {
        profile.unlimited = c.unlimited;
        area->calls.clear();
        app.loadScene(u"harbour");
        xuiDeleteDeferred();
        EXPECT_EQ(node(u"hidden", kKindHiddenItem)->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, c.hidden)
            << c.unlimited;
        EXPECT_EQ(node(u"special", kKindSpecialItem1)->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, c.special)
            << c.unlimited;
        EXPECT_EQ(area->calls.back(), c.name);
    }
}

// A scene button closes the how-to-play and continue-mission dialogs at once when they are open.
TEST_F(QelGameDocuments, EnteringASceneClosesTheOpenIntroductionDialogs) {
    for (const int32_t slot : {qelDialogRegistry::kHowToPlayGameDlg, qelDialogRegistry::kContinueMissionDlg}) {
        auto *dialog = dynamic_cast<qelLeaveDialog *>(app.dialog(slot));
        ASSERT_NE(dialog, nullptr) << slot;
        app.showDialog(dialog, qelDialogFadeKind::kDimFadingHalf, 0.0f);
        ASSERT_EQ(dialog->state(), qelLeaveDialog::kOpen) << slot;
        app.setSceneGameChoice(3);
        app.enterScene(u"harbour");
        EXPECT_EQ(dialog->state(), qelLeaveDialog::kClosed) << slot;
        EXPECT_EQ(app.dialogTransition(), 0) << slot;
    }
}

}  // namespace
