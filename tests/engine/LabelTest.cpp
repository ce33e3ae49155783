// Label placement by alignment, its text alpha and its timed fade.
#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "xuiContainer.h"
#include "xuiLabel.h"

namespace {

// One glyph 'A' 10 wide in a font 20 high with baseline 4.
TEST(LabelTest, AlignmentPlacesTheTextInsideTheRectangle) {
    struct Case {
        int32_t hAlign, vAlign;
        float x, y;
    };
    // Rect (100, 200, 50, 20).
    const Case cases[] = {
        {1, 1, 124 - 5, 209 - 10},   // centre (124, 209), middle of the line
        {0, 0, 100, 200},            // left, top
        {2, 2, 147 - 10, 219 - 20},  // right at x + w - 3, bottom at y + h - 1
        {0, 2, 100, 219 - 20},      {2, 1, 137, 199},
        {5, 5, 0, 0 + 4 - 20},  // unknown: x and y 0, the context keeps its mode (1)
    };
    RecordingPlatform platform;
    CodeFont font({{u'A', 0, 10, 0}});
    for (const Case &c : cases) {
        TargetContext target;
        platform.quads.clear();
        xuiLabel label;
        label.setRect(100, 200, 50, 20, false);
        label.setFont(&font.font);
        label.setCaption(u"A");
        label.setHAlign(c.hAlign);
        label.setVAlign(c.vAlign);
        label.render(target.context);
        ASSERT_EQ(platform.quads.size(), 1u) << c.hAlign << "," << c.vAlign;
        EXPECT_EQ(platform.quads[0].x(), c.x) << c.hAlign << "," << c.vAlign;
        EXPECT_EQ(platform.quads[0].y(), c.y) << c.hAlign << "," << c.vAlign;
    }
}

TEST(LabelTest, TextAlphaReachesTheFontTextureAndAnEmptyCaptionDrawsNothing) {
    RecordingPlatform platform;
    CodeFont font({{u'A', 0, 10, 0}});
    TargetContext target;
    xuiLabel label;
    label.setRect(0, 0, 50, 20, false);
    label.setFont(&font.font);
    label.render(target.context);
    EXPECT_TRUE(platform.quads.empty());
    label.setCaption(u"A");
    label.setTextAlpha(0.5f);
    label.render(target.context);
    EXPECT_EQ(font.image.get()->alpha, 127);
    label.setTextAlpha(7.0f);
    EXPECT_FLOAT_EQ(label.textAlpha(), 1.0f);
}

TEST(LabelTest, FadeSteps) {
    xuiLabel label;
    label.fadeText(0.0f, 1.0f, 0.0f);
    EXPECT_FALSE(label.fadeFinished());
    label.update(0.5f);
    EXPECT_FLOAT_EQ(label.textAlpha(), 0.0f);  // 1 + 0.5 / (1 - 0.5) x (0 - 1)
    EXPECT_FALSE(label.fadeFinished());
    label.update(0.5f);
    EXPECT_TRUE(label.fadeFinished());
    EXPECT_FLOAT_EQ(label.fadeTarget(), 0.0f);

    // Fading to the alpha it has changes nothing, not even the finished flag.
    label.fadeText(1.0f, 2.0f, 0.0f);
    label.fadeText(1.0f, 2.0f, 0.0f);  // target differs from 0: starts
    label.update(0.5f);                // 0 + 0.5 / 1.5 x 1
    EXPECT_NEAR(label.textAlpha(), 1.0f / 3.0f, 1e-6);
    label.fadeText(label.textAlpha(), 5.0f, 0.0f);
    EXPECT_FALSE(label.fadeFinished());

    xuiLabel delayed;
    delayed.fadeText(0.0f, 1.0f, 0.3f);
    delayed.update(0.25f);
    EXPECT_FLOAT_EQ(delayed.textAlpha(), 1.0f);
    delayed.update(0.25f);  // the delay runs out; the whole 0.25 s counts
    EXPECT_NEAR(delayed.textAlpha(), 1.0f - 0.25f / 0.75f, 1e-6);
}

TEST(LabelTest, AContainersAlphaReachesALabelTwoContainersDown) {
    xuiContainer outer;
    auto *inner = new xuiContainer;
    auto *label = new xuiLabel;
    inner->addChild(label);
    outer.addChild(inner);
    outer.setAlpha(0.25f);
    EXPECT_FLOAT_EQ(label->textAlpha(), 0.25f);
}

}  // namespace
