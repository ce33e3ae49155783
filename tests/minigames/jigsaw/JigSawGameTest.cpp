// The jigsaw game over the real platform library: the deal, a scripted player who
// places every piece, the drop decisions, the skip, the end's timeline told once, hold and
// release keeping the stacking, levels whose pieces cannot all be placed refused, and turned
// copies made only for a new angle or scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CopyRequests.h"
#include "JigSawFixture.h"
#include "ScriptedRandom.h"
#include "qelFinalJigSawGamePiece.h"
#include "qelJigSawGamePieceGroup.h"
#include "qelJigSawGamePuzzle.h"
#include "qelJigSawImageInfo.h"
#include "qelJigSawNumbers.h"
#include "qelJigSawRules.h"

namespace {

class JigSawGameTest : public JigSawFixture {
protected:
    // Plays until the owner is told or the time runs out; answers the seconds it took.
    float playOut(float limit) {
        float seconds = 0.0f;
        while (owner.completions == 0 && seconds < limit) {
            frames(1, 0.01f);
            seconds += 0.01f;
        }
        return seconds;
    }
    int32_t positionOf(const xuiControl *node) const { return pieces->indexOf(node); }
};

TEST_F(JigSawGameTest, DealtPiecesLieOffThePictureWithTheirShadowsAndFixedOnesAtHome) {
    infos[1]->isFixed = true;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        game->setRandom(random);
        ASSERT_TRUE(start());
        ASSERT_EQ(piece(1)->state(), qelJigSawGamePiece::kPlaced) << seed;
        EXPECT_EQ(piece(1)->parent(), completed);
        EXPECT_EQ(piece(1)->rect().x, kPicture.x + kSide);
        for (int32_t i : {0, 2}) {
            const qelJigSawGamePiece *p = piece(i);
            EXPECT_FALSE(qelJigSawRules::overlaps({p->rect().x, p->rect().y}, {kSide, kSide}, picture->rect()));
            EXPECT_EQ(positionOf(p->shadowImage()) + 1, positionOf(p)) << "shadow beside its piece";
            EXPECT_EQ(p->shadowImage()->rect().x, p->rect().x);
            EXPECT_NE(p->angle(), 360.0f);
        }
        game->levelUnloading();
        EXPECT_EQ(completed->childCount(), 0);
        EXPECT_EQ(pieces->childCount(), 2 * kPieces);
    }
}

// A damaged level whose pieces stand in "completed" with no "pieces" container is refused, and
// unloading it leaves the pieces to the level (they were taken out and lost before).
TEST_F(JigSawGameTest, ALevelWithoutItsPiecesContainerKeepsItsPiecesWhenUnloaded) {
    pieces->setId(u"loose");
    for (int32_t i = 0; i < kPieces; ++i) {
        qelJigSawGamePiece *p = piece(i);
        pieces->removeChild(p);
        completed->addChild(p);
    }
    EXPECT_FALSE(start());
    game->levelUnloading();
    for (int32_t i = 0; i < kPieces; ++i) EXPECT_EQ(piece(i)->parent(), completed) << i;
}

TEST_F(JigSawGameTest, AScriptedPlayerPlacesEveryPieceAndTheWinIsToldOnceAfterTheReveal) {
    SeededRandom random(3);
    game->setRandom(random);
    ASSERT_TRUE(start());
    frames(1);
    placeAll();
    EXPECT_EQ(score.count("addJigsawPieceInPlace"), kPieces);
    EXPECT_EQ(pieces->childCount(), 0);
    EXPECT_EQ(game->state(), qelJigSawGame::kAllPlaced);
    const float seconds = playOut(5.0f);
    EXPECT_EQ(owner.completions, 1);
    EXPECT_NEAR(seconds, 0.5f + 0.5f + 0.53f, 0.1f);
    EXPECT_NEAR(picture->alpha(), qelJigSawGame::kRevealedAlpha, 0.001f);
    EXPECT_EQ(piece(0)->alpha(), 0.0f) << "the pieces faded out";
    frames(100);
    EXPECT_EQ(owner.completions, 1);
}

