// The midway final puzzle over the real platform library, on platforms and pieces built here:
// the platforms' tweens, the timing of the lights, a scripted player through four rounds to the
// reveal, the drops (right, at the edges of the place, out of turn, beside the platforms), the
// lights played again after a wrong platform, one piece lifted from a pile, a placebo, and a
// puzzle reset and started again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../block/BlockPuzzleFixtures.h"
#include "MidwayOwner.h"
#include "PaintedTexture.h"
#include "qelApplication.h"
#include "qelMidwayFinalPuzzle.h"
#include "qelMidwayFinalPuzzleChessPiece.h"
#include "qelMidwayFinalPuzzleTile.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

using Puzzle = qelMidwayFinalPuzzle;
using Piece = qelMidwayFinalPuzzleChessPiece;
using Platform = qelMidwayFinalPuzzleTile;

// The times below are measured in these steps, so the tests allow an error of two frames, 0.1 s.
constexpr float kFrame = 0.05f;

// One piece of a round: its own id, the id of the platform it belongs to, and whether it is a
// placebo, which raises its platform but is not played.
struct PieceRow {
    const char16_t *id;
    const char16_t *tile;
    bool placebo = false;
};
using Round = std::vector<PieceRow>;

// Makes a node, names it and hands it to its parent. The pointer returned serves for further setup
// and does not pass ownership to the caller.
template <class Node>
Node *add(xuiContainer *parent, const std::u16string &id) {
    auto *node = new Node();
    node->setId(id);
    parent->addChild(node);
    return node;
}

class MidwayFinalPuzzleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    // Builds the puzzle with its four platforms but no rounds. A test that plays adds those with
    // build() and only then calls start().
    void SetUp() override {
        paint(platformLook, 130, 70, 0xff808080);
        paint(pieceLook, 94, 110, 0xfff0e0c0);
        puzzle = new Puzzle();
        puzzle->setRect(0, 0, 1024, 768, false);
        puzzle->setOwner(&owner);
        document.addChild(puzzle);
        tiles = add<xuiContainer>(puzzle, u"tiles");
        for (int32_t i = 0; i < 4; ++i) {
            // The ids run from t1 to t4; i = 2 gives "t3". The rows passed to build() refer to
            // these ids.
            auto *platform = add<Platform>(tiles, u"t" + std::u16string(1, char16_t(u'1' + i)));
            platform->setLooks(&platformLook, &platformLook, &platformLook);
            platform->setImage(Platform::kDisabled);
            platform->setPosition(100 + 200 * i, 200);
            // The place is where the top left corner of a piece belongs, not the platform's own
            // corner. For t2 the platform is at (300, 200) and the place at (315, 138), so a piece
            // 110 high reaches down to 248 and stands over the platform.
            platform->setPlace(115 + 200 * i, 138);
        }
    }

    // The rounds' containers with their pieces, homes along the bottom.
    void build(const std::vector<Round> &rounds) {
        for (size_t r = 0; r < rounds.size(); ++r) {
            // The number is a single character, so this naming holds for up to nine rounds.
            auto *round = add<xuiContainer>(puzzle, u"round" + std::u16string(1, char16_t(u'1' + r)));
            // With the traverse flag alone the round is neither drawn nor updated until the puzzle
            // turns it on.
            round->setFlags(xuiNode::kNodeFlagTraverse);
            int32_t x = 100;
            for (const PieceRow &row : rounds[r]) {
                auto *piece = add<Piece>(round, row.id);
                piece->setPieceLooks(&pieceLook, &pieceLook, &pieceLook);
                piece->setImage(Piece::kOff);
                piece->setTile(row.tile);
                piece->setPlacebo(row.placebo);
                piece->setPosition(x, 600);
                piece->setFlags(xuiNode::kNodeFlagTraverse);
                // Pieces are 94 wide and stand 150 apart, which leaves 56 between neighbours, so a
                // press at the middle of one cannot touch the next.
                x += 150;
            }
        }
    }

    void frames(float seconds) {
        // The small margin absorbs rounding. Forty steps of 0.05 may add up to slightly less than
        // 2, and without the margin that would cause a 41st update.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) xuiUpdateTraversal(kFrame).apply(puzzle);
    }
    // The state is looked at before each update, so the puzzle is left in the first frame of the
    // state asked for.
    bool runUntil(Puzzle::State state, float seconds) {
        for (float t = 0.0f; t < seconds && puzzle->state() != state; t += kFrame)
            xuiUpdateTraversal(kFrame).apply(puzzle);
        return puzzle->state() == state;
    }

    // The list is the puzzle's own, which is empty until start() has gathered the platforms. An id
    // not found gives null.
    Platform *platform(const std::u16string &id) const {
        for (Platform *p : puzzle->platforms())
            if (p->id() == id) return p;
        return nullptr;
    }
    // Searches the pieces now in play, so it finds pieces of the current round and no placebos.
    Piece *pieceFor(const Platform *target) const {
        for (Piece *piece : puzzle->pieces())
            if (piece->tile() == target->id()) return piece;
        return nullptr;
    }

    // Picks the piece up at its middle and presses where its top left would stand at (x, y).
    void carry(Piece *piece, int32_t x, int32_t y) {
        // (47, 55) is the middle of a piece of 94 by 110.
        sendPointer(*puzzle, xuiEventMouseButtonDown, piece->rect().x + 47, piece->rect().y + 55);
        // A failed ASSERT leaves only this helper and not the test that called it, so the test
        // goes on to its own checks.
        ASSERT_EQ(puzzle->carried(), piece);
        // The piece follows the pointer at a fixed grip, so the grip is added to bring its corner
        // to (x, y). The motion comes before the press to carry the piece there first.
        sendPointer(*puzzle, xuiEventMouseMotion, x + Puzzle::kGripX, y + Puzzle::kGripY);
        sendPointer(*puzzle, xuiEventMouseButtonDown, x + Puzzle::kGripX, y + Puzzle::kGripY);
    }
    // The offsets move the corner away from the exact place, for drops near the edge of what is
    // accepted.
    void carryOnto(Piece *piece, const Platform *target, int32_t dx = 0, int32_t dy = 0) {
        carry(piece, target->placePosition().x + dx, target->placePosition().y + dy);
    }
    void playRound() {
        ASSERT_TRUE(runUntil(Puzzle::kPicking, 10.0f));
        // The loop runs over a copy of the sequence, since the puzzle may change its own list when
        // the last piece ends the round.
        for (Platform *target : std::vector<Platform *>(puzzle->sequence())) carryOnto(pieceFor(target), target);
        // One update lets the puzzle notice that the round is complete before a test reads its
        // counts.
        frames(kFrame);
    }

    MidwayOwner owner;
    xuiDocument document;
    xuiTexture platformLook, pieceLook;
    Puzzle *puzzle = nullptr;
    xuiContainer *tiles = nullptr;
};

