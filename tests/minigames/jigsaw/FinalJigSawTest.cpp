// The final jigsaw over the real platform library: pieces with their own looks dealt around the
// kept-clear rectangle and stacked in document order after every placement, a misplaced piece
// left exactly where it was dropped, the final puzzle told once about 4 s after the last piece,
// a start after a loss that keeps the placed pieces, and a restart that takes input again until
// every piece is placed anew.
#include <gtest/gtest.h>

#include "JigSawFixture.h"
#include "ScriptedRandom.h"
#include "qelFinalJigSawGame.h"
#include "qelFinalJigSawGamePiece.h"
#include "qelJigSawRules.h"

namespace {

class FinalJigSawTest : public JigSawFixture {
protected:
    static constexpr int32_t kFinalPieces = 4;
    static constexpr int32_t kFinalSide = 100;

    void SetUp() override {
        paint(upTexture, kFinalSide, kFinalSide,
              [](int32_t x, int32_t y) { return x < 10 && y < 10 ? 0u : 0xff3060c0u; });
        paint(downTexture, kFinalSide, kFinalSide, [](int32_t, int32_t) { return 0xff60c030u; });
        highlightTexture.create(kFinalSide, kFinalSide);
        game = final = new qelFinalJigSawGame();
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        puzzle = new qelJigSawGamePuzzle();
        puzzle->setId(u"finaljswgamepuzzle");
        game->addChild(puzzle);
        addImage(puzzle, u"puzzleback", &downTexture);
        addImage(puzzle, u"fin_completed", &downTexture)->setFlag(xuiNode::kNodeFlagRender, false);
        addImage(&screen, u"transistion", &downTexture)->setFlag(xuiNode::kNodeFlagRender, false);
        completed = addContainer(puzzle, u"completed");
        pieces = addContainer(puzzle, u"pieces");
        imageInfos = addContainer(&levelRoot, u"imageinfos");
        for (int32_t i = 0; i < kFinalPieces; ++i) {
            auto *info = new qelJigSawImageInfo();
            info->setId(u"f" + std::u16string(1, char16_t(u'0' + i)));
            info->setRect(300 + i % 2 * kFinalSide, 250 + i / 2 * kFinalSide, 0, 0, false);
            imageInfos->addChild(info);
            auto *p = new qelFinalJigSawGamePiece();
            p->setId(u"p" + std::u16string(1, char16_t(u'0' + i)));
            p->setImageInfoName(info->id());
            p->setTexture(&upTexture);
            p->setLooks(&downTexture, &highlightTexture, nullptr);
            pieces->addChild(p);
        }
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->setPlayArea({0, 40, 1024, 728});
        game->setDealArea({20, 60, 980, 600});
        game->setLevelBoard(puzzle);
    }
    bool startFinal() { return final->start(&levelRoot, {}, nullptr); }
    std::vector<int32_t> stacking() const {
        std::vector<int32_t> order;
        for (xuiControl *child : pieces->children())
            order.push_back(xuiCast<qelFinalJigSawGamePiece>(child)->documentOrder());
        return order;
    }
    static bool ascending(const std::vector<int32_t> &order) { return std::is_sorted(order.begin(), order.end()); }

    xuiTexture upTexture, downTexture, highlightTexture;
    qelFinalJigSawGame *final = nullptr;
};

TEST_F(FinalJigSawTest, PiecesAreDealtAroundTheKeptRectangleAndStayInDocumentOrder) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        game->setRandom(random);
        ASSERT_TRUE(startFinal());
        EXPECT_EQ(game->state(), qelJigSawGame::kPlaying) << "no doors to wait for";
        EXPECT_TRUE(ascending(stacking()));
        for (int32_t i = 0; i < kFinalPieces; ++i) {
            const qelJigSawGamePiece *p = piece(i);
            EXPECT_FALSE(qelJigSawRules::overlaps({p->rect().x, p->rect().y}, {kFinalSide, kFinalSide},
                                                  qelFinalJigSawGame::kKeptClear));
        }
    }
}

