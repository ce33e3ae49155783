// The hint button: a click asks the game of the play mode for a hint, then the button recharges
// for longer after each use, up to 90 s, takes no clicks and shows no hand meanwhile, stands
// still while disabled, and comes back to its first time when the scene or the map says so.
#include <gtest/gtest.h>

#include "RecordingPlatform.h"
#include "WidgetFixtures.h"
#include "qelHint.h"
#include "qelHintTarget.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiControl.h"
#include "xuiTexture.h"

namespace {

constexpr float kFrame = 0.1f;

class HintApplication : public qelShell {
public:
    void setPlayMode(int32_t mode) { m_playMode = mode; }
};

// A game that counts the hints asked of it.
class CountingGame : public xuiControl, public qelHintTarget {
public:
    void showHint() override { ++hints; }
    int hints = 0;
};

class HintTest : public ::testing::Test {
protected:
    void SetUp() override {
        hint.setRect(0, 0, 64, 48, false);
        hint.setOwner(&owner);
        for (int slot = 0; slot < qelHint::kGameCount; ++slot) hint.setGame(slot, &games[slot]);
        owner.setPlayMode(kModeEyeSpy);
    }
    // Frames of kFrame until the recharge ends; the seconds it took.
    float rechargeSeconds(int limit = 2000) {
        int frames = 0;
        while (hint.recharging() && frames < limit) {
            hint.update(kFrame);
            ++frames;
        }
        return frames * kFrame;
    }

