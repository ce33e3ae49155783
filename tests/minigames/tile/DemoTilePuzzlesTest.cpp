// The tile puzzles as the game's archive holds them: each screen of the main document takes a
// demo level's board in place of its placeholder, cuts the location's painted picture into
// tiles that differ from each other, and deals them; the end of each turns the device panel's
// buttons off.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "PackedArchiveTest.h"
#include "RecordingScore.h"
#include "qelShell.h"
#include "qelTileGame.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"
#include "qelTileRotGame.h"
#include "qelTileRotGameObject.h"
#include "qelTileRotGameObjects.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelTileSwapAndRotateGameObject.h"
#include "qelTileSwapAndRotateGameObjects.h"
#include "qelXMLExtension.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoTilePuzzlesTest = PackedArchiveTest;

std::unique_ptr<xuiDocument> load(const char16_t *file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(qelXMLExtension::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

// The colour at the middle of a tile's own texture.
uint32_t middleOf(const xuiTexture *texture) {
    zebImage *image = texture ? texture->image() : nullptr;
    if (!image || !image->pixels) return 0;
    zebLockTexture(image);
    uint32_t pixel;
    std::memcpy(&pixel, static_cast<const uint8_t *>(image->pixels) + image->h / 2 * image->pitch + image->w / 2 * 4,
                4);
    zebUnlockTexture(image);
    return pixel;
}

// The level's board in place of the screen's placeholder, as the application puts it.
template <class Board>
Board *putLevel(xuiDocument &main, xuiDocument &level) {
    auto *board = xuiCast<Board>(qelDetachFirstNodeOfKind(&level, Board::kKind));
    xuiNode *placeholder = qelFindFirstNode(Board::kKind, &main);
    qelReplaceNode(placeholder, board);
    delete placeholder;
    return board;
}

template <class Game, class Board, class Tile>
void expectDealtFromThePicture(const char16_t *levelFile, int32_t tiles) {
    const std::unique_ptr<xuiDocument> main = load(u"envs.kqe");
    const std::unique_ptr<xuiDocument> level = load(levelFile);
    ASSERT_TRUE(main && level);
    auto *game = xuiNodeSearchTraversal::findFirst<Game>(main.get());
    ASSERT_TRUE(game);
    Board *board = putLevel<Board>(*main, *level);
    ASSERT_TRUE(board);
    game->setLevelBoard(board);
    ASSERT_EQ(game->board(), board) << "accepted";
    // The device panel's score keeper, which the rotation puzzle needs to start.
    RecordingScore score;
    game->setScoreKeeper(&score);
    xuiRandomSeed(5);
    game->start(u"chalet");
    ASSERT_TRUE(game->picture().picture());
    ASSERT_TRUE(game->picture().picture()->texture() && game->picture().picture()->texture()->image());
    ASSERT_EQ(game->rules().count(), tiles);
    std::set<uint32_t> colours;
    for (const auto *tile : xuiNodeSearchTraversal::findAll(board, Tile::kKind))
        colours.insert(middleOf(static_cast<const Tile *>(tile)->texture()));
    EXPECT_GE(int32_t(colours.size()), tiles * 3 / 4) << "the painted picture's tiles tell apart";
    game->reset();
}

TEST_F(DemoTilePuzzlesTest, EachScreenCutsTheLocationsPictureForItsLevels) {
    expectDealtFromThePicture<qelTileGame, qelTileGameObjects, qelTileGameObject>(u"levels/tileswap2.tgl", 12);
    expectDealtFromThePicture<qelTileRotGame, qelTileRotGameObjects, qelTileRotGameObject>(u"levels/tilerot1.trg", 12);
    expectDealtFromThePicture<qelTileSwapAndRotateGame, qelTileSwapAndRotateGameObjects,
                              qelTileSwapAndRotateGameObject>(u"levels/tileswaprot2.tsr", 12);
}

// The puzzle's end, won or skipped, takes the device panel's buttons out of play until the
// game is told and the application goes on.
template <class Game>
void expectPanelOffAtTheEnd(qelShell &app) {
    app.setupMainDocument(u"envs.kqe");
    ASSERT_NE(app.devicePanel(), nullptr);
    auto *game = xuiNodeSearchTraversal::findFirst<Game>(app.mainDocumentRoot());
    ASSERT_TRUE(game);
    const char16_t *ids[] = {u"hintbutton", u"pdamenubutton", u"pdamapbutton"};
    for (const char16_t *id : ids) {
        auto *button = xuiNodeSearchTraversal::findById<xuiButton>(app.mainDocumentRoot(), id);
        ASSERT_TRUE(button);
        button->setState(xuiButton::kNormal);
    }
    game->complete();
    for (const char16_t *id : ids)
        EXPECT_EQ(xuiNodeSearchTraversal::findById<xuiButton>(app.mainDocumentRoot(), id)->state(),
                  xuiButton::kDisabled);
    app.unloadDocuments();
    xuiDeleteDeferred();
}

TEST_F(DemoTilePuzzlesTest, TheEndOfEachPuzzleTurnsThePanelsButtonsOff) {
    qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    qelShell app;
    expectPanelOffAtTheEnd<qelTileGame>(app);
    expectPanelOffAtTheEnd<qelTileRotGame>(app);
    expectPanelOffAtTheEnd<qelTileSwapAndRotateGame>(app);
}

}  // namespace