TEST_F(FinalJigSawTest, AMisplacedPieceStaysWhereItIsDroppedAndTheStackingComesBack) {
    ASSERT_TRUE(startFinal());
    qelJigSawGamePiece *p = piece(0);
    ASSERT_TRUE(game->handleEvent(press(paintOf(p))));
    const xuiPoint onPicture{350, 300};
    ASSERT_TRUE(game->handleEvent(motion(onPicture)));
    ASSERT_TRUE(game->handleEvent(press(onPicture)));
    frames(10);
    EXPECT_EQ(p->rect().x, onPicture.x - kFinalSide / 2);
    EXPECT_EQ(p->rect().y, onPicture.y - kFinalSide / 2);
    EXPECT_EQ(p->state(), qelJigSawGamePiece::kIdle);
    placePiece(topmost());
    EXPECT_TRUE(ascending(stacking()));
    EXPECT_FALSE(game->handleEvent(motion({1030, 300}))) << "the drag keeps inside the play area";
}

// Held, a final piece pulses its highlight rather than moving: a turn begun then still starts its
// first frame's copies (the piece's, its highlight's and its shadow's) from the event.
TEST_F(FinalJigSawTest, EachFrameOfATurnOfAHeldPieceAsksForTheCopiesStartedBeforeIt) {
    for (int32_t i = 0; i < kFinalPieces; ++i)
        xuiCast<qelFinalJigSawGamePiece>(piece(i))->setLooks(&downTexture, &highlightTexture, &upTexture);
    ASSERT_TRUE(startFinal());
    const xuiPoint at = paintOf(topmost());
    ASSERT_TRUE(game->handleEvent(press(at)));
    frames(1, kFrame);
    expectFramesTakeTheCopiesStartedAhead(
        [&] { ASSERT_TRUE(game->handleEvent(press(at, qelJigSawGame::kTurnButton))); });
}

TEST_F(FinalJigSawTest, TheFinalPuzzleIsToldOnceAboutFourSecondsAfterTheLastPiece) {
    ASSERT_TRUE(startFinal());
    placeAll();
    EXPECT_FALSE(game->hasFlags(xuiNode::kNodeFlagEvents)) << "no more input";
    float seconds = 0.0f;
    while (owner.finalPuzzles == 0 && seconds < 8.0f) {
        frames(1, 0.01f);
        seconds += 0.01f;
    }
    EXPECT_EQ(owner.finalPuzzles, 1);
    EXPECT_NEAR(seconds, 4.0f, 0.1f);
    EXPECT_TRUE(qelFindNode(u"fin_completed", kKindImage, puzzle)->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_TRUE(qelFindNode(u"transistion", kKindImage, &screen)->hasFlags(xuiNode::kNodeFlagRender));
    frames(500);
    EXPECT_EQ(owner.finalPuzzles, 1);
}

// Lost in the final jigsaw (the clock ran out with a piece in hand), it starts again with the
// placed pieces kept at home and the held one dealt with the other loose pieces.
TEST_F(FinalJigSawTest, StartedAgainAfterALossItKeepsThePlacedPiecesAndDealsTheHeldOne) {
    ASSERT_TRUE(startFinal());
    placePiece(topmost());
    placePiece(topmost());
    qelJigSawGamePiece *inHand = topmost();
    ASSERT_TRUE(game->handleEvent(press(paintOf(inHand))));
    ASSERT_EQ(game->heldPiece(), inHand);
    ASSERT_TRUE(startFinal());
    EXPECT_EQ(game->heldPiece(), nullptr);
    EXPECT_EQ(inHand->parent(), pieces);
    EXPECT_EQ(inHand->state(), qelJigSawGamePiece::kIdle);
    EXPECT_EQ(pieces->childCount(), kFinalPieces - 2);
    for (xuiControl *child : completed->children()) {
        const auto *placed = xuiCast<qelFinalJigSawGamePiece>(child);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->state(), qelJigSawGamePiece::kPlaced);
        EXPECT_EQ(placed->rect().x, placed->home().x);
        EXPECT_EQ(placed->rect().y, placed->home().y);
    }
    EXPECT_EQ(completed->childCount(), 2);
    EXPECT_TRUE(ascending(stacking()));
    placeAll();
    frames(500);
    EXPECT_EQ(owner.finalPuzzles, 1);
}

TEST_F(FinalJigSawTest, ARestartedFinalJigSawTakesInputAgainAndIsPlayedToTheEnd) {
    ASSERT_TRUE(startFinal());
    placeAll();
    frames(500);
    ASSERT_EQ(owner.finalPuzzles, 1);
    game->restart();
    EXPECT_EQ(pieces->childCount(), kFinalPieces);
    ASSERT_TRUE(startFinal());
    EXPECT_TRUE(game->hasFlags(xuiNode::kNodeFlagEvents));
    placeAll();
    frames(500);
    EXPECT_EQ(owner.finalPuzzles, 2);
}

}  // namespace
