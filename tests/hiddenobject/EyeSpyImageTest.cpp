// A findable image's found animation over the real platform library: the image leaves its layer
// for the area, pulses twice, flies to its list entry shrinking toward the entry's width, and
// goes back to the end of its layer; the reset of a found image.
#include <gtest/gtest.h>

#include <vector>

#include "qelEyeSpyImage.h"
#include "qelEyeSpySet.h"
#include "xuiContainer.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {

class EyeSpyImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zebBind(); }
    static void TearDownTestSuite() { zebUnbind(); }

    EyeSpyImageTest() : texture(zebCreateTexture(100, 40)) {
        for (qelEyeSpyImage *image : {first, picked, last}) layer->addChild(image);
        picked->setTexture(&texture);
        picked->setRect(50, 60, 100, 40, false);
        set.addImage(picked);
        picked->setSet(&set);
        picked->setFlightTarget(500, 300, 60, 20);
    }
    ~EyeSpyImageTest() override {
        // The image may stand in either container; each deletes its own children.
        delete area;
        delete layer;
    }

    // Steps at the game's frame time until the image is done, giving the phases it went through.
    std::vector<int32_t> runToDone() {
        std::vector<int32_t> phases;
        for (int frame = 0; frame < 200 && !picked->done(); ++frame) {
            if (phases.empty() || phases.back() != picked->phase()) phases.push_back(picked->phase());
            picked->update(0.033f);
        }
        return phases;
    }

    xuiTexture texture;
    xuiContainer *layer = new xuiContainer;
    xuiContainer *area = new xuiContainer;
    qelEyeSpyImage *first = new qelEyeSpyImage, *picked = new qelEyeSpyImage, *last = new qelEyeSpyImage;
    qelEyeSpySet set;
};

TEST_F(EyeSpyImageTest, TheFoundAnimationPulsesTwiceFliesAndReturnsToTheEndOfItsLayer) {
    picked->onFound(area);
    EXPECT_EQ(picked->parent(), area);
    EXPECT_EQ(layer->childCount(), 2);
    EXPECT_TRUE(picked->found());

    // Each pulse half takes five frames: 1.08, 1.161, 1.243, 1.326, then held at 1.4.
    for (int frame = 0; frame < 4; ++frame) picked->update(0.033f);
    EXPECT_EQ(picked->phase(), qelEyeSpyImage::kPulseUp);
    picked->update(0.033f);
    EXPECT_EQ(picked->phase(), qelEyeSpyImage::kPulseDown);
    EXPECT_FLOAT_EQ(picked->scale(), 1.4f);

    EXPECT_EQ(runToDone(), (std::vector<int32_t>{2, 1, 2, 3})) << "down, up again, down, then the flight";
    EXPECT_EQ(picked->parent(), layer);
    EXPECT_EQ(layer->indexOf(picked), 2) << "appended last";
    EXPECT_EQ(picked->savedParent(), nullptr);
    EXPECT_FALSE(picked->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(picked->hasFlags(xuiNode::kNodeFlagUpdate));
    // An entry 60 wide for a picture 100 wide: the flight ends at the 0.75 floor, 75 x 30, the
    // scaled copy centred on the corner position (462.5, 285).
    EXPECT_FLOAT_EQ(picked->scale(), 0.75f);
    EXPECT_EQ(picked->rect(), xuiRect(475, 290, 75, 30));
    EXPECT_EQ(set.state(), qelEyeSpySet::kDimming) << "the set's only image is done";
}

TEST_F(EyeSpyImageTest, AnImageOutsideAContainerIsNotFound) {
    qelEyeSpyImage loose;
    loose.onFound(area);
    EXPECT_FALSE(loose.found());
    EXPECT_EQ(area->childCount(), 0);
}

TEST_F(EyeSpyImageTest, ResetFound) {
    // Never found: nothing changes, not even its visibility.
    first->setFlag(xuiNode::kNodeFlagRender, false);
    first->resetFound();
    EXPECT_FALSE(first->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(layer->indexOf(first), 0);

    picked->onFound(area);
    runToDone();
    picked->resetFound();
    EXPECT_EQ(layer->indexOf(picked), 1) << "back at its saved index";
    EXPECT_FALSE(picked->found());
    EXPECT_FALSE(picked->done());
    EXPECT_EQ(picked->phase(), qelEyeSpyImage::kIdle);
    EXPECT_EQ(picked->rect().x, 50);
    EXPECT_EQ(picked->rect().y, 60);
    EXPECT_TRUE(picked->hasFlags(xuiNode::kNodeFlagsUpdateRender));
}

TEST_F(EyeSpyImageTest, AnImageResetInFlightGoesBackToItsLayerNotTheArea) {
    picked->onFound(area);
    for (int frame = 0; frame < 25; ++frame) picked->update(0.033f);
    ASSERT_EQ(picked->phase(), qelEyeSpyImage::kFlight);
    picked->resetFound();
    EXPECT_EQ(picked->parent(), layer);
    EXPECT_EQ(layer->indexOf(picked), 1);
    EXPECT_EQ(area->childCount(), 0);
    EXPECT_EQ(picked->savedParent(), nullptr);
}

TEST(EyeSpyFlightTest, TheFlightScaleFollowsTheEntryWidthWithinItsBounds) {
    struct Case {
        int32_t entryWidth, pictureWidth;
        float targetScale;
        float endScale;  // at t = 1
    };
    const Case cases[] = {
        {60, 100, 0.6f, 0.75f},  {80, 100, 0.8f, 0.8f},   {50, 100, 0.5f, 0.75f},
        {100, 100, 0.0f, 0.75f}, {200, 100, 0.0f, 0.75f}, {99, 100, 0.99f, 0.99f},
    };
    for (const Case &c : cases) {
        const float target = qelEyeSpyImage::flightTargetScale(c.entryWidth, c.pictureWidth);
        EXPECT_FLOAT_EQ(target, c.targetScale) << c.entryWidth;
        EXPECT_FLOAT_EQ(qelEyeSpyImage::flightScale(target, 1.0f), c.endScale) << c.entryWidth;
        EXPECT_FLOAT_EQ(qelEyeSpyImage::flightScale(target, 0.0f), 1.0f) << c.entryWidth;
    }
}

}  // namespace
