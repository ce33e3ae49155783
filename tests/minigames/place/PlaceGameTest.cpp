// A place game over the real platform library: four twin pieces 40 x 40 (an opaque 20 x 20 square
// in the middle) at x 50, 150, 250, 350 on the left picture and 500 further right on the right
// one, a tray at (100, 640) 880 x 110; the deal, pick-up, carrying and drops, the end, skip,
// hints, a new deal after a restart, the reset, a refused level, pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTemplates.h"
#include "MiniGameFixtures.h"
#include "RecordingScore.h"
#include "ScriptedRandom.h"
#include "qelPlaceGame.h"
#include "qelPlaceGameObject.h"
#include "qelPlaceGameObjects.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"

namespace {

constexpr int32_t kPairs = 4;
constexpr int32_t kOffset = 500;

// For a 40 x 40 piece this point lies inside the opaque square of its texture, so a click there
// hits paint.
xuiPoint centre(const xuiControl *control) {
    return {control->rect().x + control->rect().w / 2, control->rect().y + control->rect().h / 2};
}

// The scene the tests share: a document that owns the game, a ui container with the animation
// templates and the tray, and a board with the two pictures. A test scripts the draws and deals
// with dealInOrder, moves pieces with carry, lets time pass with frames, and then reads the game,
// the owner and the score.
struct PlaceScreen {
    PlaceScreen() {
        document.addChild(&game);
        pieceTexture = squareTexture(40, 40, {10, 10, 20, 20}, 0xc03020);
        backgroundTexture = squareTexture(400, 300, {0, 0, 400, 300}, 0x406080);
        animationTexture = squareTexture(20, 10, {0, 0, 20, 10}, 0xffffff);
        auto *ui = new xuiContainer;
        ui->setRect(0, 0, 1024, 768, false);
        game.addChild(ui);
        addAnimationTemplates(ui, animationTexture.get());
        tray = new xuiContainer;
        tray->setId(u"poguicontainer");
        tray->setRect(0, 0, 1024, 768, false);
        ui->addChild(tray);
        auto *board = new qelPlaceGameObjects;
        board->setRect(0, 0, 1024, 768, false);
        game.addChild(board);
        const auto twins = addTwinPictures<qelPlaceGameObject>(board, kPairs, kOffset, u"piece", pieceTexture.get(),
                                                               backgroundTexture.get());
        pieces[0] = twins[0];
        pieces[1] = twins[1];
        game.setOwner(&owner);
        game.setScoreKeeper(&score);
        game.setTray({100, 640, 880, 110});
        game.setOffset(kOffset);
        // The game goes on drawing from this member, so a test changes the coming draws by
        // assigning a new script to it.
        game.setRandomSource(random);
        game.setPanelBar(&bar);
        // The templates have to be in the game's tree by now, since they are looked for there.
        EXPECT_TRUE(game.bindAnimations());
        game.setLevelBoard(board);
    }
    // This runs before the members are destroyed, so nodes waiting for deletion go while the
    // textures still exist.
    ~PlaceScreen() { xuiDeleteDeferred(); }

    // A deal of the first count pieces in order, each taken from the listed picture.
    void dealInOrder(const std::vector<bool> &right) {
        // The length of the list is the number of pieces dealt, and true takes a pair's piece out
        // of the right picture: {true, false} opens the first pair's gap on the right and the
        // second's on the left.
        random = ScriptedRandom(drawsInOrder(kPairs, right));
        game.start(int32_t(right.size()));
    }
    // Picks the tray piece up and drops it at the point.
    void carry(size_t trayIndex, int32_t x, int32_t y) {
        // The index counts the pieces still in the tray. After a right drop the next piece moves
        // up, so placing the pieces in turn uses index 0 each time.
        const xuiPoint at = centre(game.tray().at(trayIndex));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game.handleEvent(click(at.x, at.y)));
        EXPECT_TRUE(game.handleEvent(mouseEvent(xuiEventMouseMotion, x, y)));
        // The drop is a second click, not the release of the first.
        EXPECT_TRUE(game.handleEvent(click(x, y)));
    }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            // Deferred deletions are carried out after each update, so nodes given up in one frame
            // are gone before the next.
            xuiUpdateTraversal(0.033f).apply(&document);
            xuiDeleteDeferred();
        }
    }
    static bool shown(const xuiNode *node) { return node->hasFlags(xuiNode::kNodeFlagRender); }

    // Members are destroyed in reverse order, so the textures, declared ahead of the document,
    // outlive the nodes that draw them.
    std::unique_ptr<xuiTexture> pieceTexture, backgroundTexture, animationTexture;
    xuiControl bar;
    xuiDocument document;  // owns the game
    // Made on the heap because the document deletes it; the reference is just a short way to reach
    // it.
    qelPlaceGame &game = *new qelPlaceGame;
    xuiContainer *tray;
    // The first index is the picture, 0 for left and 1 for right; the second is the pair.
    std::vector<qelPlaceGameObject *> pieces[2];
    GameOwner owner;
    RecordingScore score;
    // A placeholder script, replaced by dealInOrder before a deal.
    ScriptedRandom random{{0}};
};

