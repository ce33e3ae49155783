// The map's scene button: its mouse table on the hot spot, the click one frame after the
// release, the labels it arranges per mode (caption fitting, pictures by state), its count,
// lock, cursor and its eased fade-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingApplication.h"
#include "WidgetFixtures.h"
#include "qelQuenthiraSceneButton.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// A button at (100, 100) 160 x 150 whose hot spot is (120, 110) 40 x 30, with the story label
// group: three pictures, the count label, the caption container with its two labels.
class SceneButtonTest : public ::testing::Test {
protected:
    // The order of the children matters, because the button tells the pictures, the count and the
    // captions apart by their place in the group. The caption label gets a width of 50 and a font
    // of 10 per letter, so the fitting test can count in letters.
    SceneButtonTest() {
        button.setRect(100, 100, 160, 150, false);
        button.setHotspot(120, 110, 40, 30);
        button.setSceneId(u"chalet");
        button.setOwner(&app);
        // The loop variable is a reference, so each new picture is stored in the array as well as
        // added to the group.
        for (auto &picture : pictures) group->addChild(picture = new xuiImage);
        group->addChild(count = new xuiLabel);
        group->addChild(captions = new xuiContainer);
        captions->addChild(caption = new xuiLabel);
        captions->addChild(second = new xuiLabel);
        caption->setRect(0, 0, 50, 20, false);
        caption->setFont(&font.font);
        button.setLabelGroup(group.get());
        button.setAnimation(&animation);
    }

    // One frame: update, then the drawing pass.
    void frame() {
        button.update(1.0f / 30.0f);
        TargetContext target;
        button.render(target.context);
    }

    // Members are destroyed in reverse order. The button comes last and so goes first, while the
    // owner, the label group and the animation it points to still exist.
    RecordingPlatform platform;
    RecordingApplication app;
    CodeFont font{{u'a', 0, 10, 0}};  // 10 per letter
    std::unique_ptr<xuiContainer> group = std::make_unique<xuiContainer>();
    xuiImage *pictures[3] = {};
    xuiLabel *count = nullptr;
    xuiContainer *captions = nullptr;
    xuiLabel *caption = nullptr;
    xuiLabel *second = nullptr;
    xuiImage animation;
    qelQuenthiraSceneButton button;
};

TEST_F(SceneButtonTest, TheMouseTableOnTheHotSpot) {
    enum Kind { kMotion, kMotionHeld, kDown, kUp };
    struct Case {
        Kind kind;
        int32_t state;
        bool inside;
        int32_t after;
        bool consumed;
    };
    // In each row the event is consumed exactly when the state changes. A press in state 0 does
    // nothing even on the hot spot: a motion must have brought the button to state 1 first. A held
    // motion off the hot spot drops state 2 to 0, and state 4 ignores a release.
    const Case cases[] = {
        {kMotion, 0, true, 1, true},      {kMotion, 0, false, 0, false},    {kMotion, 1, true, 1, false},
        {kMotion, 1, false, 0, true},     {kMotionHeld, 3, true, 2, true},  {kMotionHeld, 3, false, 3, false},
        {kMotionHeld, 2, false, 0, true}, {kMotionHeld, 2, true, 2, false}, {kDown, 1, true, 2, true},
        {kDown, 1, false, 1, false},      {kDown, 0, true, 0, false},       {kUp, 2, true, 1, true},
        {kUp, 2, false, 0, true},         {kUp, 0, true, 1, true},          {kUp, 0, false, 0, false},
        {kUp, 1, false, 0, true},         {kUp, 3, false, 0, true},         {kUp, 4, true, 4, false},
    };
    for (const Case &c : cases) {
        // Setting the state anew makes each row independent of the one before. The point (130,
        // 120) lies in the hot spot, which spans 120 to 160 by 110 to 140, while (240, 240) is
        // within the button's 100 to 260 by 100 to 250 but off the hot spot.
        button.setState(xuiButton::State{c.state});
        // Inside the button's rectangle but outside its hot spot counts as outside.
        const int x = c.inside ? 130 : 240, y = c.inside ? 120 : 240;
        xuiEvent event = c.kind == kMotion       ? mouseMotion(x, y)
                         : c.kind == kMotionHeld ? mouseMotion(x, y, true)
                         : c.kind == kDown       ? mouseDown(x, y)
                                                 : mouseUp(x, y);
        const std::string where = "kind " + std::to_string(c.kind) + " state " + std::to_string(c.state) +
                                  (c.inside ? " inside" : " outside");
        EXPECT_EQ(button.handleEvent(event), c.consumed) << where;
        EXPECT_EQ(int32_t(button.state()), c.after) << where;
    }
}

