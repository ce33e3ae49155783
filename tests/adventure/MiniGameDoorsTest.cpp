// The mini-game doors: closed and drawn after a reset, opening while their animation plays once,
// open (and hidden) when it has ended; without an animation they open on the next frame.
#include <gtest/gtest.h>

#include "qelMiniGameDoors.h"
#include "xuiImage.h"

namespace {

class MiniGameDoorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doors.setFlag(xuiNode::kNodeFlagsUpdateRender | xuiNode::kNodeFlagEvents, false);
        doors.addChild(&animation);
        doors.setAnimation(&animation);
        animation.setFrame(2);
    }
    void TearDown() override { doors.removeAllChildren(); }

    qelMiniGameDoors doors;
    xuiImage animation;
};

TEST_F(MiniGameDoorsTest, ResetDrawsThemClosedWithoutAnimating) {
    animation.setPlayType(xuiImage::kPlayRepeat);
    doors.reset();
    EXPECT_EQ(doors.state(), qelMiniGameDoors::kClosed);
    EXPECT_TRUE(doors.hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(doors.hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_EQ(animation.frame(), 0);
    EXPECT_EQ(animation.playType(), xuiImage::kPlayStop);
    EXPECT_TRUE(animation.hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(doors.isOpen());
}

TEST_F(MiniGameDoorsTest, TheyAreOpenOnceTheirAnimationHasPlayedItsSinglePass) {
    doors.reset();
    doors.open(5.0f);
    EXPECT_EQ(animation.playType(), xuiImage::kPlaySingleShot);
    EXPECT_TRUE(animation.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_TRUE(doors.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_FLOAT_EQ(doors.duration(), 5.0f);
    // Longer than the duration given: the animation, not the duration, ends the opening.
    for (int frame = 0; frame < 200; ++frame) doors.update(0.033f);
    EXPECT_EQ(doors.state(), qelMiniGameDoors::kOpening);
    animation.setPlayType(xuiImage::kPlayStop);
    doors.update(0.033f);
    EXPECT_TRUE(doors.isOpen());
    EXPECT_FALSE(doors.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_FALSE(animation.hasFlags(xuiNode::kNodeFlagsUpdateRender));
}

TEST_F(MiniGameDoorsTest, WithoutAnAnimationTheyOpenOnTheNextFrame) {
    qelMiniGameDoors bare;
    bare.reset();
    bare.open(5.0f);
    EXPECT_FALSE(bare.isOpen());
    bare.update(0.033f);
    EXPECT_TRUE(bare.isOpen());
}

TEST_F(MiniGameDoorsTest, ClosedDoorsStayClosedWhenUpdated) {
    doors.reset();
    doors.update(1.0f);
    EXPECT_EQ(doors.state(), qelMiniGameDoors::kClosed);
}

}  // namespace