using PlaceGameTest = RealPlatformTest;

TEST_F(PlaceGameTest, ADealTakesPiecesOutOfOnePictureAndLaysThemInTheTray) {
    PlaceScreen screen;
    screen.dealInOrder({true, false, true});
    EXPECT_EQ(screen.game.pieceCount(), 3);
    EXPECT_EQ(screen.game.state(), qelPlaceGame::kPlay);
    // A dealt piece is hidden in the picture it was taken from while its twin stays. The fourth
    // pair is not dealt and shows on both sides.
    const bool shown[2][kPairs] = {{true, false, true, true}, {false, true, false, true}};
    for (int32_t side : {0, 1})
        for (int32_t pair = 0; pair < kPairs; ++pair)
            EXPECT_EQ(PlaceScreen::shown(screen.pieces[side][pair]), shown[side][pair]) << side << pair;
    ASSERT_EQ(screen.game.tray().size(), 3u);
    EXPECT_EQ(screen.tray->childCount(), 3);
    // Three slots of 80 centred in 880 from x 100: 420, each 40-wide piece in the middle of its slot.
    for (size_t i = 0; i < 3; ++i) {
        // Vertically, a piece 40 high in the tray's 110 leaves 35 above it: 640 + 35 = 675.
        EXPECT_EQ(screen.game.tray()[i]->rect(), xuiRect(440 + 80 * int32_t(i), 675, 40, 40)) << i;
        EXPECT_TRUE(PlaceScreen::shown(screen.game.tray()[i]));
    }
    // The piece in the tray is a copy. It points to the hidden piece of the picture, and its
    // target is that piece's rectangle: x 50 + 500 on the right.
    EXPECT_EQ(screen.game.tray()[0]->picturePiece(), screen.pieces[1][0]);
    EXPECT_EQ(screen.game.tray()[0]->target(), xuiRect(550, 200, 40, 40)) << "the gap it came from";
}

TEST_F(PlaceGameTest, ARightDropFillsTheGapScoresAndLaysTheTrayOutAgain) {
    PlaceScreen screen;
    screen.dealInOrder({true, false});
    qelPlaceGameObject *copy = screen.game.tray()[0];
    // The gap covers x 550 to 589 and y 200 to 239, so (545, 244) is the far corner of what the
    // tolerance still accepts.
    screen.carry(0, 550 - 5, 200 + 39 + 5);
    EXPECT_TRUE(copy->placed());
    EXPECT_FALSE(PlaceScreen::shown(copy));
    EXPECT_TRUE(PlaceScreen::shown(screen.pieces[1][0])) << "the gap is filled";
    // The score gets the gap's corner, not the point of the drop at (545, 244).
    EXPECT_EQ(screen.score.events, std::vector<std::string>{"addStdObjectFound 550 200"});
    EXPECT_EQ(screen.owner.placed, 1);
    EXPECT_EQ(screen.game.animations().liveCount(), 2u) << "a success on each picture";
    ASSERT_EQ(screen.game.tray().size(), 1u);
    EXPECT_EQ(screen.game.tray()[0]->rect().x, 500 + 20) << "one slot centred now";
    EXPECT_EQ(screen.game.state(), qelPlaceGame::kPlay);
    // The placed copy leaves the tray's container at the drop itself, before any update.
    EXPECT_EQ(screen.tray->childCount(), 1);
}

