#include "ArchiveFixture.h"
#include "RecordingPlatform.h"
#include "qelKind.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelTileNumbers.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiLabel.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// An application whose main document has a game for the tile mode: the game classes do not make
// their boards yet, so the test's board is an image.
class LevelApplication : public qelShell {
public:
    void bindTileGame(xuiNode *game, xuiNode *placeholder) {
        levelRecord(kModeTileGame).game = game;
        levelRecord(kModeTileGame).placeholder = placeholder;
    }
    void loadTileLevel(const std::u16string &path, int32_t kind = kKindImage,
                       qelLevelStrings strings = qelLevelStrings::kNone) {
        const qelLevelBoard board{kModeTileGame, kScreenTileGame, kind, nullptr, strings};
        loadLevelInto(levelRecord(kModeTileGame), board, path);
    }
};

class QelLevelDocument : public ::testing::Test {
protected:
    void SetUp() override {
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
        app.setupMainDocument(u"main.xui");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        stage = xuiCast<xuiContainer>(qelFindNode(u"stage", kKindContainer, app.mainDocumentRoot()));
        ASSERT_NE(stage, nullptr);
        placeholder = stage->childAt(0);
        app.bindTileGame(app.mainDocumentRoot(), placeholder);
    }
    void TearDown() override {
        app.unloadDocuments();
        xuiDeleteDeferred();
    }

    ArchiveFixture archive{{
        {u"main.xui", "<xui><container id=\"stage\"><image id=\"placeholder\"/></container></xui>"},
        {u"one.tgl", "<xui><container><image id=\"one\"/></container></xui>"},
        {u"two.tgl", "<xui><image id=\"two\"/></xui>"},
        {u"noboard.tgl", "<xui><container/></xui>"},
        {u"words.wsg", "<xui><label id=\"words\" caption=\"@greet\"/></xui>"},
        {u"strings.xml",
         "<xui><section name=\"main\"><text id=\"greet\">Main</text></section>"
         "<section name=\"wordsearch\"><text id=\"greet\">Words</text></section></xui>"},
    }};
    RecordingPlatform platform;
    LevelApplication app;
    xuiContainer *stage = nullptr;
    xuiNode *placeholder = nullptr;
};

// Two levels in a row leave exactly the second level's board where the placeholder stood; the
// unload puts the placeholder back.
TEST_F(QelLevelDocument, TheLevelBoardStandsInThePlaceholdersPlace) {
    app.loadTileLevel(u"one.tgl");
    xuiDeleteDeferred();
    ASSERT_NE(app.levelBoard(kModeTileGame), nullptr);
    EXPECT_EQ(app.levelBoard(kModeTileGame)->id(), u"one");
    ASSERT_EQ(stage->childCount(), 1);
    EXPECT_EQ(stage->childAt(0), app.levelBoard(kModeTileGame));
    EXPECT_EQ(placeholder->parent(), nullptr);
    EXPECT_EQ(qelFindFirstNode(kKindImage, app.levelDocument(kModeTileGame)), nullptr);

    app.loadTileLevel(u"two.tgl");
    xuiDeleteDeferred();
    ASSERT_EQ(stage->childCount(), 1);
    EXPECT_EQ(stage->childAt(0)->id(), u"two");

    app.unloadLevelDocument(kModeTileGame);
    xuiDeleteDeferred();
    EXPECT_EQ(app.levelBoard(kModeTileGame), nullptr);
    EXPECT_EQ(app.levelDocument(kModeTileGame), nullptr);
    ASSERT_EQ(stage->childCount(), 1);
    EXPECT_EQ(stage->childAt(0), placeholder);
}

// A missing file, one without a board and an empty path are no error: the placeholder stays.
TEST_F(QelLevelDocument, MissingFileOrBoardKeepsThePlaceholder) {
    struct Case {
        const char16_t *path;
        bool document;
    };
    for (const Case c : {Case{u"nosuchlevel.tgl", false}, Case{u"noboard.tgl", true}, Case{u"", false}}) {
        app.loadTileLevel(c.path);
        xuiDeleteDeferred();
        EXPECT_EQ(app.levelDocument(kModeTileGame) != nullptr, c.document) << std::u16string(c.path).size();
        EXPECT_EQ(app.levelBoard(kModeTileGame), nullptr);
        ASSERT_EQ(stage->childCount(), 1);
        EXPECT_EQ(stage->childAt(0), placeholder);
    }
}

// Without the game node the loader does nothing; the main document's unload with a level in place
// deletes the level and the placeholder with the main document.
TEST_F(QelLevelDocument, NoGameNoLoadAndUnloadingTheMainDocumentTakesTheLevel) {
    app.loadTileLevel(u"one.tgl");
    app.unloadMainDocument();
    xuiDeleteDeferred();
    EXPECT_EQ(app.levelBoard(kModeTileGame), nullptr);
    app.loadTileLevel(u"one.tgl");
    EXPECT_EQ(app.levelDocument(kModeTileGame), nullptr);
    app.loadLevelDocument(kModeTileGame, u"one.tgl");
    EXPECT_EQ(app.levelDocument(kModeTileGame), nullptr);
}

// A word-search level's "@" references resolve in the section "wordsearch"; a level without a
// string table keeps them as written.
TEST_F(QelLevelDocument, WordSearchLevelsResolveInTheirOwnSection) {
    app.loadTileLevel(u"words.wsg", kKindLabel, qelLevelStrings::kWordSearch);
    ASSERT_NE(xuiCast<xuiLabel>(app.levelBoard(kModeTileGame)), nullptr);
    EXPECT_EQ(xuiCast<xuiLabel>(app.levelBoard(kModeTileGame))->caption(), u"Words");
    app.loadTileLevel(u"words.wsg", kKindLabel, qelLevelStrings::kNone);
    xuiDeleteDeferred();
    ASSERT_NE(xuiCast<xuiLabel>(app.levelBoard(kModeTileGame)), nullptr);
    EXPECT_EQ(xuiCast<xuiLabel>(app.levelBoard(kModeTileGame))->caption(), u"@greet");
}

}  // namespace
