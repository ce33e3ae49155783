// Match two's board over the real platform library: cards turned over by the pointer, pairs
// compared after the pause or at once on a further click, matches scored where the click was,
// misses turned back (also when a card is still turning up), labels filled from their formats,
// the win told once after the end pause, a skip that drops a pending compare, and what a card
// shows face down and face up.
#include <gtest/gtest.h>

#include <memory>

#include "PaintedTexture.h"
#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "qelMatchTwoGameBoard.h"
#include "qelMatchTwoGameTile.h"
#include "qelRandomSource.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEvent.h"
#include "xuiLabel.h"
#include "xuiRandom.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

constexpr int32_t kSide = 100;

// Reads one 32-bit pixel of a drawn image, so that a test can compare what a card really shows.
uint32_t pixelAt(zebImage *image, int x, int y) {
    zebSetRenderTarget(zebSetRenderTarget(image));
    // The pitch counts bytes and a pixel takes four, so it is divided by 4 before the row is
    // added: with a pitch of 1600, pixel (2, 1) is at index 402.
    return static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x];
}

void paint(xuiTexture &texture, uint32_t colour) { paint(texture, kSide, kSide, colour); }

class MatchTwoBoardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    void SetUp() override {
        paint(back, 0xff304080);
        paint(backHover, 0xff5070c0);
        // The red part grows with the index, giving 0xff400000, 0xff800000 and 0xffc00000. The
        // faces differ from each other and from both backs, so one pixel tells which look was
        // drawn.
        for (int i = 0; i < 3; ++i) paint(faces[i], 0xff000000u | uint32_t(0x40 * (i + 1)) << 16);
        board = new qelMatchTwoGameBoard();
        board->setRect(0, 0, 1024, 768, false);
        document.addChild(board);
        board->setTextures(nullptr, &back, &backHover, nullptr);
        board->setGrid(2, 3);
        board->setScoreKeeper(&score);
        board->setOwner(&owner);
        const char16_t *ids[qelMatchTwoGameBoard::kLabelCount] = {u"identical",    u"samecolor", u"sametype",
                                                                  u"usedtogether", u"miss",      u"match",
                                                                  u"end",          u"matchof",   u"matchedin"};
        for (int32_t label = 0; label < qelMatchTwoGameBoard::kLabelCount; ++label) {
            labels[label] = new xuiLabel();
            labels[label]->setId(ids[label]);
            board->setLabel(label, labels[label]);
            document.addChild(labels[label]);
        }
        // Only %d is a number to fill in. The %s and %n in the next caption are there to prove
        // that other format marks come out as plain text instead of being read as arguments.
        labels[qelMatchTwoGameBoard::kLabelMatchOf]->setCaption(u"Pairs found: %d");
        labels[qelMatchTwoGameBoard::kLabelMatchedIn]->setCaption(u"All found in %d tries %s%n");
        // Three pairs: two plain, one of two variants.
        const qelMatchTwoRules::Card cards[] = {{1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 1}, {3, 2}};
        // The order of this table is the order of the board's children, and the tests rely on it:
        // cards 0 and 1 match, 2 and 3 match, and 4 and 5 match as the two variants of value 3.
        for (const qelMatchTwoRules::Card &c : cards) {
            auto *card = new qelMatchTwoGameTile();
            card->setRect(0, 0, kSide, kSide, false);
            card->setCard(c);
            // Values start at 1 and the faces at 0, so a card of value 3 takes faces[2].
            card->setFace(&faces[c.value - 1]);
            card->setOverlays(&back, &backHover);
            board->addChild(card);
        }
        board->setPairs(3);
        board->start();
        // The cards were all made at the corner (0, 0). Until they are laid out, centre() would
        // give the same point for each of them. No deal is made here, so the indexes stay as in
        // the table.
        board->layoutTiles();
    }
    ~MatchTwoBoardTest() override {
        // The labels are taken out of the document before they are deleted, so that it keeps no
        // pointer to a deleted child.
        for (xuiLabel *label : labels) document.removeChild(label);
        for (xuiLabel *label : labels) delete label;
    }

    // The result is null when the child is not a card; the deal's test counts on that.
    qelMatchTwoGameTile *card(int i) const { return xuiCast<qelMatchTwoGameTile>(board->childAt(i)); }
    xuiPoint centre(int i) const { return {card(i)->rect().x + kSide / 2, card(i)->rect().y + kSide / 2}; }
    // One frame is 0.05 s, so the five frames of a card's turn are 0.25 s.
    void frames(int count, float dt = 0.05f) {
        for (int n = 0; n < count; ++n) xuiUpdateTraversal(dt).apply(&document);
    }
    // The pointer moves onto a card and presses it.
    void click(int i) {
        xuiEvent event;
        event.type = xuiEventMouseMotion;
        event.x = uint16_t(centre(i).x);
        event.y = uint16_t(centre(i).y);
        // The same event object serves for the motion and the press, so both carry the card's
        // centre. The board answers false to both, even when the press turns a card over.
        EXPECT_FALSE(board->handleEvent(event));
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        EXPECT_FALSE(board->handleEvent(event));
    }
    bool shown(int32_t label) const { return labels[label]->hasFlags(xuiNode::kNodeFlagRender); }
    // A matched card stays a child of the board and only loses its render flag. The indexes used
    // by the tests therefore stay valid after a match.
    bool gone(int i) const { return !card(i)->hasFlags(xuiNode::kNodeFlagRender); }

    xuiDocument document;
    xuiTexture back, backHover;
    xuiTexture faces[3];
    xuiLabel *labels[qelMatchTwoGameBoard::kLabelCount] = {};
    qelMatchTwoGameBoard *board = nullptr;
    RecordingScore score;
    RecordingApplication owner;
};

