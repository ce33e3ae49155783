// The tile puzzles as the game's archive holds them: each screen of the main document takes a
// demo level's board in place of its placeholder, cuts the location's painted picture into
// tiles that differ from each other, and deals them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "FolderElements.h"
#include "PackedArchiveTest.h"
#include "RecordingScore.h"
#include "qelTileDescriptor.h"
#include "qelTileGame.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"
#include "qelTileRotGame.h"
#include "qelTileRotGameObject.h"
#include "qelTileRotGameObjects.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelTileSwapAndRotateGameObject.h"
#include "qelTileSwapAndRotateGameObjects.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

using DemoTilePuzzlesTest = PackedArchiveTest;

std::unique_ptr<xuiDocument> load(const char16_t *file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<qelTileDescriptor>::make());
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

}  // namespace