TEST_F(SceneButtonTest, AReleaseOnTheHotSpotEntersTheSceneOneFrameLater) {
    // The motion has to come first, since a press counts only on a button that is already hovered.
    button.handleEvent(mouseMotion(130, 120));
    button.handleEvent(mouseDown(130, 120));
    button.handleEvent(mouseUp(130, 120));
    // An update alone must not enter the scene. The click stays pending until a drawing pass has
    // shown the released button, which the frames below supply.
    button.update(0.0f);
    EXPECT_TRUE(app.sceneName().empty()) << "not before the button was drawn released";
    frame();
    frame();
    EXPECT_EQ(app.sceneName(), u"chalet");

    // A second button shares the same owner but has another scene id, so a wrong click would
    // replace chalet with souk.
    qelQuenthiraSceneButton other;
    other.setRect(0, 0, 50, 50, false);
    other.setHotspot(0, 0, 50, 50);
    other.setOwner(&app);
    other.setSceneId(u"souk");
    other.handleEvent(mouseMotion(10, 10));
    other.handleEvent(mouseDown(10, 10));
    other.handleEvent(mouseUp(200, 200));
    EXPECT_EQ(other.state(), xuiButton::kNormal);
    for (int i = 0; i < 3; ++i) other.update(0.1f);
    EXPECT_EQ(app.sceneName(), u"chalet") << "a release elsewhere does not click";
}

TEST_F(SceneButtonTest, TheCaptionFitsOnlyWhenNarrowerThanItsLabel) {
    struct Case {
        const char16_t *text;
        bool firstShown;
    };
    // 10 per letter against a label 50 wide.
    for (const Case &c : {Case{u"aaaa", true}, Case{u"aaaaa", false}, Case{u"aaaaaa", false}}) {
        // The comparison is strict: four letters take 40 of 50 and fit, while five take exactly 50
        // and already move to the second label. The first label receives the text in either case;
        // just the flags decide which one is seen.
        button.setCaption(c.text);
        button.arrangeLabels(true, false);
        EXPECT_EQ(caption->caption(), c.text);
        EXPECT_EQ(caption->hasFlags(xuiNode::kNodeFlagsUpdateRender), c.firstShown) << std::u16string(c.text).size();
        EXPECT_EQ(second->hasFlags(xuiNode::kNodeFlagsUpdateRender), !c.firstShown) << std::u16string(c.text).size();
    }
}

