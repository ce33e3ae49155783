/*
 * Checks how qelShell loads a main document, binds references to nodes inside it and drops them
 * again on unload. Each test calls setupMainDocument on a shell, then compares what the shell's
 * accessors return with separate searches of the node tree. Some tests read envs.kqe, others write
 * a small document to a temporary directory so that the expected nodes are known exactly. The
 * element factory is set once for the suite, before any test loads a document, and after each test
 * the fixture unloads its shell and then flushes the deferred deletions.
 */
#include "DemoArchiveTest.h"
#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelClickTwoNumbers.h"
#include "qelFinalPuzzleNumbers.h"
#include "qelHintInterface.h"
#include "qelJigSawNumbers.h"
#include "qelKind.h"
#include "qelMahjongNumbers.h"
#include "qelMainMenu.h"
#include "qelMatchOneNumbers.h"
#include "qelMatchThreeNumbers.h"
#include "qelMatchTwoNumbers.h"
#include "qelOwned.h"
#include "qelPdaInterface.h"
#include "qelPlaceGameNumbers.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSimonSaysNumbers.h"
#include "qelSpotDiffNumbers.h"
#include "qelTileNumbers.h"
#include "qelWinContainerInterface.h"
#include "qelWordSearchNumbers.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiDeleteLater.h"
#include "xuiImage.h"
#include "xuiMusicPlayer.h"
#include "xuiNodeSearchTraversal.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The game's main document from the packed archive, read through the game's element factory.
class QelMainDocument : public DemoArchiveTest {
protected:
    // Google Test calls only this version, which hides the base class's static one, so the base
    // setup has to be called by hand. The factory is set through a static call and so is not tied
    // to the fixture's own shell.
    static void SetUpTestSuite() {
        DemoArchiveTest::SetUpTestSuite();
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    }

    // Runs while the fixture's members are still alive. The order matters: nodes that unloading
    // puts off deleting are freed by the flush after it, whereas a flush done first would leave
    // them queued.
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    // Declared ahead of the shell so that it is constructed first and destroyed last, outliving
    // the shell.
    RecordingPlatform platform;
    qelShell app;
};

// Loaded twice, one main document stands first in the root document, whatever was attached
// before; the cursor is held outside the tree; the main menu and the game buttons know their
// application; "minimize" is not drawn in a window.
TEST_F(QelMainDocument, BindsItsNodesAndStandsFirst) {
    // An unrelated document attached first, so that the test can tell being placed in front from
    // being merely appended.
    auto *before = new xuiDocument;
    app.rootDocument().addChild(before);
    // The second pass loads without unloading first. The child count must stay at 2, the earlier
    // document plus one main document; 3 would mean the first load's document was left attached.
    for (int load = 0; load < 2; ++load) {
        app.setupMainDocument(u"envs.kqe");
        // Flushes what the load queued for deletion, so the checks below see the state that
        // remains once a replaced document is gone.
        xuiDeleteDeferred();
        ASSERT_NE(app.mainDocumentRoot(), nullptr) << load;
        EXPECT_EQ(app.rootDocument().childCount(), 2) << load;
        EXPECT_EQ(app.rootDocument().childAt(0), app.mainDocumentRoot()) << load;
        ASSERT_NE(app.cursor(), nullptr) << load;
        // Both directions are checked: the cursor has no parent, and a search down from the root
        // finds no cursor.
        EXPECT_EQ(app.cursor()->parent(), nullptr) << load;
        EXPECT_EQ(xuiNodeSearchTraversal::findFirst(&app.rootDocument(), kKindCursor), nullptr) << load;
        ASSERT_NE(app.mainMenuNode(), nullptr) << load;
        EXPECT_EQ(dynamic_cast<qelOwned *>(app.mainMenuNode())->owner(), &app) << load;
        // With no such button in the document this loop would check nothing, so it does not prove
        // that there are any; the quit button below is required to exist. The failure message
        // prints only the length of the id.
        for (xuiNode *button : xuiNodeSearchTraversal::findAll(app.mainDocumentRoot(), kKindAllButton))
            EXPECT_EQ(dynamic_cast<qelOwned *>(button)->owner(), &app) << button->id().size();
        xuiNode *quit = xuiNodeSearchTraversal::findFirst(app.mainDocumentRoot(), kKindQuitButton);
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(dynamic_cast<qelOwned *>(quit)->owner(), &app);
        ASSERT_NE(app.minimizeNode(), nullptr) << load;
        EXPECT_FALSE(app.minimizeNode()->hasFlags(xuiNode::kNodeFlagRender)) << load;
        EXPECT_NE(app.musicPlayer(), nullptr) << load;
    }
    // Unloading takes away the main document alone: of the two children, the one attached by the
    // test remains.
    app.unloadMainDocument();
    EXPECT_EQ(app.mainDocumentRoot(), nullptr);
    EXPECT_EQ(app.mainMenuNode(), nullptr);
    EXPECT_EQ(app.cursor(), nullptr);
    EXPECT_EQ(app.rootDocument().childCount(), 1);
}