TEST_F(PlaceGameTest, AWrongDropGlidesBackWithoutPenalty) {
    PlaceScreen screen;
    screen.dealInOrder({false, false});
    qelPlaceGameObject *copy = screen.game.tray()[1];
    // The slot is kept before the pick-up, to compare with where the glide ends.
    const xuiPoint slot = copy->trayPosition();
    const xuiPoint at = centre(copy);
    ASSERT_TRUE(screen.game.handleEvent(click(at.x, at.y)));
    EXPECT_EQ(screen.game.carried(), copy);
    EXPECT_EQ(screen.tray->childAt(screen.tray->childCount() - 1), copy) << "in front of the tray";
    EXPECT_TRUE(screen.game.handleEvent(mouseEvent(xuiEventMouseMotion, 400, 500)));
    EXPECT_EQ(copy->rect(), xuiRect(380, 480, 40, 40)) << "centred on the pointer";
    EXPECT_TRUE(screen.game.handleEvent(click(300, 300, 3))) << "another button is swallowed";
    EXPECT_EQ(screen.game.carried(), copy);
    // Letting the button go while a piece is carried is not taken by the game, so the piece stays
    // on the pointer until the next click.
    EXPECT_FALSE(screen.game.handleEvent(mouseEvent(xuiEventMouseButtonUp, 400, 500)));
    EXPECT_TRUE(screen.game.handleEvent(click(400, 500)));
    EXPECT_EQ(screen.game.carried(), nullptr);
    EXPECT_TRUE(copy->gliding());
    // Eight frames are 0.264 s, with the piece still on its way; sixteen are 0.528 s, by which
    // time the glide is over.
    screen.frames(8);
    EXPECT_NE(copy->rect().x, slot.x);
    screen.frames(8);
    EXPECT_FALSE(copy->gliding());
    EXPECT_EQ(xuiPoint(copy->rect().x, copy->rect().y), slot);
    EXPECT_TRUE(screen.score.events.empty());
    EXPECT_EQ(screen.owner.placed, 0);
    EXPECT_FALSE(copy->placed());
}

// In a tray 30 high the 40-high pieces lie at scale 0.75. A piece caught again while it glides
// back after a wrong drop stops gliding at full size, and its next glide ends at the tray's scale.
TEST_F(PlaceGameTest, APieceCaughtWhileItGlidesBackIsCarriedAndReturnsAtTheTraysScale) {
    PlaceScreen screen;
    // The tray is changed before the deal, because the deal lays the pieces out at the tray's
    // scale: 30 / 40 = 0.75.
    screen.game.setTray({100, 640, 880, 30});
    screen.dealInOrder({false});
    qelPlaceGameObject *copy = screen.game.tray()[0];
    ASSERT_FLOAT_EQ(copy->scaleX(), 0.75f);
    const xuiPoint slot = copy->trayPosition();
    screen.carry(0, 400, 500);
    ASSERT_TRUE(copy->gliding());
    screen.frames(15);  // near the end of its glide, inside the tray again
    ASSERT_TRUE(copy->gliding());
    const xuiPoint at = centre(copy);
    ASSERT_TRUE(screen.game.handleEvent(click(at.x, at.y)));
    EXPECT_EQ(screen.game.carried(), copy);
    EXPECT_FALSE(copy->gliding());
    EXPECT_FLOAT_EQ(copy->scaleX(), 1.0f);
    const xuiRect carried = copy->rect();
    // With the 15 frames before, these five go past the end of the first glide, so a glide still
    // running would have moved or shrunk the piece by now.
    screen.frames(5);
    EXPECT_EQ(copy->rect(), carried) << "it no longer glides under the pointer";
    EXPECT_TRUE(screen.game.handleEvent(mouseEvent(xuiEventMouseMotion, 400, 500)));
    EXPECT_TRUE(screen.game.handleEvent(click(400, 500)));
    screen.frames(20);
    EXPECT_FALSE(copy->gliding());
    EXPECT_FLOAT_EQ(copy->scaleX(), 0.75f);
    EXPECT_EQ(xuiPoint(copy->rect().x, copy->rect().y), slot);
    // The texture size follows the scale as well: 40 x 0.75 = 30.
    EXPECT_EQ(xuiPoint(copy->textureWidth(), copy->textureHeight()), xuiPoint(30, 30));
}

