// The menu areas' mouse-over highlight: where the hot spot is, how the image's alpha follows
// the pointer frame by frame, and when the area's label fades.
#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "qelImageFader.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// Feeds pointer motion to a fader, then calls update and reads the alpha it gives its image. An
// event only decides whether the pointer is inside and which alpha to aim for; the image changes
// in update, one step per call. Crossing the hot spot's border also starts the label's fade, which
// the label runs in its own update. The tests therefore send events and updates separately to see
// each effect alone.
struct HotSpotCase {
    const char *name;
    int32_t shape;
    xuiPoint pointer;
    bool inside;
};

// The image stands at (100, 50); the rectangle is (10, 20, 30, 40) from it, the circle has its
// centre at (10, 20) from it and a radius of 40.
TEST(ImageFaderTest, HotSpotTableRelativeToTheImage) {
    // On screen the rectangle covers x from 110 up to but not including 140, and y from 70 up to
    // but not including 110. The circle's centre is (110, 70): (150, 70) is exactly 40 away and so
    // outside, and (139, 99) is outside because 29 * 29 * 2 = 1682 exceeds 40 * 40 = 1600.
    const HotSpotCase cases[] = {
        {"rectangle's top-left corner is inside", qelImageFader::kShapeRect, {110, 70}, true},
        {"rectangle's right edge is outside", qelImageFader::kShapeRect, {140, 70}, false},
        {"rectangle's bottom edge is outside", qelImageFader::kShapeRect, {110, 110}, false},
        {"rectangle's last pixel is inside", qelImageFader::kShapeRect, {139, 109}, true},
        {"left of the rectangle", qelImageFader::kShapeRect, {109, 70}, false},
        {"circle's centre", qelImageFader::kShapeCircle, {110, 70}, true},
        {"exactly on the circle's rim is outside", qelImageFader::kShapeCircle, {150, 70}, false},
        {"just within the rim", qelImageFader::kShapeCircle, {149, 70}, true},
        {"circle's diagonal beyond the radius", qelImageFader::kShapeCircle, {139, 99}, false},
    };
    for (const HotSpotCase &c : cases) {
        SCOPED_TRACE(c.name);
        xuiImage image;
        image.setRect(100, 50, 60, 60, false);
        qelImageFader fader;
        fader.setImage(&image);
        // Both the rectangle and the circle are filled in for every case, so the shape alone
        // decides which of them is tested.
        fader.setShape(c.shape);
        fader.setHotSpotRect({10, 20, 30, 40});
        fader.setCentre({10, 20});
        fader.setRadius(40.0f);
        fader.setHotSpotAlpha(1.0f);
        EXPECT_FALSE(fader.handleEvent(mouseMotion(c.pointer.x, c.pointer.y))) << "motion is never consumed";
        // The inside flag and the target alpha change with the event itself; no update is needed.
        EXPECT_EQ(fader.pointerInside(), c.inside);
        EXPECT_EQ(fader.targetAlpha(), c.inside ? 1.0f : 0.0f);
    }
}

TEST(ImageFaderTest, WithoutAnImageTheHotSpotIsInParentCoordinates) {
    qelImageFader fader;
    fader.setShape(qelImageFader::kShapeRect);
    fader.setHotSpotRect({10, 20, 30, 40});
    // With no image to add an origin, the point (10, 20) is compared directly with the rectangle
    // and meets its top-left corner.
    fader.handleEvent(mouseMotion(10, 20));
    EXPECT_TRUE(fader.pointerInside());
    fader.update(0.03f);
    EXPECT_EQ(fader.currentAlpha(), 0.0f) << "without an image no alpha moves";
}

TEST(ImageFaderTest, AlphaStepsTowardsTheTargetPerFrameWhateverTheFrameTime) {
    xuiImage image;
    qelImageFader fader;
    fader.setImage(&image);
    // The large radius puts the pointer at (0, 0) well within the hot spot, so the target is 1 for
    // the whole test.
    fader.setRadius(1000.0f);
    fader.setHotSpotAlpha(1.0f);
    fader.setSpeed(0.25f);
    fader.handleEvent(mouseMotion(0, 0));
    // The times differ widely on purpose: each call adds the speed of 0.25 once, whether the frame
    // took a millisecond or a second.
    const float frameTimes[] = {0.001f, 1.0f, 0.03f, 0.5f};
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        fader.update(frameTimes[i]);
        EXPECT_FLOAT_EQ(image.alpha(), expected[i]) << "frame " << i;
    }
    fader.update(0.03f);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f) << "never past the target";

    EXPECT_FLOAT_EQ(qelImageFader::stepAlpha(1.0f, 0.0f, 0.4f), 0.6f);
    // 0.1 - 0.4 would be below the target, so the step stops at 0. A speed of zero or less goes
    // straight to the target, since it could never get there in steps.
    EXPECT_FLOAT_EQ(qelImageFader::stepAlpha(0.1f, 0.0f, 0.4f), 0.0f);
    EXPECT_FLOAT_EQ(qelImageFader::stepAlpha(0.3f, 1.0f, 0.0f), 1.0f) << "no speed jumps";
    EXPECT_FLOAT_EQ(qelImageFader::stepAlpha(0.3f, 1.0f, -1.0f), 1.0f);
}

TEST(ImageFaderTest, TheLabelFadesOnEnteringAndLeavingOnly) {
    xuiImage image;
    image.setRect(0, 0, 100, 100, false);
    xuiLabel label;
    // The flags are cleared so that the checks can tell whether a fade switched the label on.
    label.setFlag(xuiNode::kNodeFlagsUpdateRender, false);
    qelImageFader fader;
    fader.setImage(&image);
    fader.setShape(qelImageFader::kShapeRect);
    fader.setHotSpotRect({0, 0, 100, 100});
    fader.setLabel(&label);

    // The fader starts with the pointer outside, so a first event outside crosses no border and
    // must leave the label hidden.
    fader.handleEvent(mouseMotion(200, 200));
    EXPECT_FALSE(label.hasFlags(xuiNode::kNodeFlagRender)) << "no fade while outside from the start";

    fader.handleEvent(mouseMotion(50, 50));
    EXPECT_TRUE(label.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_EQ(label.textAlpha(), 0.0f);
    EXPECT_EQ(label.fadeTarget(), 1.0f);
    // Stops the fade part of the way, because a restart could not be told from a running fade
    // while the alpha is still 0.
    label.update(0.2f);
    const float halfway = label.textAlpha();
    EXPECT_GT(halfway, 0.0f);

    fader.handleEvent(mouseMotion(60, 60));
    EXPECT_EQ(label.textAlpha(), halfway) << "moving within the hot spot does not restart the fade";

    // Leaving starts from full alpha even though the fade in was not finished, so the label jumps
    // from its halfway value to 1 before it fades to 0.
    fader.handleEvent(mouseMotion(200, 200));
    EXPECT_EQ(label.textAlpha(), 1.0f);
    EXPECT_EQ(label.fadeTarget(), 0.0f);

    fader.handleEvent(mouseMotion(50, 50));
    EXPECT_EQ(label.textAlpha(), 0.0f) << "re-entering restarts it";
    EXPECT_EQ(label.fadeTarget(), 1.0f);
}

TEST(ImageFaderTest, KindTest) {
    qelImageFader fader;
    EXPECT_TRUE(fader.isKindOf(kKindImageFader));
    EXPECT_TRUE(fader.isKindOf(kKindControl));
    EXPECT_FALSE(fader.isKindOf(kKindImage));
    EXPECT_FALSE(fader.isKindOf(kKindContainer));
}

}  // namespace