// The main menu's link is the image its "mmlink" attribute names: shown on the menu, hidden for
// good once the menu is left.
TEST_F(QelMainDocument, LeavingTheMainMenuHidesItsLink) {
    app.setupMainDocument(u"envs.kqe");
    // The pointer stays usable for the whole test because only modes change from here on, with no
    // further load.
    xuiNode *link = xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindImage, u"mm_link");
    ASSERT_NE(link, nullptr);
    app.setMode(kModeMainMenu);
    EXPECT_TRUE(link->hasFlags(xuiNode::kNodeFlagRender));
    // Going to another mode and back is what matters: the flags are read with the menu showing
    // again, the moment at which a link hidden only for the time away would have reappeared.
    app.setMode(kModeMissionSummary);
    app.setMode(kModeMainMenu);
    EXPECT_FALSE(link->hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_FALSE(link->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(link->hasFlags(xuiNode::kNodeFlagEvents));
}

// A main document that cannot be read leaves every reference empty.
TEST_F(QelMainDocument, AMissingOneLeavesEveryReferenceEmpty) {
    app.setupMainDocument(u"nosuchdocument.kqe");
    EXPECT_EQ(app.mainDocumentRoot(), nullptr);
    EXPECT_EQ(app.mainMenuNode(), nullptr);
    EXPECT_EQ(app.cursor(), nullptr);
    // Although no document was attached, the root must be marked dirty after the attempt.
    EXPECT_TRUE(app.rootDocument().isDirty());
}

// The device panel names the score keeper, and the panel, the score keeper, the hint button and
// the level clock know their application; the panel takes the relaxed mode of the options. The
// tables loaded with the strings fill the score keeper's from the game's "scoring.xml".
TEST_F(QelMainDocument, TheScorePanelPiecesAreBoundAndTheScoringTableRead) {
    TempDir dir;
    // The order of the elements is deliberate. A score and a hint with other ids come before the
    // wanted ones, so a lookup that took the first of the kind would bind "first" or "otherhint"
    // and fail the comparisons below.
    const std::string path = dir.write("main.kqe", R"(<xui><qz:score id="first"/><qz:score id="score"/>
        <qz:clock id="clock"/><qz:ubhint id="otherhint"/><qz:ubhint id="hintbutton"/>
        <qz:pda score="score" clock="clock"/></xui>)");
    // Set before the load, because the clock is expected to be hidden as soon as setup returns.
    app.options().relaxedMode = true;
    app.setupMainDocument(osToUtf16(path));
    xuiNode *root = app.mainDocumentRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(app.devicePanel(), nullptr);
    // The accessor's type is not a node type, so the result is cast to xuiNode to compare the
    // identity of the two objects.
    EXPECT_EQ(dynamic_cast<xuiNode *>(app.devicePanel()), xuiNodeSearchTraversal::findFirst(root, kKindPda));
    ASSERT_NE(app.scoreKeeper(), nullptr);
    EXPECT_EQ(dynamic_cast<xuiNode *>(app.scoreKeeper()), xuiNodeSearchTraversal::findById(root, kKindScore, u"score"));
    EXPECT_EQ(dynamic_cast<xuiNode *>(app.hintButton()),
              xuiNodeSearchTraversal::findById(root, kKindHint, u"hintbutton"));
    // For the hint kind the first match is "otherhint", not the bound "hintbutton", so the owner
    // must be set even on a hint button the shell does not keep as its own.
    for (int32_t kind : {kKindClock, kKindHint, kKindPda})
        EXPECT_EQ(dynamic_cast<qelOwned *>(xuiNodeSearchTraversal::findFirst(root, kind))->owner(), &app) << kind;
    EXPECT_EQ(dynamic_cast<qelOwned *>(app.scoreKeeper())->owner(), &app);
    EXPECT_FALSE(xuiNodeSearchTraversal::findFirst(root, kKindClock)->hasFlags(xuiNode::kNodeFlagRender))
        << "relaxed: the clock is not drawn";
    // Reading 0 here and 100 after loadStrings shows that the value comes from that call and not
    // from a default.
    EXPECT_EQ(app.scoreKeeper()->scoringTable()[qelScoringTable::kISpyObjectPicked], 0);
    app.loadStrings();
    ASSERT_NE(app.scoreKeeper(), nullptr);
    EXPECT_EQ(app.scoreKeeper()->scoringTable()[qelScoringTable::kISpyObjectPicked], 100);
    app.unloadMainDocument();
    EXPECT_EQ(app.scoreKeeper(), nullptr);
    EXPECT_EQ(app.hintButton(), nullptr);
    EXPECT_EQ(app.devicePanel(), nullptr);
}

// Without a device panel there is no score keeper.
TEST_F(QelMainDocument, WithoutAPanelThereIsNoScoreKeeper) {
    TempDir dir;
    // The document does hold a score element, but no panel names it, so it must stay unbound.
    app.setupMainDocument(osToUtf16(dir.write("main.kqe", R"(<xui><qz:score id="score"/></xui>)")));
    EXPECT_EQ(app.devicePanel(), nullptr);
    EXPECT_EQ(app.scoreKeeper(), nullptr);
}

// The application's bound references as a test reads them.
class AuditApplication : public qelShell {
public:
    using qelShell::screenNode;
    // Looked up by mode, unlike screenNode, which takes a screen number; the two tables in the
    // test below keep these apart.
    xuiNode *placeholder(int32_t mode) { return levelRecord(mode).placeholder; }
};

// Every node the application binds from the demo main document is there and of its kind: each
// screen's game, each mini-game's board, and the nodes found by id or as the first of a kind.
TEST_F(QelMainDocument, TheDemoBindsEveryReferenceToANodeOfItsKind) {
    AuditApplication audited;
    audited.setupMainDocument(u"envs.kqe");
    xuiNode *root = audited.mainDocumentRoot();
    ASSERT_TRUE(root);
    // Accepts null, so a missing node is reported as a failed expectation and the remaining
    // entries are still checked.
    const auto kindOf = [](const xuiNode *node, int32_t kind) { return node && node->isKindOf(kind); };
    struct Screen {
        int32_t screen, kind;
    };
    // Only the first entry spells out its type; the list's element type is deduced from it and the
    // other braces convert to it.
    for (const Screen &entry : {Screen{kScreenMap, kKindMap},
                                {kScreenEyeSpy, kKindEyeSpyArea},
                                {kScreenSpotDifference, kKindSpotDiffGame},
                                {kScreenTileGame, kKindTileGame},
                                {kScreenTileRotGame, kKindTileRotGame},
                                {kScreenTileSwapAndRotateGame, kKindTileSwapAndRotateGame},
                                {kScreenPlaceGame, kKindPlaceGame},
                                {kScreenJigSaw, kKindJigSawGame},
                                {kScreenWordSearch, kKindWordSearchGame},
                                {kScreenMatchOne, kKindMatchOneGame},
                                {kScreenMatchTwo, kKindMatchTwoGame},
                                {kScreenMatchThree, kKindMatchThreeGame},
                                {kScreenClickTwo, kKindClickTwoGame},
                                {kScreenBlockPuzzle, kKindBlockPuzzleGame},
                                {kScreenMahjong, kKindMahjongGame},
                                {kScreenSimonSays, kKindSimonSaysGame},
                                {kScreenFinalJigSaw, kKindFinalJigSawGame},
                                {kScreenFinalSilhouettePuzzle, kKindFinalSilhouettePuzzle},
                                {kScreenMidwayFinalPuzzle, kKindMidwayFinalPuzzle},
                                {kScreenFinalPuzzle, kKindFinalPuzzle}})
        EXPECT_TRUE(kindOf(audited.screenNode(entry.screen), entry.kind)) << "screen " << entry.screen;
    struct Board {
        int32_t mode, kind;
    };
    // Both jigsaw modes expect the same kind of board, although their screens above are of
    // different kinds. The match-two board is read through its own accessor after this loop.
    for (const Board &entry : {Board{kModeSpotDifference, kKindSpotDiffObjects},
                               {kModeTileGame, kKindTileGameObjects},
                               {kModeTileRotGame, kKindTileRotGameObjects},
                               {kModeTileSwapAndRotateGame, kKindTileSwapAndRotateGameObjects},
                               {kModePlaceGame, kKindPlaceGameObjects},
                               {kModeJigSaw, kKindJigSawGamePuzzle},
                               {kModeWordSearch, kKindWordSearchGameTiles},
                               {kModeMatchThree, kKindMatchThreeGameBoard},
                               {kModeClickTwo, kKindClickTwoGameBoard},
                               {kModeBlockPuzzle, kKindBlockPuzzleGameBoard},
                               {kModeMahjong, kKindMahjongGameBoard},
                               {kModeSimonSays, kKindSimonSaysGameObjects},
                               {kModeFinalJigSaw, kKindJigSawGamePuzzle}})
        EXPECT_TRUE(kindOf(audited.placeholder(entry.mode), entry.kind)) << "board of mode " << entry.mode;
    EXPECT_TRUE(kindOf(audited.matchTwoBoard(), kKindMatchTwoGameBoard));
    EXPECT_EQ(xuiCast<xuiContainer>(audited.matchTwoBoard())->childCount(), 0) << "its cards come with the level";
    EXPECT_TRUE(kindOf(audited.minimizeNode(), kKindImage));
    EXPECT_TRUE(kindOf(audited.musicPlayer(), kKindMusicPlayer));
    EXPECT_TRUE(kindOf(audited.cursor(), kKindCursor));
    EXPECT_TRUE(kindOf(audited.mainMenuNode(), kKindMainMenu));
    EXPECT_TRUE(kindOf(dynamic_cast<xuiNode *>(audited.hintButton()), kKindHint));
    EXPECT_TRUE(kindOf(dynamic_cast<xuiNode *>(audited.devicePanel()), kKindPda));
    EXPECT_TRUE(kindOf(dynamic_cast<xuiNode *>(audited.scoreKeeper()), kKindScore));
    for (int32_t panel : {0, 1})
        EXPECT_TRUE(kindOf(dynamic_cast<xuiNode *>(audited.winContainer(panel)), kKindWinContainer)) << panel;
    // Found by id under a node, or as the first of a kind (the jigsaws' trays under their games).
    struct Found {
        const char16_t *id;  // null: the first of the kind
        int32_t kind;
        xuiNode *under;
    };
    // Filled after the load because the rows store node pointers taken from the bound shell. The
    // two tray rows differ only in the node searched under: a search from the root would give the
    // same first tray for both.
    const Found found[] = {
        {nullptr, kKindJigSawGameScrollBox, audited.screenNode(kScreenJigSaw)},
        {nullptr, kKindJigSawGameScrollBox, audited.screenNode(kScreenFinalJigSaw)},
        {u"fnt_debug", kKindFont, root},
        {u"journal", kKindJournal, root},
        {nullptr, kKindEyeSpyObjects, root},
        {nullptr, kKindEyeSpyPlaylist, root},
        {nullptr, kKindClock, root},
        {nullptr, kKindListBox, root},
        {nullptr, kKindEditBox, root},
        {nullptr, kKindQuitButton, root},
        {nullptr, kKindHScoreTable, root},
        {u"pausebutton", kKindPauseButton, dynamic_cast<xuiNode *>(audited.devicePanel())},
        {u"unpausehotspot", kKindUnpauseHotSpot, root},
        {u"missionsummary", kKindContainer, root},
        {nullptr, kKindMiniGameDoors, root},
    };
    for (const Found &entry : found) {
        xuiNode *node =
            entry.id ? qelFindNode(entry.id, entry.kind, entry.under) : qelFindFirstNode(entry.kind, entry.under);
        EXPECT_TRUE(node) << "kind " << entry.kind;
    }
    // The main menu's link is the image its "mmlink" attribute names.
    const auto *menu = dynamic_cast<const qelMainMenu *>(audited.mainMenuNode());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->image(qelMainMenu::kLink), qelFindNode(u"mm_link", kKindImage, root));
    // TearDown unloads only the fixture's shell, so this local one is unloaded here; the flush in
    // TearDown follows and covers deletions deferred by this call too.
    audited.unloadDocuments();
}

}  // namespace