TEST_F(MatchTwoBoardTest, APairTurnedOverMatchesAfterThePauseAndScoresWhereTheClickWas) {
    EXPECT_TRUE(shown(qelMatchTwoGameBoard::kLabelIdentical));
    click(0);
    frames(5);
    EXPECT_TRUE(card(0)->faceUp()) << "five frames turn a card";
    click(1);
    frames(5);
    EXPECT_TRUE(card(1)->faceUp());
    EXPECT_FALSE(gone(0)) << "the pause before the compare";
    // Eight frames are 0.4 s, just past the compare's pause of 0.35 s.
    frames(8);
    EXPECT_TRUE(gone(0) && gone(1));
    ASSERT_EQ(score.events.size(), 1u);
    // The score is told the centre of the second card, because the click that completed the pair
    // was there.
    EXPECT_EQ(score.events[0],
              "addMatchTwoMatchItem " + std::to_string(centre(1).x) + " " + std::to_string(centre(1).y));
    EXPECT_TRUE(shown(qelMatchTwoGameBoard::kLabelMatch));
    EXPECT_EQ(labels[qelMatchTwoGameBoard::kLabelMatch]->caption(), u"Pairs found: 1");
    EXPECT_EQ(board->rules().attempts(), 1);
}

TEST_F(MatchTwoBoardTest, AMissTurnsBothBackAndTheSameVariantIsNoPair) {
    click(4);
    frames(5);
    click(2);
    // Twenty frames are 1 s, enough for the second card's turn (0.25 s), the pause (0.35 s) and
    // the turn back (0.25 s).
    frames(20);
    EXPECT_TRUE(shown(qelMatchTwoGameBoard::kLabelMiss));
    EXPECT_FALSE(card(4)->faceUp());
    EXPECT_FALSE(card(2)->faceUp());
    EXPECT_EQ(board->firstCard(), nullptr);
    // Card 4 is taken again after its miss, which also shows that a card turned back can still be
    // played.
    click(4);
    frames(5);
    click(5);
    frames(20);
    EXPECT_TRUE(gone(4) && gone(5)) << "\"first\" and \"second\" of one value match";
    EXPECT_EQ(board->rules().attempts(), 2);
}

TEST_F(MatchTwoBoardTest, AClickDuringTheSecondTurnComparesAtOnce) {
    click(0);
    frames(5);
    click(2);
    frames(2);
    // Only two of the five frames of card 2's turn have passed. This third click cannot wait for
    // the pause, so the board settles cards 0 and 2 first and then takes card 3.
    click(3);
    EXPECT_EQ(board->rules().attempts(), 1) << "the pair is compared at once";
    EXPECT_TRUE(shown(qelMatchTwoGameBoard::kLabelIdentical)) << "before the first pair the new card shows the type";
    EXPECT_EQ(board->firstCard(), card(3)) << "the selection was cleared at once, the new card is first";
    frames(20);
    EXPECT_FALSE(card(0)->faceUp());
    EXPECT_FALSE(card(2)->faceUp());
    // Still one attempt: the compare that was waiting must not run a second time for the pair
    // already settled by the click.
    EXPECT_EQ(board->rules().attempts(), 1);
}

