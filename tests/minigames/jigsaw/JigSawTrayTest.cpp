// The tray of spare pieces with 3 and with 6 pieces: how many are shown and where, the arrows'
// states and scrolling, a click on a piece's paint handing it to the game (and on a clear
// pixel taking nothing), the tray locked until a piece snaps home, and its reset.
#include <gtest/gtest.h>

#include "JigSawFixture.h"
#include "qelJigSawGameScrollBox.h"
#include "xuiButton.h"

namespace {

class JigSawTrayTest : public JigSawFixture {
protected:
    // A piece 100 wide leaves 5 px at either side, and the height gives four places of 124 px
    // each.
    static constexpr xuiRect kTray{900, 100, 110, 500};

    void SetUp() override {
        JigSawFixture::SetUp();
        tray = new qelJigSawGameScrollBox();
        tray->setRect(kTray.x, kTray.y, kTray.w, kTray.h, false);
        // Its own size, not its pieces'.
        for (int side = 0; side < 4; ++side) tray->setFitFlag(side, 0);
        screen.addChild(tray);
        up = new xuiButton();
        down = new xuiButton();
        screen.addChild(up);
        screen.addChild(down);
        // The arrows and the game are connected before a test fills the tray: the layout sets the
        // arrows' states, and a piece taken from the tray is handed to this game.
        tray->setArrows(up, down);
        tray->setGame(game);
    }
    // Pieces of the fixture's mask (100 x 100 here, their corner clear) put in the tray, each
    // after its shadow.
    void fill(int32_t count) {
        // The clear 20 x 20 corner gives the tests a spot inside a piece's rectangle that has no
        // paint: 5 px in from the corner misses, 50 px in hits.
        paint(smallMask, 100, 100, [](int32_t x, int32_t y) { return x < 20 && y < 20 ? 0u : 0xffffffffu; });
        for (int32_t i = 0; i < count; ++i) {
            looks.push_back(std::make_unique<qelJigSawImageInfo>());
            // The shadow goes in before its piece, so shadows stand at even child indices and
            // pieces at odd ones: piece i is child 2 * i + 1.
            looks.back()->shadowImage = addImage(tray, u"traysh", nullptr);
            auto *p = new qelJigSawGamePiece();
            p->setGame(game);
            p->takeLooks(*looks.back());
            p->cutFromPicture(smallMask, pictureTexture, {0, 0}, {0, 0});
            p->setRect(0, 0, 100, 100, false);
            // Starts hidden, so a piece found with its render flag set was shown by the tray.
            p->setShown(false);
            tray->addChild(p);
            held.push_back(p);
        }
        // Runs once all the pieces are in, since the tests read shown() and the arrows' states
        // right after filling.
        tray->layout();
    }
    xuiTexture smallMask;
    qelJigSawGameScrollBox *tray = nullptr;
    xuiButton *up = nullptr;
    xuiButton *down = nullptr;
    // The pieces in the order they were added, not only those shown; a piece taken out of the tray
    // stays in this list.
    std::vector<qelJigSawGamePiece *> held;
    std::vector<std::unique_ptr<qelJigSawImageInfo>> looks;
};

TEST_F(JigSawTrayTest, ThreePiecesAllShowCentredWithBothArrowsOff) {
    fill(3);
    ASSERT_EQ(tray->shown().size(), 3u);
    EXPECT_EQ(up->state(), xuiButton::kDisabled);
    EXPECT_EQ(down->state(), xuiButton::kDisabled);
    // (500 - 2) / 4 gives 124 px a place, the same division by four although only three pieces are
    // here.
    const int32_t step = (kTray.h - 2) / 4;
    for (size_t i = 0; i < 3; ++i) {
        const qelJigSawGamePiece *p = tray->shown()[i];
        EXPECT_TRUE(p->hasFlags(xuiNode::kNodeFlagRender));
        EXPECT_EQ(p->rect().x, (kTray.w - 100) / 2);
        // The three places take 372 px, which leaves 64 above them, and a piece sits 12 px down in
        // its place: y is 76, 200 and 324, counted from the tray's own top.
        EXPECT_EQ(p->rect().y, (kTray.h - 3 * step) / 2 + int32_t(i) * step + (step - 100) / 2);
    }
}

TEST_F(JigSawTrayTest, SixPiecesScrollTwiceAndNoFurther) {
    fill(6);
    struct Step {
        const char *name;
        int32_t scroll;  // 1 down, -1 up, 0 none
        // A child index, not a piece number: the shadows are counted too, so one scroll moves it
        // by 2.
        int32_t firstIndex;
        xuiButton::State upState, downState;
    };
    // The rows run on one tray, each from where the one before left it, so their order matters.
    // Six pieces with four in view allow two scrolls down, and the refused third leaves the index
    // at 5.
    const Step steps[] = {
        {"first page", 0, 1, xuiButton::kDisabled, xuiButton::kNormal},
        {"down once", 1, 3, xuiButton::kNormal, xuiButton::kNormal},
        {"down twice", 1, 5, xuiButton::kNormal, xuiButton::kDisabled},
        {"a third is refused", 1, 5, xuiButton::kNormal, xuiButton::kDisabled},
        {"up again", -1, 3, xuiButton::kNormal, xuiButton::kNormal},
    };
    for (const Step &s : steps) {
        if (s.scroll > 0) tray->scrollDown();
        if (s.scroll < 0) tray->scrollUp();
        EXPECT_EQ(tray->firstIndex(), s.firstIndex) << s.name;
        ASSERT_EQ(tray->shown().size(), 4u) << s.name;
        // Halving the odd child index gives the piece's number: 1, 3 and 5 become 0, 1 and 2.
        EXPECT_EQ(tray->shown().front(), held[size_t(s.firstIndex / 2)]) << s.name;
        EXPECT_EQ(up->state(), s.upState) << s.name;
        EXPECT_EQ(down->state(), s.downState) << s.name;
    }
}

TEST_F(JigSawTrayTest, ATakenPieceIsHeldByTheGameAndLocksTheTrayUntilAPieceSnaps) {
    ASSERT_TRUE(start());
    frames(1);
    fill(3);
    ASSERT_EQ(tray->shown().size(), 3u);
    qelJigSawGamePiece *first = tray->shown()[0];
    // Taken with true for the coordinates the mouse events use; the plain rect() counts from the
    // tray.
    const xuiRect at = first->getRect(true);
    EXPECT_FALSE(tray->handleEvent(press({at.x + 5, at.y + 5}))) << "a clear pixel takes nothing";
    ASSERT_TRUE(tray->handleEvent(press({at.x + 50, at.y + 50})));
    EXPECT_EQ(game->heldPiece(), first);
    EXPECT_EQ(first->parent(), game) << "out of the tray, held by the game";
    EXPECT_EQ(first->state(), qelJigSawGamePiece::kGrowingHeld);
    EXPECT_EQ(tray->shown().size(), 2u);
    // Read after the first piece has gone, as the piece now in front is another one.
    const xuiRect next = tray->shown()[0]->getRect(true);
    EXPECT_FALSE(tray->handleEvent(press({next.x + 50, next.y + 50}))) << "locked";
    // Called directly here, with no piece snapped home. The press after it is at the same point as
    // the refused one, so only the lock can explain the different answer.
    tray->clearSelection();
    EXPECT_TRUE(tray->handleEvent(press({next.x + 50, next.y + 50})));
}

TEST_F(JigSawTrayTest, AResetTakesEveryPieceOutAndLeavesTheTrayEmpty) {
    ASSERT_TRUE(start());
    fill(3);
    // Counted after the fill, which puts its pieces in the tray only, so the growth by 6 comes
    // from the reset alone.
    const int32_t loose = pieces->childCount();
    tray->reset();
    EXPECT_EQ(tray->childCount(), 0);
    EXPECT_TRUE(tray->shown().empty());
    EXPECT_EQ(pieces->childCount(), loose + 3 * 2) << "each piece and its shadow among the loose pieces";
}

}  // namespace