TEST_F(JigSawGameTest, ADropPlacesReturnsLeavesOrIgnoresThePiece) {
    struct Case {
        const char *name;
        xuiPoint mouse;  // where the held piece's centre is dropped
        bool turning;
        bool consumed;
        qelJigSawGamePiece::State state;
        bool atDealtPlace;
    };
    const Case cases[] = {
        {"home", {0, 0}, false, true, qelJigSawGamePiece::kPlaced, false},
        {"on the picture", {kPicture.x + 300, kPicture.y + 64}, false, true, qelJigSawGamePiece::kIdle, true},
        {"beside it in the deal area", {700, 300}, false, true, qelJigSawGamePiece::kIdle, false},
        {"outside the deal area", {300, 700}, false, true, qelJigSawGamePiece::kIdle, true},
        {"while turning", {700, 300}, true, false, qelJigSawGamePiece::kHeld, false},
    };
    for (const Case &c : cases) {
        // No shuffle; every piece unturned, dealt apart in the deal area (the last first).
        ScriptedRandom random({0, 0, 0, 0, 0, 0, 16000, 0, 0, 0, 32767});
        game->setRandom(random);
        ASSERT_TRUE(start()) << c.name;
        frames(1);
        qelJigSawGamePiece *p = piece(0);
        const xuiPoint dealt = p->returnPosition();
        ASSERT_TRUE(game->handleEvent(press(paintOf(p)))) << c.name;
        const xuiPoint at = c.state == qelJigSawGamePiece::kPlaced ? homeMouse(p) : c.mouse;
        ASSERT_TRUE(game->handleEvent(motion(at))) << c.name;
        if (c.turning) game->handleEvent(press(at, qelJigSawGame::kTurnButton));
        EXPECT_EQ(game->handleEvent(press(at)), c.consumed) << c.name;
        frames(10);
        EXPECT_EQ(p->state(), c.state) << c.name;
        const bool backHome = p->rect().x == dealt.x && p->rect().y == dealt.y;
        if (c.state == qelJigSawGamePiece::kIdle) {
            EXPECT_EQ(backHome, c.atDealtPlace) << c.name;
        }
        frames(20);
        game->levelUnloading();
        for (qelJigSawGamePiece *each : {piece(0), piece(1), piece(2)}) each->applyRotation(0.0f);
    }
}

TEST_F(JigSawGameTest, HoldAndReleaseKeepTheStackingOfPiecesAndShadows) {
    ASSERT_TRUE(start());
    frames(1);
    std::vector<xuiControl *> before = pieces->children();
    qelJigSawGamePiece *p = piece(1);
    ASSERT_TRUE(game->handleEvent(press(paintOf(p))));
    EXPECT_EQ(p->parent(), game);
    EXPECT_EQ(p->shadowImage()->parent(), game);
    EXPECT_EQ(game->indexOf(p), game->childCount() - 1) << "held above everything";
    ASSERT_TRUE(game->handleEvent(motion({700, 400})));
    ASSERT_TRUE(game->handleEvent(press({700, 400})));
    EXPECT_EQ(pieces->children(), before);
}

TEST_F(JigSawGameTest, TheSkipFliesLoosePiecesHomeAndTellsTheWinOnce) {
    ASSERT_TRUE(start());
    frames(1);
    ASSERT_TRUE(game->handleEvent(press(paintOf(piece(2)))));
    ASSERT_TRUE(game->handleEvent(motion({700, 400})));
    ASSERT_TRUE(game->handleEvent(press({700, 400})));
    frames(10);
    game->complete();
    playOut(5.0f);
    EXPECT_EQ(owner.completions, 1);
    for (int32_t i = 0; i < kPieces; ++i) {
        EXPECT_EQ(piece(i)->state(), qelJigSawGamePiece::kPlaced);
        EXPECT_EQ(piece(i)->angle(), 0.0f);
        EXPECT_EQ(piece(i)->rect().x, kPicture.x + i * kSide);
    }
}

// A level may put a home at the edge of the coordinate range: each step of the flight there is a
// position between the start and the home (the sanitized build checks every conversion on the
// way, the last step's included), and the piece lands on it.
TEST_F(JigSawGameTest, AFlightToAHomeAtTheEdgeOfTheRangeStaysOnItsWay) {
    ASSERT_TRUE(start());
    frames(1);
    qelJigSawGamePiece *flier = piece(0);
    const xuiPoint from = {flier->rect().x, flier->rect().y};
    const xuiPoint home = {INT32_MAX, INT32_MIN};
    flier->setHome(home);
    flier->flyHome(0.5f);
    for (int frame = 0; frame < 20 && flier->state() == qelJigSawGamePiece::kFlyingHome; ++frame) {
        frames(1);
        EXPECT_GE(flier->rect().x, from.x) << "frame " << frame;
        EXPECT_LE(flier->rect().y, from.y) << "frame " << frame;
    }
    EXPECT_EQ(flier->rect().x, home.x);
    EXPECT_EQ(flier->rect().y, home.y);
}