TEST_F(PlaceGameTest, OnlyAClickOnATrayPiecePicksUp) {
    PlaceScreen screen;
    screen.dealInOrder({false});
    // This is the middle of the open gap on the left picture: with nothing carried, a click there
    // does nothing.
    EXPECT_FALSE(screen.game.handleEvent(click(70, 220))) << "outside the tray it passes on";
    EXPECT_FALSE(screen.game.handleEvent(click(445, 680))) << "a transparent corner of the piece";
    EXPECT_FALSE(screen.game.handleEvent(click(500, 695, 3)));
    EXPECT_EQ(screen.game.state(), qelPlaceGame::kPlay);
}

TEST_F(PlaceGameTest, TheGameEndsWhenTheTrayIsEmptyAndTheAnimationsHaveEnded) {
    PlaceScreen screen;
    screen.dealInOrder({false, true});
    screen.carry(0, 70, 220);
    // The second pair's right gap starts at 150 + 500 = 650, so its middle is at x 670. The piece
    // is at index 0 again, as the first has left the tray.
    screen.carry(0, 670, 220);
    EXPECT_EQ(screen.game.state(), qelPlaceGame::kAllPlaced);
    screen.frames(1);
    EXPECT_EQ(screen.owner.completed, 0) << "the successes still play";
    // Thirty frames, about one second, outlast the successes. The end must be reported once,
    // however many updates follow it.
    screen.frames(30);
    EXPECT_EQ(screen.owner.completed, 1);
    EXPECT_EQ(screen.game.state(), qelPlaceGame::kIdle);
    EXPECT_EQ(screen.game.animations().liveCount(), 0u);
    EXPECT_EQ(screen.owner.placed, 2);
}

TEST_F(PlaceGameTest, SkipPutsTheTrayPiecesBackWithoutScore) {
    PlaceScreen screen;
    screen.dealInOrder({false, true, false});
    screen.game.complete();
    // The three dealt pairs show on both sides as soon as complete returns, but the owner hears of
    // the end in the next update.
    for (int32_t pair = 0; pair < 3; ++pair) {
        EXPECT_TRUE(PlaceScreen::shown(screen.pieces[0][pair]));
        EXPECT_TRUE(PlaceScreen::shown(screen.pieces[1][pair]));
    }
    EXPECT_TRUE(screen.score.events.empty());
    screen.frames(1);
    EXPECT_EQ(screen.owner.completed, 1);
    EXPECT_EQ(screen.owner.placed, 0);
}

TEST_F(PlaceGameTest, AHintPointsAtAGapAndIsChargedOnlyWithPiecesInTheTray) {
    PlaceScreen screen;
    screen.dealInOrder({false, true});
    // The new script is set after the deal has used its own draws. The hint's draw of 1 picks the
    // second of the two pieces in the tray.
    screen.random = ScriptedRandom({1});
    screen.game.showHint();
    EXPECT_EQ(screen.score.events, std::vector<std::string>{"subtractHintPenalty"});
    auto *hint = xuiNodeSearchTraversal::findById<qelEyeSpyAnimation>(&screen.game, u"eyespyanimhint");
    EXPECT_TRUE(PlaceScreen::shown(hint));
    // The gap at (650, 200) is 40 x 40 with its middle at (670, 220), and a 10 x 10 hint centred
    // there starts at (665, 215).
    EXPECT_EQ(hint->rect(), xuiRect(665, 215, 10, 10)) << "on the second piece's gap, on the right picture";
    // Completing empties the tray, so the next hint has no gap to point at and costs nothing.
    screen.game.complete();
    screen.game.showHint();
    EXPECT_EQ(screen.score.events.size(), 1u);
}

