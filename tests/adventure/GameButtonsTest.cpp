// The game's buttons and hot spots: which panels a click shows, hides or freezes, what reaches
// the application, the gender choice and the volume sliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingApplication.h"
#include "RecordingAudio.h"
#include "WidgetFixtures.h"
#include "qelAllButton.h"
#include "qelPauseButton.h"
#include "qelQuitButton.h"
#include "qelRadioButton.h"
#include "qelSlider.h"
#include "qelUnpauseHotSpot.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiCursor.h"

namespace {

// A frozen panel is still drawn but gets neither updates nor events; a hidden one has none of the
// three flags.
constexpr int32_t kFrozen = xuiNode::kNodeFlagRender;
constexpr int32_t kHidden = 0;

// Masks out the node's other flags, so the tests compare only these three.
int32_t shownFlags(const xuiNode &node) { return node.flags() & xuiNode::kNodeFlagsUpdateRenderEvents; }

// A panel at (100, 100) with two buttons at (10, 10, 50, 20) and (10, 40, 50, 20) in it.
struct Panel {
    Panel() {
        container.setRect(100, 100, 300, 200, false);
        first.setRect(10, 10, 50, 20, false);
        second.setRect(10, 40, 50, 20, false);
        container.addChild(&first);
        container.addChild(&second);
        // Starts hidden, so a test that finds all three flags set knows that the click set them.
        container.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    }
    // The buttons are members and are destroyed before the container. Detaching them first keeps
    // the container from holding pointers to buttons that are gone.
    ~Panel() { container.removeAllChildren(); }
    xuiContainer container;
    xuiButton first;
    xuiButton second;
};

// The value and the owner are the inputs. The rest is what a click must leave: the underlay's
// flags, and the values handed to the application in order.
struct ClickCase {
    const char *name;
    std::u16string value;
    bool owned;
    int32_t underlayAfter;
    std::vector<std::u16string> dispatched;
};

// Clicking through the engine's protocol: hover, press, release, drawn, update.
void clickThrough(xuiButton &button, TargetContext &target) {
    // The events land one pixel inside the button's top-left corner. They are separate from the
    // platform's mouse position, which a test sets on its own.
    const xuiRect r = button.rect();
    button.handleEvent(mouseMotion(r.x + 1, r.y + 1));
    button.handleEvent(mouseDown(r.x + 1, r.y + 1));
    button.handleEvent(mouseUp(r.x + 1, r.y + 1));
    button.render(target.context);
    button.update(0.03f);
}

TEST(GameButtonsTest, AllButtonClickTableByValue) {
    const ClickCase cases[] = {
        {"options freeze the screen under them", u"optionsBtn", true, kFrozen, {u"optionsBtn"}},
        {"instructions freeze it", u"instructionsBtn", true, kFrozen, {u"instructionsBtn"}},
        {"high scores freeze it", u"viewHighScoresBtn", true, kFrozen, {u"viewHighScoresBtn"}},
        {"any other value hides it", u"adventureBtn", true, kHidden, {u"adventureBtn"}},
        {"an empty value hides it and dispatches nothing", u"", true, kHidden, {}},
        {"without an owner nothing is dispatched", u"optionsBtn", false, kFrozen, {}},
    };
    RecordingPlatform platform;
    TargetContext target;
    // The pointer rests on the top-left corner of the panel's second button, (100 + 10, 100 + 40).
    platform.mouseX = 110;
    platform.mouseY = 140;
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingApplication application;
        xuiContainer underlay;
        Panel overlay;
        xuiContainer secondOverlay;
        secondOverlay.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        // Both buttons start in states they must not end in, so the checks below prove that
        // showing the panel sets them afresh. On screen the first covers y 110 to 129 and the
        // second y 140 to 159, both from x 110, so a pointer at (110, 140) is over the second
        // only. The click itself was at (1, 1), so the new states follow the platform's pointer
        // and not the click.
        overlay.second.setState(xuiButton::kDisabled);
        overlay.first.setState(xuiButton::kHover);
        qelAllButton button;
        button.setRect(0, 0, 100, 40, false);
        button.setUnderlay(&underlay);
        button.setOverlay(&overlay.container);
        button.setSecondOverlay(&secondOverlay);
        button.setValue(c.value);
        // The panels change in the case without an owner as well; only the dispatch depends on
        // having one.
        if (c.owned) button.setOwner(&application);

        clickThrough(button, target);
        EXPECT_EQ(shownFlags(underlay), c.underlayAfter);
        EXPECT_EQ(shownFlags(overlay.container), xuiNode::kNodeFlagsUpdateRenderEvents);
        EXPECT_EQ(shownFlags(secondOverlay), xuiNode::kNodeFlagsUpdateRenderEvents);
        EXPECT_EQ(overlay.first.state(), xuiButton::kNormal) << "(110, 140) is off the first button";
        EXPECT_EQ(overlay.second.state(), xuiButton::kHover)
            << "the top edge of the second button counts, and a disabled one comes back";
        EXPECT_EQ(application.clicked, c.dispatched);
    }
}