TEST_F(JigSawGameTest, ALevelWhosePiecesCannotAllBePlacedIsRefused) {
    struct Case {
        const char *name;
        void (*spoil)(JigSawGameTest &, bool undo);
    };
    const Case cases[] = {
        {"a piece naming no image info",
         [](JigSawGameTest &t, bool undo) { t.piece(0)->setImageInfoName(undo ? u"info0" : u"missing"); }},
        {"an image info without a mask",
         [](JigSawGameTest &t, bool undo) { t.infos[2]->maskTexture = undo ? &t.maskTexture : nullptr; }},
        {"a stray node among the pieces",
         [](JigSawGameTest &t, bool undo) {
             if (!undo) return void(addImage(t.pieces, u"stray", nullptr));
             xuiControl *stray = t.pieces->childAt(t.pieces->childCount() - 1);
             t.pieces->removeChild(stray);
             delete stray;
         }},
        {"no completed container",
         [](JigSawGameTest &t, bool undo) { t.completed->setId(undo ? u"completed" : u"elsewhere"); }},
        {"no picture of the location",
         [](JigSawGameTest &t, bool undo) { t.picture->setId(undo ? u"minigame_meadow" : u"minigame_dunes"); }},
    };
    for (const Case &c : cases) {
        c.spoil(*this, false);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(start()) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(game->state(), qelJigSawGame::kInactive) << c.name;
        // The application asks after the start, and brings the map back.
        EXPECT_FALSE(game->playsLevelBoard()) << c.name;
        c.spoil(*this, true);
    }
    EXPECT_TRUE(start());
    EXPECT_TRUE(game->playsLevelBoard());
}

TEST_F(JigSawGameTest, ALevelOfFixedPiecesEndsWithoutAMove) {
    for (qelJigSawImageInfo *info : infos) info->isFixed = true;
    ASSERT_TRUE(start());
    playOut(5.0f);
    EXPECT_EQ(owner.completions, 1);
}

// The hand shows over an idle piece of the deal, not over one held or never built.
TEST_F(JigSawGameTest, TheHandShowsOverAnIdlePieceThatTheGameBuilt) {
    ASSERT_TRUE(start());
    frames(1);
    qelJigSawGamePiece *p = piece(0);
    ASSERT_EQ(p->state(), qelJigSawGamePiece::kIdle);
    EXPECT_TRUE(p->updateCursor(nullptr));
    ASSERT_TRUE(game->handleEvent(press(paintOf(p))));
    ASSERT_NE(game->heldPiece(), nullptr);
    EXPECT_FALSE(game->heldPiece()->updateCursor(nullptr)) << "held";
    EXPECT_FALSE(qelJigSawGamePiece().updateCursor(nullptr)) << "no game built it";
}

TEST_F(JigSawGameTest, TurnedCopiesAreMadeOnlyWhenTheAngleOrScaleChanges) {
    ASSERT_TRUE(start());
    frames(1);
    qelJigSawGamePiece *p = topmost();
    ASSERT_TRUE(game->handleEvent(press(paintOf(p))));
    ASSERT_EQ(game->heldPiece(), p);
    ASSERT_TRUE(game->handleEvent(press(paintOf(p), qelJigSawGame::kTurnButton)));
    frames(8);
    ASSERT_EQ(p->state(), qelJigSawGamePiece::kHeld);
    ASSERT_NE(p->angle(), 0.0f);
    ASSERT_NE(p->transformed(), nullptr);
    const xuiTexture *turned = p->transformed();
    const uint32_t turnedPixel = turned->getPixel(turned->width() / 2, turned->height() / 2);
    const int32_t turnedWidth = turned->width();
    CopyRequests copies;
    // Frames of a drag: the piece follows the mouse and is told its scale again, as a growth
    // at full size does, with neither angle nor scale changing.
    for (int32_t step = 0; step < 10; ++step) {
        ASSERT_TRUE(game->handleEvent(motion({400 + 10 * step, 400})));
        p->setScale(p->scale());
        frames(1);
    }
    EXPECT_EQ(int(CopyRequests::made.size()), 0);
    EXPECT_EQ(p->transformed(), turned);
    EXPECT_EQ(p->transformed()->getPixel(turned->width() / 2, turned->height() / 2), turnedPixel);
    EXPECT_EQ(p->shadowImage()->rect().x, p->rect().x) << "the shadows still follow";
    // A new scale makes the copies again.
    p->setScale(0.5f);
    EXPECT_GT(int(CopyRequests::made.size()), 0);
    // The old copy is gone (its address may serve the new one): the new one is of the new scale.
    ASSERT_NE(p->transformed(), nullptr);
    EXPECT_LT(p->transformed()->width(), turnedWidth);
}