TEST_F(PlaceGameTest, ARestartDealsAgain) {
    PlaceScreen screen;
    screen.dealInOrder({false, false});
    // The first deal is left half played, with one piece placed and one in the tray, and the game
    // is started again without a reset.
    screen.carry(0, 70, 220);
    screen.dealInOrder({true, true, true});
    // One frame carries out the deferred deletions, so the children counted below are the new
    // deal's alone.
    screen.frames(1);
    EXPECT_EQ(screen.game.pieceCount(), 3);
    EXPECT_EQ(screen.game.tray().size(), 3u);
    EXPECT_EQ(screen.tray->childCount(), 3) << "the last deal's copies are gone";
    for (int32_t pair = 0; pair < 3; ++pair) {
        // The second left piece was still missing when the game restarted, so the new deal must
        // have put it back before opening its gaps on the right.
        EXPECT_TRUE(PlaceScreen::shown(screen.pieces[0][pair])) << pair;
        EXPECT_FALSE(PlaceScreen::shown(screen.pieces[1][pair])) << pair;
    }
    EXPECT_TRUE(PlaceScreen::shown(screen.pieces[0][3]));
}

TEST_F(PlaceGameTest, AResetLetsGoOfEveryCopyAndAnimation) {
    PlaceScreen screen;
    screen.dealInOrder({false, false});
    // The drop leaves success animations running and one copy in the tray, so the reset has both
    // to clear.
    screen.carry(0, 70, 220);
    screen.game.reset();
    xuiDeleteDeferred();
    EXPECT_EQ(screen.game.pieceCount(), 0);
    EXPECT_TRUE(screen.game.tray().empty());
    EXPECT_EQ(screen.tray->childCount(), 0);
    EXPECT_EQ(screen.game.animations().liveCount(), 0u);
    auto *wrong = xuiNodeSearchTraversal::findById<qelEyeSpyAnimation>(&screen.game, u"eyespyanimwrong");
    // The parent is the ui container, to which the fixture added the templates and the tray; an
    // animation copy left there would raise the count.
    EXPECT_EQ(xuiCast<xuiContainer>(wrong->parent())->childCount(), 4) << "the templates, the tray and no copy";
}

TEST_F(PlaceGameTest, WithoutThePanelBarTheTrayStaysEmpty) {
    PlaceScreen screen;
    // The bar is taken away before the deal, which still takes a piece out of the picture but puts
    // no copy in the tray.
    screen.game.setPanelBar(nullptr);
    screen.dealInOrder({false});
    EXPECT_TRUE(screen.game.tray().empty());
    EXPECT_EQ(screen.game.pieceCount(), 1);
}

TEST_F(PlaceGameTest, ALevelWithoutTwinsIsRefused) {
    PlaceScreen screen;
    // The third piece of the right picture now claims the left side, so the third pair no longer
    // has one piece on each.
    screen.pieces[1][2]->setSide(qelPlaceGameObject::kLeft);
    testing::internal::CaptureStderr();
    // A piece's parent is its picture and the picture's parent is the board. The fixture had this
    // board accepted already, so the refusal must also drop the level the game held.
    screen.game.setLevelBoard(screen.pieces[0][0]->parent()->parent());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("place game level refused: piece 'piece2' is not on the side"), std::string::npos)
        << message;
    EXPECT_FALSE(screen.game.hasLevel());
    // Starting without a level deals nothing.
    screen.game.start(3);
    EXPECT_EQ(screen.game.pieceCount(), 0);
}

TEST_F(PlaceGameTest, TheGapAndTheTrayPieceAreDrawn) {
    PlaceScreen screen;
    screen.dealInOrder({false});
    const std::unique_ptr<xuiTexture> drawn = drawScreen(screen.document);
    xuiTexture &target = *drawn;
    // The point is the middle of the first left piece, where its opaque square would be red, so
    // the background's colour proves the piece is not drawn.
    EXPECT_EQ(targetPixel(target, 70, 220), 0x406080u) << "the gap shows the background";
    EXPECT_EQ(targetPixel(target, 570, 220), 0xc03020u) << "its twin stays";
    const xuiPoint inTray = centre(screen.game.tray()[0]);
    EXPECT_EQ(targetPixel(target, inTray.x, inTray.y), 0xc03020u) << "the loose piece in the tray";
}

}  // namespace
