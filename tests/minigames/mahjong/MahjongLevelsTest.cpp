// The demo levels of mahjong, read through the game's element factory as the game reads them:
// each is accepted, can be cleared by the greedy test as authored (the game does not shuffle
// at the start), and is won by a scripted player through the pointer, the win told once.
// Together they use every tile set and differ in size.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "FolderElements.h"
#include "RecordingApplication.h"
#include "osText.h"
#include "qelMahjongDescriptor.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"
#include "qelMahjongRules.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {

// The path is fixed when the tests are built, so the level files come from the source tree
// whatever the working directory. Both tests below list them with levelFiles() and parse each with
// load(); the first puts the tile list straight to the rules, the second moves the board into a
// game and plays it with clicks.
const std::filesystem::path kLevels = std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels";

class MahjongLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    static std::vector<std::filesystem::path> levelFiles() {
        std::vector<std::filesystem::path> files;
        // Directory order is unspecified, so the files are sorted below to keep runs alike; a
        // missing folder throws.
        for (const auto &entry : std::filesystem::directory_iterator(kLevels))
            if (entry.path().extension() == ".msg") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // The extensions have to be added before the parse, as they supply the game's own elements; a
    // null result is caught by the callers' ASSERT_TRUE.
    static std::unique_ptr<xuiDocument> load(const std::filesystem::path &path) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(FolderElements<qelMahjongDescriptor>::make());
        return std::unique_ptr<xuiDocument>(parser.load(osToUtf16(path.string())));
    }
    // The archive is not mounted here: every texture of the level gets an opaque image of the
    // generated art's size.
    static void paintTextures(xuiDocument &level) {
        for (xuiNode *node : xuiNodeSearchTraversal::findAll(&level, kKindTexture)) {
            auto *texture = xuiCast<xuiTexture>(node);
            // The sizes matter to the clicks: a face of 52 x 68 has its middle at (26, 34), where
            // the scripted player points.
            const bool body = texture->id() == u"mj_body";
            const int32_t w = body ? 62 : 52, h = body ? 78 : 68;
            texture->create(w, h);
            xuiDrawContext paint(texture);
            paint.setClipRect({0, 0, w, h});
            paint.clearRect({0, 0, w, h}, 0xff808080u);
        }
    }
    static qelMahjongGameBoard *boardOf(xuiDocument &level) {
        return xuiCast<qelMahjongGameBoard>(qelFindFirstNode(kKindMahjongGameBoard, &level));
    }
};

TEST_F(MahjongLevelsTest, EachLevelIsAcceptedAndClearableAsAuthored) {
    const std::vector<std::filesystem::path> files = levelFiles();
    ASSERT_GE(files.size(), 2u);
    std::set<std::u16string> sets;
    std::set<size_t> sizes;
    for (const auto &file : files) {
        SCOPED_TRACE(file.filename().string());
        std::unique_ptr<xuiDocument> level = load(file);
        ASSERT_TRUE(level);
        qelMahjongGameBoard *board = boardOf(*level);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->problem(), u"");
        board->loadTileSets();
        qelMahjongRules::Tiles tiles;
        for (int i = 0; i < board->childCount(); ++i) {
            auto *tile = xuiCast<qelMahjongGameTilePiece>(board->childAt(i));
            // Matching needs the set pointer, and a tile without one matches nothing; start() is
            // not called here, so the test links each tile to its set itself.
            tile->face.set = board->findTileSet(tile->face.setName);
            tiles.push_back(tile);
            sets.insert(tile->face.setName);
        }
        // Equal sizes fall together in this set, so its count reaches the number of files when all
        // of them differ.
        sizes.insert(tiles.size());
        EXPECT_GE(board->geometry().layers, 2);
        EXPECT_TRUE(qelMahjongRules(board->grid(), board->geometry().layers).canClearAll(tiles));
    }
    EXPECT_EQ(sets.size(), 7u) << "every set appears";
    EXPECT_EQ(sizes.size(), files.size()) << "the levels differ in size";
}

// This player takes pairs in list order, which need not be the order of the greedy test, so
// passing that test does not guarantee this one.
TEST_F(MahjongLevelsTest, AScriptedPlayerClearsEachLevel) {
    for (const auto &file : levelFiles()) {
        SCOPED_TRACE(file.filename().string());
        std::unique_ptr<xuiDocument> level = load(file);
        ASSERT_TRUE(level);
        paintTextures(*level);
        // The board changes owner here: it leaves the level, release() gives it up, and the game
        // takes it as a child. The level has to stay alive for the textures its tiles use; being
        // declared before the screen, it is destroyed after it.
        std::unique_ptr<xuiNode> detached(qelDetachFirstNodeOfKind(level.get(), kKindMahjongGameBoard));
        auto *board = xuiCast<qelMahjongGameBoard>(detached.release());
        xuiDocument screen;
        auto *game = new qelMahjongGame();
        game->setRect(0, 0, 1024, 768, false);
        game->addChild(board);
        screen.addChild(game);
        RecordingApplication owner;
        game->setOwner(&owner);
        game->setLevelBoard(board);
        game->start(u"chalet");
        game->beginPlay();
        const auto frames = [&](int count) {
            for (int n = 0; n < count; ++n) xuiUpdateTraversal(0.05f).apply(&screen);
        };
        frames(12);
        ASSERT_EQ(game->state(), qelMahjongGame::kPlay);
        const auto clickOn = [&](const qelMahjongGameTilePiece *tile) {
            const xuiRect face = tile->faceBox();
            xuiEvent event;
            event.type = xuiEventMouseButtonDown;
            event.button = 1;
            event.x = uint16_t(face.x + 26);
            event.y = uint16_t(face.y + 34);
            return game->handleEvent(event);
        };
        // The player takes the first free pair in list order, as long as one is left.
        for (int turn = 0; turn < 100 && game->state() == qelMahjongGame::kPlay; ++turn) {
            // A copy: it stays unchanged when the frames below drop the pair from the game's list.
            const std::vector<qelMahjongGameTilePiece *> tiles = game->tiles();
            qelMahjongGameTilePiece *first = nullptr, *second = nullptr;
            for (size_t a = 0; a < tiles.size() && !second; ++a)
                for (size_t b = a + 1; b < tiles.size() && !second; ++b)
                    if (tiles[a]->free && tiles[b]->free && qelMahjongTile::matches(tiles[a], tiles[b])) {
                        first = tiles[a];
                        second = tiles[b];
                    }
            // kPlay promises that a move exists, so finding none here means that the state is
            // wrong.
            ASSERT_TRUE(second) << "a free pair is left at turn " << turn;
            EXPECT_TRUE(clickOn(first));
            EXPECT_TRUE(clickOn(second));
            EXPECT_EQ(second->state, qelMahjongTile::kFadingOut) << "turn " << turn;
            // Six frames are 0.3 s: the 0.25 s fade ends and the free flags are known again before
            // the next search.
            frames(6);
            if (game->state() == qelMahjongGame::kNoMoreMoves) {
                game->shuffle();
                frames(1);
            }
        }
        // Half a second more gives the win time to be told, and would show a second telling.
        frames(10);
        EXPECT_TRUE(game->tiles().empty());
        EXPECT_EQ(owner.count("bonusGameLevelWon"), 1);
    }
}

}  // namespace
