// Click two over the real platform library: a click on a group clears it, scores it and refills
// the board from above; the level is won once when every cell is cleared, also when no group is
// left then; a board without groups offers a new deal; the highlight follows the pointer; a bad
// level is refused.
#include "ClickTwoFixture.h"

namespace {

using ClickTwoGame = ClickTwoFixture;

TEST_F(ClickTwoGame, AClickedGroupClearsScoresAndRefillsFromAbove) {
    // One column: the two upper items of type 0 make a group above a type 1 item.
    build({"a", "a", "a"}, {typeDraw(0), typeDraw(0), typeDraw(1), typeDraw(2), typeDraw(3)});
    settle();
    ASSERT_EQ(game->state(), qelClickTwoGame::kInput);
    click(0, 0);
    EXPECT_EQ(game->state(), qelClickTwoGame::kRemoving);
    // Scored at the first cell of the group as the fill met it (the lower one), as a run of three
    // clearing two cells at cascade 1.
    EXPECT_EQ(score.events, (std::vector<std::string>{"addMatchThreeRun 100 164 3 2 1"}));
    while (board->state() != qelClickTwoGameBoard::kFalling) frames(1);
    // The type 1 item fell to the bottom cell; the two new ones start two cells above theirs.
    const qelFallingItem *bottom = tileAt(2, 0)->item();
    EXPECT_EQ(bottom->typeNumber(), 2);
    for (int32_t row : {0, 1}) {
        const qelFallingItem *fresh = tileAt(row, 0)->item();
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->state(), qelFallingItem::kDroppingIn);
        const int32_t above = fresh->target().y - fresh->rect().y;
        EXPECT_TRUE(above == 2 * kCell || above == 2 * kCell - 35) << above;
    }
    settle();
    // The refill goes bottom up.
    EXPECT_EQ(tileAt(1, 0)->item()->typeNumber(), 3);
    EXPECT_EQ(tileAt(0, 0)->item()->typeNumber(), 4);
    EXPECT_EQ(board->items().size(), 3u);
    EXPECT_TRUE(tileAt(0, 0)->isCleared());
    EXPECT_FALSE(tileAt(2, 0)->isCleared());
    EXPECT_EQ(owner.won, 0);
}

TEST_F(ClickTwoGame, TheLastClearedCellWinsOnceWhateverTheRefillDeals) {
    struct Case {
        const char *name;
        std::vector<int32_t> refill;
    };
    const Case cases[] = {
        {"a group is dealt again", {typeDraw(1), typeDraw(1)}},
        // No group is left either: the win comes first, not the no-more-moves dialog.
        {"no group is left", {typeDraw(1), typeDraw(2)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        owner.won = owner.noMoreMoves = 0;
        std::vector<int32_t> draws = {typeDraw(0), typeDraw(0)};
        draws.insert(draws.end(), c.refill.begin(), c.refill.end());
        build({"ab"}, draws);
        settle();
        click(0, 1);
        settle();
        frames(3);
        EXPECT_EQ(owner.won, 1);
        EXPECT_EQ(owner.noMoreMoves, 0);
        // Input after the win reports nothing more.
        click(0, 0);
        frames(60);
        EXPECT_EQ(owner.won, 1);
        EXPECT_EQ(game->state(), qelClickTwoGame::kDone);
        document.removeAllChildren();
        delete game;
    }
}

TEST_F(ClickTwoGame, ABoardWithoutGroupsOffersANewDeal) {
    build({"abc"}, {typeDraw(0), typeDraw(1), typeDraw(0), typeDraw(2), typeDraw(2), typeDraw(2)});
    settle();
    EXPECT_EQ(owner.noMoreMoves, 1);
    click(0, 0);
    EXPECT_EQ(game->state(), qelClickTwoGame::kInput);
    EXPECT_TRUE(score.events.empty());
    game->refillBoard();
    settle();
    EXPECT_EQ(owner.noMoreMoves, 1);
    EXPECT_EQ(board->items().size(), 3u);
    click(0, 2);
    EXPECT_EQ(game->state(), qelClickTwoGame::kRemoving);
}

TEST_F(ClickTwoGame, TheHighlightFollowsThePointer) {
    // Types: 0 0 1 / 2 0 1: an L of type 0, a column of type 1, a lone type 2.
    build({"abc", "def"}, {typeDraw(0), typeDraw(0), typeDraw(1), typeDraw(2), typeDraw(0), typeDraw(1)});
    settle();
    const auto groupLit = [this] { return animates(0, 0) && animates(0, 1) && animates(1, 1); };
    const auto groupDark = [this] { return !animates(0, 0) && !animates(0, 1) && !animates(1, 1); };
    move(1, 0);
    EXPECT_FALSE(animates(1, 0)) << "a lone item";
    move(0, 0);
    EXPECT_TRUE(groupLit());
    move(1, 1);
    EXPECT_TRUE(groupLit()) << "within the group";
    move(0, 2);
    EXPECT_TRUE(groupDark()) << "another group";
    EXPECT_TRUE(animates(0, 2) && animates(1, 2));
    pointer(xuiEventMouseMotion, {900, 700});
    EXPECT_FALSE(animates(0, 2) || animates(1, 2)) << "off the picture";
    EXPECT_EQ(game->hoveredTile(), nullptr);
    // A press on one group while the other is lit leaves nothing animating.
    move(0, 0);
    click(1, 2);
    EXPECT_TRUE(groupDark());
}

TEST_F(ClickTwoGame, ABoardThatCannotBePlayedIsRefused) {
    struct Case {
        const char *name;
        int32_t rows, cols;
    };
    const Case cases[] = {{"no rows", 0, 3}, {"too many columns", 1, 51}, {"a tile outside", 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        build({"ab"}, {typeDraw(0)});
        board->setGrid(c.rows, c.cols);
        game->setLevelBoard(board);
        EXPECT_EQ(game->board(), nullptr);
        game->start(u"level");
        click(0, 0);
        frames(2);
        EXPECT_EQ(owner.won, 0);
        document.removeAllChildren();
        delete game;
    }
}

}  // namespace