// The updates go to the platform alone, without starting the puzzle, so nothing else moves it.
// From its rest at 200 it sinks to 208 and rises to 192.
TEST_F(MidwayFinalPuzzleTest, APlatformRisesAndSinksFromWhereItStandsAndEndsOnItsMark) {
    Platform *p = xuiCast<Platform>(tiles->childAt(0));
    p->setRestPosition({100, 200});
    p->lower(0.0f);
    xuiUpdateTraversal(kFrame).apply(p);
    EXPECT_EQ(p->rect().y, 208) << "a tween of no time is at its end at once";
    EXPECT_EQ(p->tweenState(), Platform::kLowered);
    p->raise(2.0f);
    struct Step {
        float seconds;
        int32_t y;
        Platform::TweenState tweenState;
    };
    // Rising takes 16 pixels in 2 s, so after 1 s the platform is halfway, at 208 - 8 = 200. The
    // second step is one frame longer than the remaining second to allow for rounding, and the
    // third shows that the platform then stays on its mark.
    for (const Step &step : {Step{1.0f, 200, Platform::kMoving}, Step{1.05f, 192, Platform::kRaised},
                             Step{0.3f, 192, Platform::kRaised}}) {
        for (float t = 0.0f; t < step.seconds - 1e-4f; t += kFrame) xuiUpdateTraversal(kFrame).apply(p);
        EXPECT_EQ(p->rect().y, step.y);
        EXPECT_EQ(p->tweenState(), step.tweenState);
    }
    p->lower(0.75f);
    xuiUpdateTraversal(kFrame).apply(p);
    // 16 pixels in 0.75 s are about 1.07 in one frame, so 192 becomes 193. A tween starting from
    // the rest position would already be at 200 or lower down.
    EXPECT_EQ(p->rect().y, 193) << "sinking starts where the platform stands, without a jump to its rest";
}