TEST_F(SceneButtonTest, LabelsArrangedPerMode) {
    // The hover state is set before arranging, so the picture with index 1 has to be the one
    // shown.
    button.setState(xuiButton::kHover);
    // The first argument shows or hides the group, and the second selects free play.
    button.arrangeLabels(true, false);
    EXPECT_EQ(button.countLabel(0), count);
    EXPECT_EQ(button.stateLabel(0), caption);
    EXPECT_EQ(button.secondCaptionLabel(), second);
    EXPECT_TRUE(group->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_TRUE(animation.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->hasFlags(xuiNode::kNodeFlagsUpdateRender), i == 1) << i;

    // Free play: the first child is the count label; the animation stays hidden.
    auto page = std::make_unique<xuiContainer>();
    auto *number = new xuiLabel;
    page->addChild(number);
    button.setLabelGroup(page.get());
    button.arrangeLabels(true, true);
    EXPECT_EQ(button.countLabel(0), number);
    EXPECT_FALSE(animation.hasFlags(xuiNode::kNodeFlagsUpdateRender));

    // Returning to the fixture's group also keeps the button from holding on to page, which is
    // destroyed at the end of this test while the button lives on.
    button.setLabelGroup(group.get());
    button.arrangeLabels(false, false);
    EXPECT_FALSE(group->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_FALSE(animation.hasFlags(xuiNode::kNodeFlagsUpdateRender));
}

TEST_F(SceneButtonTest, EachStateShowsItsPictureAndPushedMovesTheCaption) {
    button.arrangeLabels(true, false);
    // Pushed comes before disabled, so the last pass also checks that the caption container
    // returns from x 2 to 0 and that the shift does not add up.
    for (xuiButton::State state : {xuiButton::kNormal, xuiButton::kHover, xuiButton::kPushed, xuiButton::kDisabled}) {
        button.setState(state);
        frame();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pictures[i]->hasFlags(xuiNode::kNodeFlagsUpdateRender), i == int32_t(state))
                << int32_t(state) << " " << i;
        EXPECT_EQ(captions->rect().x, state == xuiButton::kPushed ? 2 : 0) << int32_t(state);
    }
}

TEST_F(SceneButtonTest, CountLockAndCursor) {
    button.arrangeLabels(true, false);
    // A count of zero is printed as a digit and does not leave the label empty.
    button.setCount(0);
    EXPECT_EQ(count->caption(), u"0");
    button.setCount(123456789);
    EXPECT_EQ(count->caption(), u"1234567") << "cut to seven characters";
    button.setLocked(true);
    EXPECT_EQ(button.state(), xuiButton::kDisabled);
    // Locking disables the button, but unlocking does not restore the earlier state. The caller
    // has to set a state itself, as the cursor checks below do.
    button.setLocked(false);
    EXPECT_EQ(button.state(), xuiButton::kDisabled) << "unlocking never enables";

    // The cursor changes only if the button is enabled and its alpha is above 0; either condition
    // alone is not enough.
    xuiCursor cursor;
    EXPECT_FALSE(button.updateCursor(&cursor)) << "disabled";
    button.setState(xuiButton::kNormal);
    button.setAlpha(0.0f);
    EXPECT_FALSE(button.updateCursor(&cursor)) << "transparent before its fade-in";
    button.setAlpha(0.5f);
    EXPECT_TRUE(button.updateCursor(&cursor));
}

TEST_F(SceneButtonTest, TheFadeInEasesOutAndEndsOpaqueWithItsLabels) {
    button.arrangeLabels(true, false);
    // Starting the fade sets the alpha to 0 at once and puts the animation on repeat, before any
    // update has run.
    button.fadeIn(1.0f, 0.0f);
    EXPECT_EQ(button.alpha(), 0.0f);
    EXPECT_EQ(animation.playType(), xuiImage::kPlayRepeat);
    button.update(0.5f);
    // Half the time moves half of the way from 0.
    EXPECT_FLOAT_EQ(button.alpha(), 0.5f);
    // Each update covers elapsed / duration of the distance still left to 1. At 0.75 seconds that
    // is 0.75 of the remaining 0.5, giving 0.875. The path therefore depends on how the time is
    // split: a single update of 0.75 would give 0.75.
    button.update(0.25f);
    EXPECT_FLOAT_EQ(button.alpha(), 0.5f + 0.5f * 0.75f) << "each frame from the current alpha";
    button.update(0.25f);
    // Here the elapsed share reaches 1 and covers the whole remaining distance, so the alpha ends
    // at exactly 1 however the frames were split. The caption, pictures and animation must arrive
    // there too.
    EXPECT_EQ(button.alpha(), 1.0f);
    EXPECT_EQ(caption->textAlpha(), 1.0f);
    EXPECT_EQ(pictures[0]->alpha(), 1.0f);
    EXPECT_EQ(animation.alpha(), 1.0f);
}

}  // namespace