// A move's frames each ask for the copies that the frame before (or the event that began the
// move) started ahead, in the same order, frames of the same length apart.
TEST_F(JigSawGameTest, EachFrameOfATurnOrAFlightAsksForTheCopiesStartedBeforeIt) {
    for (qelJigSawImageInfo *info : infos) {
        info->embossTexture = &shadowTexture;
        info->liftedShadowImage = addImage(pieces, u"lifted" + info->id(), &shadowTexture);
    }
    const struct {
        const char *what;
        void (*begin)(JigSawGameTest &);
    } moves[] = {
        {"a turn of the held piece",
         [](JigSawGameTest &test) {
             const xuiPoint at = paintOf(test.topmost());
             ASSERT_TRUE(test.game->handleEvent(press(at)));
             ASSERT_TRUE(test.game->handleEvent(press(at, qelJigSawGame::kTurnButton)));
         }},
        {"the skip's flights home", [](JigSawGameTest &test) { test.game->complete(); }},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.what);
        ASSERT_TRUE(start());
        frames(1, kFrame);
        expectFramesTakeTheCopiesStartedAhead([&] { move.begin(*this); });
        game->levelUnloading();
    }
}

// The lifted shadow is hidden while its piece lies loose: a turn then makes no copy of it, and
// picking the piece up turns it like the piece.
TEST_F(JigSawGameTest, AHiddenShadowIsTurnedWhenItIsShown) {
    for (qelJigSawImageInfo *info : infos)
        info->liftedShadowImage = addImage(pieces, u"lifted" + info->id(), &shadowTexture);
    ASSERT_TRUE(start());
    frames(1);
    qelJigSawGamePiece *p = topmost();
    xuiImage *lifted = p->liftedShadowImage();
    ASSERT_NE(lifted, nullptr);
    ASSERT_FALSE(lifted->hasFlags(xuiNode::kNodeFlagRender));
    const float turned = p->angle() == 90.0f ? 180.0f : 90.0f;
    {
        CopyRequests copies;
        p->applyRotation(turned);
        EXPECT_EQ(int(CopyRequests::made.size()), 1) << "the piece's copy alone";
    }
    EXPECT_NE(lifted->angle(), turned);
    ASSERT_TRUE(game->handleEvent(press(paintOf(p))));
    ASSERT_EQ(game->heldPiece(), p);
    EXPECT_TRUE(lifted->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(lifted->angle(), turned);
    ASSERT_NE(lifted->transformed(), nullptr);
    EXPECT_EQ(lifted->transformed()->width(), p->transformed()->width());
    EXPECT_EQ(lifted->transformed()->height(), p->transformed()->height());
}

// Each jigsaw class answers its own kind and its engine families, and no other jigsaw kind.
TEST(JigSawKindsTest, EachClassAnswersItsOwnKind) {
    const qelJigSawGamePiece piece;
    const qelFinalJigSawGamePiece finalPiece;
    const qelJigSawGamePieceGroup group;
    const qelJigSawGamePuzzle puzzle;
    const qelJigSawImageInfo info;
    const struct {
        const xuiNode *node;
        std::vector<int32_t> kinds;
    } rows[] = {
        {&piece, {kKindJigSawGamePiece, kKindImage, kKindControl}},
        {&finalPiece, {kKindFinalJigSawGamePiece, kKindImage, kKindControl}},
        {&group, {kKindJigSawGamePieceGroup, kKindContainer, kKindControl}},
        {&puzzle, {kKindJigSawGamePuzzle, kKindContainer, kKindControl}},
        {&info, {kKindJigSawImageInfo, kKindResource, kKindControl}},
    };
    const int32_t jigsawKinds[] = {kKindFinalJigSawGamePiece,
                                   kKindJigSawGamePiece,
                                   kKindJigSawGamePieceGroup,
                                   kKindJigSawGamePuzzle,
                                   kKindJigSawImageInfo,
                                   kKindContainer,
                                   kKindImage};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kinds.front());
        for (int32_t kind : row.kinds) EXPECT_TRUE(row.node->isKindOf(kind)) << kind;
        for (int32_t kind : jigsawKinds) {
            if (std::find(row.kinds.begin(), row.kinds.end(), kind) == row.kinds.end()) {
                EXPECT_FALSE(row.node->isKindOf(kind)) << kind;
            }
        }
    }
}

}  // namespace