TEST_F(MidwayFinalPuzzleTest, ThePlatformsLightInTheOrderOfThePiecesAfterTheyRise) {
    // The platforms are named out of their order from left to right, so lights that followed the
    // platforms instead of the pieces would fail.
    build({{{u"knight", u"t3"}, {u"rook", u"t1"}, {u"queen", u"t4"}}});
    puzzle->start();
    ASSERT_TRUE(runUntil(Puzzle::kRising, 0.2f));
    std::vector<std::pair<std::u16string, float>> lights;
    float clock = 0.0f, risen = -1.0f, turn = -1.0f;
    const Platform *lit = nullptr;
    // Runs frame by frame until the player's turn and notes when things change. The limit of 10 s
    // keeps a puzzle that is stuck from looping forever.
    while (clock < 10.0f && turn < 0.0f) {
        xuiUpdateTraversal(kFrame).apply(puzzle);
        clock += kFrame;
        // Only the first frame of the wait is noted, as the time when the rise was over.
        if (risen < 0.0f && puzzle->state() == Puzzle::kLightWait) risen = clock;
        const Platform *now = nullptr;
        for (const Platform *p : puzzle->platforms())
            if (p->shownImage() == Platform::kLit) now = p;
        // A platform stays lit for many frames but is noted once. In a dark frame the last lit one
        // becomes null, so the same platform lighting up again would be noted again.
        if (now && now != lit) lights.push_back({now->id(), clock});
        lit = now;
        if (puzzle->state() == Puzzle::kPicking) turn = clock;
    }
    // This has to stop the test when it fails, because the lines below read three entries.
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_EQ(lights[0].first, u"t3");
    EXPECT_EQ(lights[1].first, u"t1");
    EXPECT_EQ(lights[2].first, u"t4");
    EXPECT_NEAR(risen, 2.0f, 2 * kFrame) << "the platforms rise over 2 s";
    // Before the first light there is a short wait of 0.1 s; after a wrong platform it is much
    // longer.
    EXPECT_NEAR(lights[0].second - risen, 0.1f, 2 * kFrame);
    EXPECT_NEAR(lights[1].second - lights[0].second, 1.0f, 2 * kFrame) << "0.5 s lit, then 0.5 s dark";
    EXPECT_NEAR(lights[2].second - lights[1].second, 1.0f, 2 * kFrame);
    EXPECT_NEAR(turn - lights[2].second, 0.5f, 2 * kFrame) << "the player's turn comes when the last goes out";
    for (const Piece *piece : puzzle->pieces()) EXPECT_TRUE(piece->isSelectable());
}

TEST_F(MidwayFinalPuzzleTest, AScriptedPlayerPlaysTheFourRoundsToTheReveal) {
    build({{{u"knight", u"t2"}},
           {{u"rook", u"t1"}, {u"pawn", u"t4"}},
           {{u"king", u"t3"}, {u"queen", u"t2"}},
           {{u"bishop", u"t4"}, {u"pawn", u"t1"}, {u"rook", u"t3"}}});
    // The images start without the render flag, so finding it set later proves that the puzzle
    // showed them.
    for (const char16_t *id : {u"count1", u"count2", u"count3", u"count4", u"revealbackground", u"revealopen"})
        add<xuiImage>(puzzle, id)->setFlags(xuiNode::kNodeFlagTraverse);
    puzzle->start();
    for (int32_t round = 1; round <= Puzzle::kRounds; ++round) {
        SCOPED_TRACE(round);
        playRound();
        ASSERT_EQ(puzzle->roundsDone(), round);
        // After round 2, for example, the image with the id "count2" must be drawn.
        EXPECT_TRUE(qelFindNode(u"count" + std::u16string(1, char16_t(u'0' + round)), kKindImage, puzzle)
                        ->hasFlags(xuiNode::kNodeFlagRender));
    }
    ASSERT_TRUE(runUntil(Puzzle::kFinished, 10.0f));
    EXPECT_EQ(owner.log, (std::vector<std::string>{"correct", "correct", "correct", "correct", "completed"}));
    for (const char16_t *id : {u"revealbackground", u"revealopen"})
        EXPECT_TRUE(qelFindNode(id, kKindImage, puzzle)->hasFlags(xuiNode::kNodeFlagRender));
    for (const Platform *p : puzzle->platforms()) EXPECT_EQ(p->shownImage(), Platform::kDisabled);
    // Two more seconds of updates give a finished puzzle the chance to report again.
    frames(2.0f);
    EXPECT_EQ(owner.log.size(), 5u) << "the application is told once";
}