    RecordingPlatform platform;
    HintApplication owner;
    CountingGame games[qelHint::kGameCount];
    qelHint hint;
};

TEST(HintRules, EachRechargeLastsHalfAsLongAgainUpTo90Seconds) {
    const float expected[] = {30.0f, 45.0f, 67.5f, 90.0f, 90.0f};
    float time = qelHint::firstRechargeTime(false);
    EXPECT_FLOAT_EQ(time, 20.0f);
    for (float next : expected) {
        time = qelHint::nextRechargeTime(time);
        EXPECT_FLOAT_EQ(time, next);
    }
    EXPECT_FLOAT_EQ(qelHint::firstRechargeTime(true), 1.0f);
}

TEST(HintRules, TheMeterFillsWithTheRecharge) {
    struct Case {
        float elapsed, time, fraction;
    };
    const Case cases[] = {{0, 20, 0}, {10, 20, 0.5f}, {20, 20, 1}, {30, 20, 1}, {5, 0, 1}, {-1, 20, 0}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(qelHint::meterFraction(c.elapsed, c.time), c.fraction) << c.elapsed << " of " << c.time;
}

TEST(HintRules, EachPlayModeWithHintsHasItsGame) {
    struct Case {
        int32_t mode;
        int slot;
    };
    const Case cases[] = {
        {kModeEyeSpy, qelHint::kEyeSpyArea},
        {kModeSpotDifference, qelHint::kSpotDiffGame},
        {kModeTileGame, qelHint::kTileGame},
        {kModePlaceGame, qelHint::kPlaceGame},
        {kModeWordSearch, qelHint::kWordSearchGame},
        {kModeMatchThree, qelHint::kMatchThreeGame},
        {kModeMahjong, qelHint::kMahjongGame},
        {kModeJigSaw, -1},
        {kModeMap, -1},
        {kModeFinalPuzzle, -1},
    };
    for (const Case &c : cases) EXPECT_EQ(qelHint::gameSlotOfMode(c.mode), c.slot) << c.mode;
}

TEST_F(HintTest, AClickAsksTheGameOfThePlayModeAndStartsARecharge) {
    hint.handleEvent(mouseMotion(10, 10));
    hint.handleEvent(mouseDown(10, 10));
    hint.handleEvent(mouseUp(10, 10));
    xuiDrawContext context(nullptr);
    hint.render(context);
    hint.update(kFrame);
    EXPECT_EQ(games[qelHint::kEyeSpyArea].hints, 1);
    EXPECT_TRUE(hint.recharging());
    // While recharging a click does nothing and the pointer is no hand.
    EXPECT_FALSE(hint.handleEvent(mouseMotion(12, 12)));
    EXPECT_FALSE(hint.handleEvent(mouseDown(12, 12)));
    EXPECT_FALSE(hint.updateCursor(nullptr));
    EXPECT_NEAR(rechargeSeconds(), 20.0f, 2 * kFrame);
    EXPECT_EQ(hint.state(), xuiButton::kNormal);
    EXPECT_TRUE(hint.updateCursor(nullptr));
}

TEST_F(HintTest, TheRechargeGrowsWithEachUseUntilItIsReset) {
    const float expected[] = {20.0f, 30.0f, 45.0f, 67.5f, 90.0f, 90.0f};
    for (float seconds : expected) {
        hint.use();
        EXPECT_NEAR(rechargeSeconds(), seconds, 2 * kFrame);
    }
    EXPECT_EQ(games[qelHint::kEyeSpyArea].hints, 6);
    hint.reset();
    EXPECT_FLOAT_EQ(hint.rechargeTime(), 20.0f);
}

TEST_F(HintTest, ADisabledButtonKeepsItsMeterUntilEnabled) {
    hint.use();
    for (int i = 0; i < 100; ++i) hint.update(kFrame);
    hint.setState(xuiButton::kDisabled);
    for (int i = 0; i < 300; ++i) hint.update(kFrame);
    EXPECT_TRUE(hint.recharging());
    EXPECT_NEAR(hint.rechargeElapsed(), 10.0f, kFrame);
    EXPECT_FALSE(hint.updateCursor(nullptr));
    hint.setState(xuiButton::kNormal);
    EXPECT_NEAR(rechargeSeconds(), 10.0f, 2 * kFrame);
}

TEST_F(HintTest, BackToTheFirstTimeARunningLongRechargeEndsAtOnce) {
    hint.use();
    rechargeSeconds();
    hint.use();
    rechargeSeconds();
    hint.use();
    EXPECT_FLOAT_EQ(hint.rechargeTime(), 45.0f);
    for (int i = 0; i < 250; ++i) hint.update(kFrame);
    // Two finds in the scene: the elapsed 25 s are past the first time.
    hint.resetRechargeTime();
    EXPECT_TRUE(hint.recharging());
    hint.update(kFrame);
    EXPECT_FALSE(hint.recharging());
    EXPECT_FLOAT_EQ(hint.rechargeTime(), 30.0f);
}

TEST_F(HintTest, AModeWithoutHintsGivesNoneButStillRecharges) {
    owner.setPlayMode(kModeJigSaw);
    hint.use();
    for (const CountingGame &game : games) EXPECT_EQ(game.hints, 0);
    EXPECT_TRUE(hint.recharging());
    // A game that is not there gives no hint either.
    owner.setPlayMode(kModeMahjong);
    hint.setGame(qelHint::kMahjongGame, nullptr);
    hint.reset();
    hint.use();
    EXPECT_TRUE(hint.recharging());
}

TEST_F(HintTest, UnlimitedHintsNeverRecharge) {
    owner.options().unlimitedHints = true;
    hint.reset();
    EXPECT_FLOAT_EQ(hint.rechargeTime(), 1.0f);
    hint.use();
    hint.use();
    EXPECT_EQ(games[qelHint::kEyeSpyArea].hints, 2);
    EXPECT_FALSE(hint.recharging());
}

TEST_F(HintTest, TheMeterFillsThePushedFaceFromTheLeftInsideItsInset) {
    TestImage pushedImage(100, 40), disabledImage(100, 40);
    xuiTexture pushed(pushedImage.get()), disabled(disabledImage.get());
    hint.setTexture(&pushed, xuiButton::slotOf(xuiButton::kPushed));
    hint.setTexture(&disabled, xuiButton::slotOf(xuiButton::kDisabled));
    hint.setRect(10, 20, 100, 40, false);
    hint.use();
    for (int i = 0; i < 50; ++i) hint.update(kFrame);
    TargetContext target;
    hint.render(target.context);
    // A quarter of 20 s: a quarter of the face, clipped 6 pixels in at the sides and 12 at the top.
    const std::vector<RecordedQuad> face = platform.quadsOf(pushedImage.get());
    ASSERT_EQ(face.size(), 1u);
    EXPECT_FLOAT_EQ(face[0].x(), 10.0f);
    EXPECT_NEAR(face[0].w(), 25.0f, 1.0f);
    EXPECT_EQ(xuiRect(face[0].clipX, face[0].clipY, face[0].clipW, face[0].clipH), xuiRect(16, 32, 88, 28));
    ASSERT_EQ(platform.quadsOf(disabledImage.get()).size(), 1u);
    EXPECT_FLOAT_EQ(platform.quadsOf(disabledImage.get())[0].w(), 100.0f);
}

TEST_F(HintTest, WithoutTheApplicationNothingHappens) {
    hint.setOwner(nullptr);
    hint.use();
    EXPECT_EQ(games[qelHint::kEyeSpyArea].hints, 0);
    EXPECT_FALSE(hint.recharging());
    hint.reset();
    EXPECT_FLOAT_EQ(hint.rechargeTime(), 20.0f);
}

}  // namespace
