// Mahjong as the game's archive holds it: the main document's screen takes each demo level's
// board in place of its placeholder, shows the location's picture, draws the tiles with their
// generated art (the top tile's face where it stands, the backdrop once the board is cleared),
// and a player who clicks the painted faces clears the board, the win told once.
#include <gtest/gtest.h>

#include <memory>

#include "DemoLevelScreen.h"
#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "RecordingApplication.h"
#include "qelMahjongDescriptor.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongNumbers.h"
#include "xuiImage.h"

namespace {

class DemoMahjongTest : public PackedArchiveTest {
protected:
    static void SetUpTestSuite() {
        PackedArchiveTest::SetUpTestSuite();
        zebStart();
    }
};

// Red, green and blue of a drawn pixel.
struct Colour {
    int r, g, b;
};
Colour colourAt(xuiTexture &screen, int32_t x, int32_t y) {
    const uint32_t pixel = targetPixel(screen, x, y);
    return {int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
}
bool ivory(Colour c) { return c.r > 200 && c.g > 190 && c.b > 150; }

TEST_F(DemoMahjongTest, EachLevelIsDrawnAndClearedOnTheScreen) {
    for (const char16_t *file : {u"levels/mahjong1.msg", u"levels/mahjong2.msg"}) {
        SCOPED_TRACE(osToUtf8(file));
        const DemoLevelScreen<qelMahjongGame, qelMahjongDescriptor> screen(file, kKindMahjongGameBoard);
        qelMahjongGame *game = screen.game();
        ASSERT_TRUE(game);
        auto *board = xuiCast<qelMahjongGameBoard>(screen.board());
        RecordingApplication owner;
        game->setOwner(&owner);
        game->setLevelBoard(board);
        ASSERT_EQ(game->board(), board) << "accepted";
        game->start(u"chalet");
        ASSERT_TRUE(game->picture().picture());
        game->beginPlay();
        const auto frames = [&](int count) { screen.frames(count, 0.05f); };
        frames(12);
        ASSERT_EQ(game->state(), qelMahjongGame::kPlay);

        // The last tile drawn is on top: the middle of its face shows its ivory.
        const qelMahjongGameTilePiece *top = game->tiles().back();
        const xuiRect face = top->faceBox();
        const int32_t x = face.x + 6, y = face.y + 6;
        std::unique_ptr<xuiTexture> before = drawScreen(screen.main());
        EXPECT_TRUE(ivory(colourAt(*before, x, y)));

        for (int turn = 0; turn < 100 && game->state() == qelMahjongGame::kPlay; ++turn) {
            qelMahjongGameTilePiece *pair[2] = {};
            const std::vector<qelMahjongGameTilePiece *> &tiles = game->tiles();
            for (size_t a = 0; a < tiles.size() && !pair[1]; ++a)
                for (size_t b = a + 1; b < tiles.size() && !pair[1]; ++b)
                    if (tiles[a]->free && tiles[b]->free && qelMahjongTile::matches(tiles[a], tiles[b])) {
                        pair[0] = tiles[a];
                        pair[1] = tiles[b];
                    }
            ASSERT_TRUE(pair[1]) << "turn " << turn;
            for (qelMahjongGameTilePiece *tile : pair) {
                const xuiRect box = tile->faceBox();
                xuiEvent event;
                event.type = xuiEventMouseButtonDown;
                event.button = 1;
                event.x = uint16_t(box.x + 26);
                event.y = uint16_t(box.y + 34);
                EXPECT_TRUE(game->handleEvent(event)) << "turn " << turn;
            }
            frames(6);
            if (game->state() == qelMahjongGame::kNoMoreMoves) {
                game->shuffle();
                frames(1);
            }
        }
        frames(10);
        EXPECT_EQ(owner.count("bonusGameLevelWon"), 1);
        std::unique_ptr<xuiTexture> after = drawScreen(screen.main());
        EXPECT_FALSE(ivory(colourAt(*after, x, y))) << "the tile is gone";
        game->levelUnloading();
        game->setLevelBoard(nullptr);
    }
}

}  // namespace