// Drops of the first piece of the sequence (or of the second, out of turn), by where its top
// left lands from its platform's place.
TEST_F(MidwayFinalPuzzleTest, ADropCountsOnlyOnThePlaceOfThePlatformWhoseTurnItIs) {
    struct Case {
        const char *name;
        bool secondPiece;
        int32_t dx, dy;
        Puzzle::State state;
        bool placed;
        bool tryAgain;
    };
    const Case cases[] = {
        {"on the place", false, 0, 0, Puzzle::kPicking, true, false},
        {"50 left", false, -50, 0, Puzzle::kPicking, true, false},
        {"50 up", false, 0, -50, Puzzle::kPicking, true, false},
        {"49 right", false, 49, 49, Puzzle::kPicking, true, false},
        {"50 right, still over the platform", false, 50, 0, Puzzle::kAllHome, false, true},
        {"50 down, still over the platform", false, 0, 50, Puzzle::kAllHome, false, true},
        {"its own platform out of turn", true, 0, 0, Puzzle::kAllHome, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        owner.log.clear();
        // The children are copied first because removing one changes the list being walked. The
        // platforms' container stays for all cases; only the round is built anew.
        for (xuiControl *child : std::vector<xuiControl *>(puzzle->children()))
            if (child != tiles) {
                puzzle->removeChild(child);
                // Removing a child does not delete it, so the test has to.
                delete child;
            }
        build({{{u"knight", u"t2"}, {u"rook", u"t3"}}});
        puzzle->start();
        ASSERT_TRUE(runUntil(Puzzle::kPicking, 10.0f));
        // The second piece goes to its own platform while the first one's turn is still open: the
        // right place, but the wrong order.
        Platform *target = puzzle->sequence()[c.secondPiece ? 1 : 0];
        Piece *piece = pieceFor(target);
        carryOnto(piece, target, c.dx, c.dy);
        EXPECT_EQ(puzzle->state(), c.state);
        EXPECT_EQ(piece->isPlaced(), c.placed);
        // One of two pieces placed leaves the round open, which is why the accepted drops stay in
        // the picking state.
        EXPECT_EQ(puzzle->placedCount(), c.placed ? 1 : 0);
        EXPECT_EQ(owner.log, c.tryAgain ? std::vector<std::string>{"try again"} : std::vector<std::string>{});
        // While carried, a piece is a child of the puzzle itself; after a drop, accepted or not,
        // it must be given back to its round.
        EXPECT_EQ(piece->parent(), qelFindNode(u"round1", kKindContainer, puzzle)) << "back in its round";
    }
}

TEST_F(MidwayFinalPuzzleTest, APieceDroppedBesideThePlatformsGoesHomeAloneAndCanBeTakenAgain) {
    build({{{u"knight", u"t2"}, {u"rook", u"t3"}}});
    puzzle->start();
    ASSERT_TRUE(runUntil(Puzzle::kPicking, 10.0f));
    Piece *first = pieceFor(puzzle->sequence()[0]);
    const xuiRect home = first->rect();
    // A piece at (900, 20) ends at y = 130, while the platforms begin at y = 200, so it touches
    // none of them.
    carry(first, 900, 20);
    EXPECT_EQ(puzzle->state(), Puzzle::kGoingHome);
    // A piece on its way home cannot be picked up, or it would be carried and moved by its tween
    // at once.
    EXPECT_FALSE(first->isSelectable());
    ASSERT_TRUE(runUntil(Puzzle::kPicking, 2.0f));
    EXPECT_EQ(first->rect().x, home.x);
    EXPECT_EQ(first->rect().y, home.y);
    EXPECT_TRUE(first->isSelectable());
    EXPECT_EQ(first->shownImage(), Piece::kOn);
    // A drop beside the platforms is no answer at all, so unlike a wrong platform it is not
    // reported.
    EXPECT_TRUE(owner.log.empty());
    carryOnto(first, puzzle->sequence()[0]);
    EXPECT_TRUE(first->isPlaced());
}

TEST_F(MidwayFinalPuzzleTest, AWrongPlatformSendsEveryPieceHomeAndTheLightsPlayAgain) {
    build({{{u"knight", u"t2"}, {u"rook", u"t3"}, {u"queen", u"t1"}}});
    puzzle->start();
    ASSERT_TRUE(runUntil(Puzzle::kPicking, 10.0f));
    // A copy, so that the order from before the mistake can be compared with the one after it.
    const std::vector<Platform *> sequence = puzzle->sequence();
    Piece *first = pieceFor(sequence[0]);
    carryOnto(first, sequence[0]);
    ASSERT_TRUE(first->isPlaced());
    // The second piece is put on the third platform while one piece already stands right, so the
    // mistake has something to undo.
    carryOnto(pieceFor(sequence[1]), sequence[2]);
    EXPECT_EQ(owner.log, std::vector<std::string>{"try again"});
    EXPECT_EQ(puzzle->state(), Puzzle::kAllHome);
    for (const Piece *piece : puzzle->pieces()) {
        EXPECT_FALSE(piece->isPlaced()) << "the placed piece goes home too";
        EXPECT_FALSE(piece->isSelectable());
    }
    ASSERT_TRUE(runUntil(Puzzle::kLightWait, 2.0f));
    float wait = 0.0f;
    // Counts the time spent in the wait, ending with the update that leaves it. The limit of 3 s
    // ends the loop if the state never changes.
    while (wait < 3.0f && puzzle->state() == Puzzle::kLightWait) {
        xuiUpdateTraversal(kFrame).apply(puzzle);
        wait += kFrame;
    }
    EXPECT_NEAR(wait, 1.6f, 2 * kFrame) << "the sequence comes again after 1.6 s";
    // The position in the sequence is back at the start, so the player must place the first piece
    // again and not go on from the second.
    EXPECT_EQ(puzzle->platformAtPosition(), sequence[0]);
    playRound();
    EXPECT_EQ(puzzle->roundsDone(), 1);
}

TEST_F(MidwayFinalPuzzleTest, OnePressOnAPileLiftsOnlyTheLastPieceAndLeavesTheOthersAtHome) {
    build({{{u"knight", u"t2"}, {u"rook", u"t3"}, {u"queen", u"t4"}}});
    auto *round = xuiCast<xuiContainer>(qelFindNode(u"round1", kKindContainer, puzzle));
    // All three pieces get the same home, so they cover x from 300 to 394 and y from 600 to 710.
    // The press at (340, 650) lies inside each of them.
    for (xuiControl *piece : round->children()) piece->setPosition(300, 600);
    puzzle->start();
    ASSERT_TRUE(runUntil(Puzzle::kPicking, 10.0f));
    sendPointer(*puzzle, xuiEventMouseButtonDown, 340, 650);
    // The last piece in the list is the one expected, and it must be the only one to react to the
    // press.
    ASSERT_EQ(puzzle->carried(), puzzle->pieces().back());
    EXPECT_EQ(puzzle->carried()->parent(), puzzle) << "carried on the lift layer";
    // The loop leaves out the last piece, which is the one being carried.
    for (size_t i = 0; i + 1 < puzzle->pieces().size(); ++i) {
        EXPECT_FALSE(puzzle->pieces()[i]->isLifted());
        EXPECT_EQ(puzzle->pieces()[i]->parent(), round);
    }
}

TEST_F(MidwayFinalPuzzleTest, APlaceboRaisesItsPlatformButNeverLightsNorPlays) {
    build({{{u"knight", u"t2"}, {u"rook", u"t4", true}}});
    puzzle->start();
    ASSERT_TRUE(runUntil(Puzzle::kLightWait, 3.0f));
    EXPECT_EQ(platform(u"t4")->tweenState(), Platform::kRaised);
    // The placebo appears neither in the sequence nor among the pieces, though its platform rose
    // with the other one.
    ASSERT_EQ(puzzle->sequence().size(), 1u);
    ASSERT_EQ(puzzle->pieces().size(), 1u);
    ASSERT_TRUE(runUntil(Puzzle::kPicking, 3.0f));
    EXPECT_NE(platform(u"t4")->shownImage(), Platform::kLit);
    // The real piece goes onto the platform of the placebo. It counts as a wrong answer, where a
    // drop beside the platforms would only send the piece home.
    carryOnto(puzzle->pieces()[0], platform(u"t4"));
    EXPECT_EQ(owner.log, std::vector<std::string>{"try again"}) << "its platform is a platform for a wrong drop";
}

TEST_F(MidwayFinalPuzzleTest, APuzzleResetAndStartedAgainIsShownAndBeginsItsFirstRound) {
    // The second round is there so that a puzzle which kept its place after the reset would bring
    // up the rook instead of the knight.
    build({{{u"knight", u"t2"}}, {{u"rook", u"t3"}}});
    puzzle->start();
    playRound();
    ASSERT_EQ(puzzle->roundsDone(), 1);
    puzzle->reset();
    // A reset puzzle no longer asks for updates and has let go of its platforms; start() must
    // gather them again and turn the flags back on.
    EXPECT_FALSE(puzzle->hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_TRUE(puzzle->platforms().empty());
    puzzle->start();
    EXPECT_TRUE(puzzle->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_EQ(puzzle->roundsDone(), 0);
    ASSERT_TRUE(runUntil(Puzzle::kRising, 0.2f));
    ASSERT_EQ(puzzle->pieces().size(), 1u);
    // The knight belongs to the first round, so its return shows that the round itself began again
    // and not just the count of rounds done.
    EXPECT_EQ(puzzle->pieces()[0]->id(), u"knight");
}

}  // namespace