// None of the three panels is set, so the click has to get past null pointers and still reach the
// application.
TEST(GameButtonsTest, AllButtonWithoutPanelsOnlyDispatches) {
    RecordingPlatform platform;
    TargetContext target;
    RecordingApplication application;
    qelAllButton button;
    button.setRect(0, 0, 100, 40, false);
    button.setValue(u"adventureBtn");
    button.setOwner(&application);
    clickThrough(button, target);
    EXPECT_EQ(application.clicked, std::vector<std::u16string>{u"adventureBtn"});
    button.update(0.03f);
    EXPECT_EQ(application.clicked.size(), 1u) << "one click, one dispatch";
}

TEST(GameButtonsTest, AllButtonFadesItsTexturesAndCaption) {
    qelAllButton button;
    button.setAlpha(0.0f);
    // The fade goes to 1 over 1 second after a delay of 0.5. The second update uses up the delay
    // and its full 0.25 already counts towards the fade, giving 0.25; the next 0.5 gives 0.75. The
    // last one would reach 1.25 and is held at 1.
    button.fadeTo(1.0f, 1.0f, 0.5f);
    button.update(0.25f);
    EXPECT_FLOAT_EQ(button.alpha(), 0.0f) << "still in the delay";
    button.update(0.25f);
    EXPECT_FLOAT_EQ(button.alpha(), 0.25f) << "the frame that ends the delay counts whole";
    EXPECT_FLOAT_EQ(button.captionAlpha(), 0.25f);
    button.update(0.5f);
    EXPECT_FLOAT_EQ(button.alpha(), 0.75f) << "linear from where it started";
    button.update(0.5f);
    EXPECT_FLOAT_EQ(button.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(button.captionAlpha(), 1.0f);
}

TEST(GameButtonsTest, CentreInParent) {
    xuiContainer parent;
    parent.setRect(0, 0, 301, 100, false);
    qelAllButton button;
    button.setRect(5, 7, 51, 20, false);
    parent.addChild(&button);
    button.centreInParent();
    // Only x changes: half of 301 is 150, half of 51 is 25, both rounded down, so the button lands
    // at 125. Its y stays at 7.
    EXPECT_EQ(button.rect(), xuiRect(150 - 25, 7, 51, 20));
    parent.removeAllChildren();
}

TEST(GameButtonsTest, CursorOverTheButtons) {
    xuiCursor cursor;
    qelAllButton all;
    qelPauseButton pause;
    qelQuitButton quit;
    // New buttons are not disabled, so they show the hand until setState turns them off.
    EXPECT_TRUE(all.updateCursor(&cursor));
    EXPECT_TRUE(pause.updateCursor(&cursor));
    all.setState(xuiButton::kDisabled);
    pause.setState(xuiButton::kDisabled);
    quit.setState(xuiButton::kDisabled);
    EXPECT_FALSE(all.updateCursor(&cursor));
    EXPECT_FALSE(pause.updateCursor(&cursor));
    EXPECT_TRUE(quit.updateCursor(&cursor)) << "the quit button always shows the hand";
}

TEST(GameButtonsTest, QuitButtonOnlyRaisesTheQuitFlag) {
    RecordingPlatform platform;
    TargetContext target;
    RecordingApplication application;
    qelQuitButton quit;
    quit.setRect(0, 0, 100, 40, false);
    // The same click is made first without an owner, which must do no harm, and then with one. The
    // empty list at the end shows that quitting goes through the flag alone and dispatches no
    // value.
    clickThrough(quit, target);
    EXPECT_FALSE(application.quitRequested()) << "without an owner";
    quit.setOwner(&application);
    clickThrough(quit, target);
    EXPECT_TRUE(application.quitRequested());
    EXPECT_TRUE(application.clicked.empty());
}

TEST(GameButtonsTest, PauseThenUnpauseRestoresThePanels) {
    RecordingPlatform platform;
    TargetContext target;
    xuiContainer game, pauseScreen;
    pauseScreen.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    qelPauseButton pause;
    pause.setRect(0, 0, 100, 40, false);
    pause.setUnderlay(&game);
    pause.setOverlay(&pauseScreen);
    clickThrough(pause, target);
    EXPECT_EQ(shownFlags(game), kFrozen);
    EXPECT_EQ(shownFlags(pauseScreen), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(pause.state(), xuiButton::kNormal) << "back to its normal look as it pauses";

    // Shares its two panels with the pause button and undoes what that did. It acts on the press
    // itself, so unlike clickThrough it needs no release, draw or update.
    qelUnpauseHotSpot hotSpot;
    hotSpot.setRect(0, 0, 1024, 768, false);
    hotSpot.setUnderlay(&game);
    hotSpot.setOverlay(&pauseScreen);
    // The third argument is the mouse button, 3 for the right one; without it the helper sends the
    // press that the hot spot accepts.
    EXPECT_FALSE(hotSpot.handleEvent(mouseDown(500, 300, 3))) << "a right press is left alone";
    EXPECT_FALSE(hotSpot.handleEvent(mouseMotion(500, 300)));
    // The hot spot covers x 0 to 1023, as its width is exclusive. These three refused events come
    // before the accepted one, so the check after them can show that none of them closed the pause
    // screen.
    EXPECT_FALSE(hotSpot.handleEvent(mouseDown(1024, 300))) << "the right edge is outside";
    EXPECT_EQ(shownFlags(pauseScreen), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_TRUE(hotSpot.handleEvent(mouseDown(500, 300)));
    EXPECT_EQ(shownFlags(game), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(pauseScreen), kHidden);
}

// Three choices, each a checkbox child, and an indicator per choice.
struct Gender {
    Gender() {
        for (int i = 0; i < 3; ++i) {
            group.addChild(&choices[i]);
            group.setIndicator(i, &indicators[i]);
        }
        // Choice 0 and its indicator are ticked by hand, matching the group's initial selection of
        // 0, so the first update finds nothing to change.
        choices[0].setState(xuiCheckbox::kOn);
        indicators[0].setState(xuiCheckbox::kOn);
    }
    ~Gender() { group.removeAllChildren(); }
    // Stands first and is therefore destroyed last, after the checkboxes it points to; the
    // destructor detaches them for that reason.
    qelRadioButton group;
    xuiCheckbox choices[3];
    xuiCheckbox indicators[3];
};

TEST(GameButtonsTest, RadioButtonSequences) {
    struct Case {
        const char *name;
        std::vector<std::pair<int, int32_t>> boxStates;  // set before the update
        int32_t selected;
        int32_t states[3];
        int32_t indicatorStates[3];
    };
    // State 3 is ticked, 0 unticked, and 2 ticked with the pointer over it. An update looks for
    // the first choice other than the selected one that is in state 3. If it finds one, it selects
    // it and unticks the old choice and the old indicator; the new indicator is not lit in that
    // update. With 1 and 2 both ticked, 1 wins and 2 is left as it was, giving {0, 3, 3}. If it
    // finds none, the selected choice and its indicator are set back to 3.
    const Case cases[] = {
        {"nothing changed keeps generic", {}, 0, {3, 0, 0}, {3, 0, 0}},
        {"ticking male moves the selection and unticks generic", {{1, 3}}, 1, {0, 3, 0}, {0, 0, 0}},
        {"clicking generic again (unticked) ticks it back", {{0, 0}}, 0, {3, 0, 0}, {3, 0, 0}},
        {"a ticked choice under the pointer counts as unticked", {{0, 2}}, 0, {3, 0, 0}, {3, 0, 0}},
        {"the first newly ticked choice wins", {{1, 3}, {2, 3}}, 1, {0, 3, 3}, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Gender gender;
        // Braces around a plain int32_t compile only for an enum with a fixed underlying type that
        // can hold it without narrowing.
        for (auto [index, state] : c.boxStates) gender.choices[index].setState(xuiCheckbox::State{state});
        gender.group.update(0.03f);
        EXPECT_EQ(gender.group.selected(), c.selected);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(int32_t(gender.choices[i].state()), c.states[i]) << "choice " << i;
            EXPECT_EQ(int32_t(gender.indicators[i].state()), c.indicatorStates[i]) << "indicator " << i;
        }
    }
}

TEST(GameButtonsTest, RadioButtonSkipsChildrenThatAreNoCheckbox) {
    qelRadioButton group;
    xuiButton stranger;
    xuiCheckbox male;
    group.addChild(&stranger);
    group.addChild(&male);
    male.setState(xuiCheckbox::kOn);
    group.update(0.03f);
    // The selection is the child's index among all children, not among the checkboxes: the button
    // takes 0 and the checkbox is 1.
    EXPECT_EQ(group.selected(), 1);
    group.removeAllChildren();
}

TEST(GameButtonsTest, SliderSetsTheGlobalVolumesOnlyWithAnOwner) {
    RecordingAudio audio;
    RecordingApplication application;
    qelSlider music, effects;
    music.setVolumeType(qelSlider::kMusic);
    // Type 0 is not one of the slider's named types here. Without an owner it is left alone; with
    // one the slider is treated as an effects slider and its type is rewritten to match.
    effects.setVolumeType(0);
    music.setRange(0, 100);
    music.valueChanged();
    effects.valueChanged();
    EXPECT_TRUE(audio.takeCalls().empty()) << "no owner, no volume";
    EXPECT_EQ(effects.volumeType(), 0);

    music.setOwner(&application);
    effects.setOwner(&application);
    music.valueChanged();
    effects.valueChanged();
    // The first number picks the volume, 5 for music and 4 for effects, and the second is the
    // value sent, 0 for both as neither slider has been moved.
    EXPECT_EQ(audio.takeCalls(), (std::vector<std::string>{"SetConfig 5 0", "SetConfig 4 0"}));
    EXPECT_EQ(effects.volumeType(), qelSlider::kEffects) << "an effects slider reports type 2 after a change";
    EXPECT_EQ(music.volumeType(), qelSlider::kMusic);
}

TEST(GameButtonsTest, KindTests) {
    struct Case {
        const char *name;
        const xuiNode *node;
        std::vector<int32_t> answers;
        std::vector<int32_t> refuses;
    };
    qelAllButton all;
    qelPauseButton pause;
    qelQuitButton quit;
    qelRadioButton radio;
    qelUnpauseHotSpot hotSpot;
    qelSlider slider;
    // Each widget answers a number of its own, last in its list, and those it shares with others:
    // 2 is common to all six, while 3 is answered by the three push buttons and refused by the
    // rest that are asked. The refused numbers are ones that other widgets in the table or the
    // engine use, so a test that answered too freely would fail.
    const Case cases[] = {
        {"all button", &all, {2, 3, 101}, {5, 206}},      {"pause button", &pause, {2, 3, 206}, {101, 5}},
        {"quit button", &quit, {2, 3, 210}, {101, 5}},    {"radio button", &radio, {2, 5, 211}, {3, 4}},
        {"unpause hot spot", &hotSpot, {2, 217}, {3, 5}}, {"slider", &slider, {2, 10, 215}, {3, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Asked through a pointer to xuiNode, so a widget's own number is answered only if its
        // override is reached from the base class.
        for (int32_t kind : c.answers) EXPECT_TRUE(c.node->isKindOf(kind)) << kind;
        for (int32_t kind : c.refuses) EXPECT_FALSE(c.node->isKindOf(kind)) << kind;
    }
}

}  // namespace