TEST_F(MatchTwoBoardTest, ThreeQuickClicksLeaveNoCardFaceUp) {
    click(0);
    // With one frame between the clicks, cards 0 and 2 are both still turning up when the third
    // click compares them. A turn back that was simply ignored during a turn would leave them face
    // up.
    frames(1);
    click(2);
    frames(1);
    click(4);
    frames(30);
    EXPECT_FALSE(card(0)->faceUp()) << "the first card turned back once its turn had ended";
    EXPECT_FALSE(card(2)->faceUp());
    EXPECT_TRUE(card(4)->faceUp()) << "the third card is the new first card";
}

TEST_F(MatchTwoBoardTest, TheLastPairEndsTheGameOnceAfterTheEndPause) {
    for (int pair = 0; pair < 3; ++pair) {
        // Pair 2, for example, is cards 4 and 5.
        click(2 * pair);
        frames(5);
        click(2 * pair + 1);
        // Fifteen frames are 0.75 s, which covers the second turn and the pause, 0.6 s together,
        // so the pair is settled before the next click.
        frames(15);
    }
    EXPECT_TRUE(board->won());
    EXPECT_TRUE(shown(qelMatchTwoGameBoard::kLabelEnd));
    EXPECT_EQ(labels[qelMatchTwoGameBoard::kLabelEnd]->caption(), u"All found in 3 tries %s%n");
    // The end pause outlasts these 3 s and runs out within the next ten frames. The 100 frames
    // after that show that the win is not told again.
    frames(60);
    EXPECT_EQ(owner.count("miniGameCompleted"), 0);
    frames(10);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
    frames(100);
    EXPECT_EQ(owner.count("miniGameCompleted"), 1);
}

TEST_F(MatchTwoBoardTest, ASkipDropsAPendingCompare) {
    click(0);
    frames(5);
    click(1);
    // Six frames are 0.3 s: card 1 is face up and the pause is running. Cards 0 and 1 are a pair,
    // so a compare that survived the skip would leave an entry in the score.
    frames(6);
    board->hideTiles();
    frames(100);
    EXPECT_TRUE(score.events.empty());
    EXPECT_EQ(owner.count("miniGameCompleted"), 0) << "the application completes a skipped game itself";
}

TEST_F(MatchTwoBoardTest, AFaceDownCardShowsItsBackAndAFaceUpCardItsFace) {
    click(0);
    frames(5);
    auto target = std::make_unique<xuiTexture>();
    target->create(400, 300);
    xuiDrawContext context(target.get());
    context.setClipRect({0, 0, 400, 300});
    // The target starts at zero, so a card that was not drawn cannot pass for either colour.
    context.clearRect({0, 0, 400, 300}, 0);
    document.invalidateAll();
    xuiRenderingTraversal(context).apply(&document);
    EXPECT_EQ(pixelAt(target->image(), centre(0).x, centre(0).y), 0xff400000u) << "face up";
    // This is the plain back and not 0xff5070c0 of the hover look, since the pointer was left on
    // card 0.
    EXPECT_EQ(pixelAt(target->image(), centre(1).x, centre(1).y), 0xff304080u) << "face down";
}

TEST_F(MatchTwoBoardTest, TheDealMovesOnlyCards) {
    class Fixed : public qelRandomSource {
    public:
        // A constant draw makes the deal the same on each run, so the check that another card now
        // lies first cannot fail by chance.
        int32_t draw() override { return 1; }
    } random;
    const qelMatchTwoGameTile *first = card(0);
    board->shuffleTiles(random);
    EXPECT_NE(card(0), first);
    int cards = 0;
    // A child that is no card casts to null and adds nothing; six means that no card was lost in
    // the exchanges.
    for (int i = 0; i < board->childCount(); ++i) cards += card(i) != nullptr;
    EXPECT_EQ(cards, 6);
}

}  // namespace
