// Match one over the real platform library, driven by its start as no level leads to it: the
// board dealt and the targets filled, a scripted player that clicks the tile of a target's item
// until every tile is unlocked (the win told once, after the tile animations have stopped),
// a wrong click that shows the no-match picture and costs points, the tiles' hot spots, and a
// board that cannot be played refused.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PaintedTexture.h"
#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "ScriptedRandom.h"
#include "qelApplication.h"
#include "qelMatchOneGame.h"
#include "qelMatchOneGameBoard.h"
#include "qelMatchOneGameItem.h"
#include "qelMatchOneGameTile.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

// The container is already attached to parent when it is returned, so callers use the pointer only
// to fill it.
xuiContainer *addContainer(xuiContainer *parent, const char16_t *id) {
    auto *container = new xuiContainer();
    container->setId(id);
    container->setRect(0, 0, 1024, 768, false);
    parent->addChild(container);
    return container;
}

// Builds a fresh game tree in code for each test: a screen holds the game, the game holds the
// pictures and the board, and the board holds the tiles and items. The game, board, targets and
// items pointers refer to nodes inside document, so tests can change the setup before they call
// start.
class MatchOneGameTest : public ::testing::Test {
protected:
    // Counts the ordinary items only. The wildcard sits at index kItems, which is why the item
    // loops run to i <= kItems and the texture array has one more element.
    static constexpr int32_t kItems = 20;

    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    void SetUp() override {
        paint(themeTexture, 800, 600, 0xff806040);
        paint(tileNormal, 60, 60, 0xff404040);
        paint(tileUnlocked, 60, 60, 0xffc0c0c0);
        paint(animationTexture, 40, 20, 0xffffff00);
        // Each item gets its own shade: i * 12 reaches 240 at most, so it stays within the lowest
        // colour byte.
        for (int32_t i = 0; i <= kItems; ++i) paint(itemTextures[i], 50, 50, 0xff000000u | uint32_t(i * 12));
        auto *screen = new xuiContainer();
        screen->setRect(0, 0, 1024, 768, false);
        document.addChild(screen);
        game = new qelMatchOneGame();
        game->setRect(0, 0, 1024, 768, false);
        screen->addChild(game);
        xuiContainer *pictures = addContainer(game, u"matchonepictures");
        auto *theme = new xuiImage();
        theme->setId(u"minigame_harbour");
        theme->setTexture(&themeTexture);
        theme->setRect(0, 0, 800, 600, false);
        pictures->addChild(theme);
        auto *animation = new xuiImage();
        animation->setId(u"tileanim");
        animation->setTexture(&animationTexture);
        animation->setFrameSize(20, 20);
        animation->setFrameTime(0.05f);
        animation->setPlayType(xuiImage::kPlaySingleShot);
        animation->setFlags(xuiNode::kNodeFlagTraverse);
        pictures->addChild(animation);
        targets = addContainer(pictures, u"matchtiles");
        for (int k = 0; k < 3; ++k) {
            auto *target = new qelMatchOneGameTile();
            target->setRect(700, 100 + 70 * k, 60, 60, false);
            targets->addChild(target);
        }
        board = new qelMatchOneGameBoard();
        board->setRect(0, 0, 1024, 768, false);
        board->normal = &tileNormal;
        board->unlocked = &tileUnlocked;
        // A test that must not meet wildcard targets sets this to zero before start.
        board->wildcardChance = 0.2f;
        game->addChild(board);
        xuiContainer *tiles = addContainer(board, u"tiles");
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                auto *tile = new qelMatchOneGameTile();
                // Four rows of four touching tiles, starting at y 100; row 1, column 2 lies at
                // (120, 160).
                tile->setRect(60 * c, 100 + 60 * r, 60, 60, false);
                tiles->addChild(tile);
            }
        items = addContainer(board, u"items");
        for (int32_t i = 0; i <= kItems; ++i) {
            auto *item = new qelMatchOneGameItem();
            // Ids run from itema to itemt for indexes 0 to 19, and index 20 becomes star. They
            // have to differ, since clicks are matched to targets by id.
            item->setId(i == kItems ? u"star" : u"item" + std::u16string(1, char16_t(u'a' + i)));
            item->setTexture(&itemTextures[i]);
            item->setFrameSize(50, 50);
            item->setGroup(i < 10 ? 1 : 2);
            item->setWildcard(i == kItems);
            item->setFlags(xuiNode::kNodeFlagTraverse);
            items->addChild(item);
        }
        auto *noMatch = new xuiImage();
        noMatch->setId(u"image_matchone_nomatch");
        noMatch->setTexture(&animationTexture);
        noMatch->setFrameSize(40, 20);
        board->addChild(noMatch);
        auto *overlay = new xuiFrame();
        overlay->setId(u"background_overlay");
        board->addChild(overlay);
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        // The seeded source is set before any test calls start, so the draws repeat from run to
        // run.
        game->setRandom(random);
    }

    // Each frame is 0.05 s of game time, so frames(20) advances one second.
    void frames(int count) {
        for (int n = 0; n < count; ++n) xuiUpdateTraversal(0.05f).apply(&document);
    }
    void press(int32_t x, int32_t y) {
        xuiEvent event;
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        event.x = uint16_t(x);
        event.y = uint16_t(y);
        // The game is expected to return false for every press, whether the click matches a target
        // or not.
        EXPECT_FALSE(game->handleEvent(event));
    }
    // Keeps the order of the children, so index 0 is the top left tile and index 4 begins the
    // second row.
    std::vector<qelMatchOneGameTile *> boardTiles() const {
        std::vector<qelMatchOneGameTile *> list;
        for (xuiControl *child : game->tiles()->children()) list.push_back(xuiCast<qelMatchOneGameTile>(child));
        return list;
    }
    // A board tile whose item a target asks for (any tile for a wildcard), a locked one when
    // there is one; null when none.
    qelMatchOneGameTile *tileForATarget() const {
        qelMatchOneGameTile *found = nullptr;
        for (xuiControl *child : targets->children()) {
            auto *target = xuiCast<qelMatchOneGameTile>(child);
            if (!target || !target->item()) continue;
            for (qelMatchOneGameTile *tile : boardTiles()) {
                if (!tile->item() || (!target->item()->wildcard() && tile->item()->id() != target->item()->id()))
                    continue;
                // A locked match ends the search at once. An unlocked one is only remembered, and
                // is returned after every target has been tried without finding a locked match.
                if (!tile->unlocked()) return tile;
                found = tile;
            }
        }
        return found;
    }

    xuiDocument document;
    xuiTexture themeTexture, tileNormal, tileUnlocked, animationTexture;
    xuiTexture itemTextures[kItems + 1];
    qelMatchOneGame *game = nullptr;
    qelMatchOneGameBoard *board = nullptr;
    xuiContainer *targets = nullptr;
    xuiContainer *items = nullptr;
    RecordingScore score;
    RecordingApplication owner;
    SeededRandom random{41};
};

TEST_F(MatchOneGameTest, APlayerClickingTheTargetsItemsUnlocksEveryTileAndWinsOnce) {
    game->start(u"harbour");
    EXPECT_EQ(game->state(), qelMatchOneGame::kFadingIn);
    // This tile was laid out at x 0, so right after start its position is the shift alone.
    EXPECT_EQ(boardTiles()[0]->rect().x, qelMatchOneGame::kTileShift);
    frames(20);
    ASSERT_EQ(game->state(), qelMatchOneGame::kPlaying);
    int clicks = 0;
    for (int frame = 0; frame < 5000 && owner.count("miniGameCompleted") == 0; ++frame) {
        // Frames in other states pass without a press, so clicks counts only presses made while
        // the game was playing.
        if (game->state() == qelMatchOneGame::kPlaying) {
            // Locked tiles first: a click on an unlocked one only gives its target another item.
            qelMatchOneGameTile *tile = tileForATarget();
            ASSERT_TRUE(tile) << "some target names an item on the board";
            press(tile->rect().x + 30, tile->rect().y + 30);
            ++clicks;
        }
        frames(1);
    }
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    EXPECT_EQ(game->unlockedCount(), 16);
    // Every press was aimed at a target's item, so each must score exactly one match, including
    // presses on tiles that were already unlocked.
    EXPECT_EQ(score.count("addMatchOneMatchItem"), clicks);
    EXPECT_EQ(score.count("subtractMatchOneNoMatch"), 0);
    // Five more seconds of game time would expose a win that is reported again.
    frames(100);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    game->reset();
    // Only the three target tiles made in SetUp may remain under the container after reset.
    EXPECT_EQ(targets->childCount(), 3) << "the target pictures are gone";
}

TEST_F(MatchOneGameTest, AWrongClickShowsTheNoMatchPictureAndCostsPoints) {
    // A wildcard target would accept any tile and leave no wrong one to click.
    board->wildcardChance = 0.0f;
    game->start(u"harbour");
    frames(20);
    // A tile whose item no target shows.
    for (qelMatchOneGameTile *tile : boardTiles()) {
        // A non-null result means some target wants this item, so the tile would be a correct
        // click. The first tile without a target is pressed, and the return below then skips the
        // failure after the loop.
        if (game->targetFor(tile->item())) continue;
        press(tile->rect().x + 30, tile->rect().y + 30);
        EXPECT_EQ(game->state(), qelMatchOneGame::kNoMatch);
        EXPECT_EQ(score.count("subtractMatchOneNoMatch"), 1);
        // Fifteen frames are 0.75 s, by which time the no-match state must have given way to play
        // again.
        frames(15);
        EXPECT_EQ(game->state(), qelMatchOneGame::kPlaying);
        return;
    }
    FAIL() << "every tile's item was a target";
}

// Uses a tile outside the tree, as hit needs only its rectangle. The cases pin both edges on each
// axis: for a tile at (100, 200), x from 104 to 155 and y from 205 to 256 count, both ends
// included. That is a 52 by 52 area inside the 60 by 60 tile, starting 4 pixels in from the left
// and 5 from the top.
TEST_F(MatchOneGameTest, OnlyTheTilesHotSpotTakesAClick) {
    qelMatchOneGameTile tile;
    tile.setRect(100, 200, 60, 60, false);
    struct Case {
        int32_t x, y;
        bool hit;
    };
    const Case cases[] = {{103, 230, false}, {104, 230, true}, {155, 230, true}, {156, 230, false},
                          {130, 204, false}, {130, 205, true}, {130, 256, true}, {130, 257, false}};
    for (const Case &c : cases) EXPECT_EQ(tile.hit(c.x, c.y), c.hit) << c.x << "," << c.y;
}

// Cuts the 21 items to 10, fewer than the 16 tiles to fill. Removal goes from the end, so the
// wildcard goes first and the ten items of group 1 remain. The refusal shows as a state that is
// still kIdle after start.
TEST_F(MatchOneGameTest, ABoardWithTooFewItemsIsRefused) {
    while (items->childCount() > 10) delete items->removeChildAt(items->childCount() - 1);
    game->start(u"harbour");
    EXPECT_EQ(game->state(), qelMatchOneGame::kIdle);
}

}  // namespace
