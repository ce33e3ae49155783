// The checkbox's states, sounds and hit area, and the slider's value mapping,
// dragging and snapping.
#include <gtest/gtest.h>

#include "ArchiveFixture.h"
#include "RecordingAudio.h"
#include "WidgetFixtures.h"
#include "xuiCheckbox.h"
#include "xuiSFX.h"
#include "xuiSlider.h"

namespace {

// The box switches on the press, not on the release, which is not consumed. Unlike the push button
// it consumes a motion inside even when the state stays the same, and it does not consume the
// motion that leaves it, although that one ends the hover state.
TEST(CheckboxTest, StatesOverEvents) {
    struct Step {
        xuiEvent event;
        bool consumed;
        xuiCheckbox::State state;
    };
    // The box at (10, 10, 20, 20): (15, 15) inside, (50, 50) outside.
    const Step steps[] = {
        {mouseMotion(15, 15), true, xuiCheckbox::kOffOver}, {mouseMotion(16, 15), true, xuiCheckbox::kOffOver},
        {mouseDown(15, 15), true, xuiCheckbox::kOn},        {mouseUp(15, 15), false, xuiCheckbox::kOn},
        {mouseMotion(15, 16), true, xuiCheckbox::kOnOver},  {mouseMotion(50, 50), false, xuiCheckbox::kOn},
        {mouseDown(50, 50), false, xuiCheckbox::kOn},       {mouseDown(15, 15, 3), false, xuiCheckbox::kOn},
        {mouseDown(15, 15), true, xuiCheckbox::kOff},       {mouseMotion(15, 15), true, xuiCheckbox::kOffOver},
        {mouseMotion(50, 50), false, xuiCheckbox::kOff},
    };
    xuiCheckbox box;
    box.setRect(10, 10, 20, 20, true);
    box.notifyRectChanged();
    // The steps share one box, so each expected state is also the start of the next step. A step
    // added in the middle shifts the expectations after it.
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(box.handleEvent(steps[i].event), steps[i].consumed) << "step " << i;
        EXPECT_EQ(box.state(), steps[i].state) << "step " << i;
    }
}

// Until a hit area is set, each change of size resets it to the whole box from (0, 0). Once one is
// set, later sizes leave it alone.
TEST(CheckboxTest, HitAreaFollowsTheSizeUnlessItIsTheBoxsOwn) {
    xuiCheckbox box;
    box.setSize(40, 20);
    EXPECT_EQ(box.hitArea(), xuiRect(0, 0, 40, 20));
    box.setHitArea(xuiRect(5, 5, 10, 10));
    box.setSize(60, 60);
    EXPECT_EQ(box.hitArea(), xuiRect(5, 5, 10, 10));
    // (2, 2) lies in the 60 by 60 box but outside its hit area, so the hit area and not the box
    // decides.
    EXPECT_FALSE(box.handleEvent(mouseDown(2, 2)));
    EXPECT_TRUE(box.handleEvent(mouseDown(5, 5)));
    // The area starts at 5 and is 10 wide, so 5 is the first point inside and 15 the first one
    // past it.
    EXPECT_FALSE(box.handleEvent(mouseDown(15, 15)));
}

TEST(CheckboxTest, SwitchingOnPlaysTheOnSoundThenTheClickSound) {
    RecordingAudio audio;
    ArchiveFixture archive({{u"on.wav", "O"}, {u"click.wav", "C"}});
    xuiSFX on, click;
    on.load(u"on.wav");
    click.load(u"click.wav");
    xuiCheckbox box;
    box.setSize(20, 20);
    box.setOnSound(&on);
    box.setClickSound(&click);
    audio.takeCalls();
    // Empties the audio log and keeps the handles of the samples that asked for a channel, in
    // playing order. The prefix is 17 characters long, and stoul stops at the space after the
    // handle.
    auto played = [&] {
        std::vector<audioHandle> samples;
        for (const std::string &call : audio.takeCalls()) {
            if (call.rfind("SampleGetChannel ", 0) == 0) samples.push_back(audioHandle(std::stoul(call.substr(17))));
        }
        return samples;
    };
    box.handleEvent(mouseDown(5, 5));
    // Comparing whole vectors checks the order as well as the number of sounds.
    EXPECT_EQ(played(), (std::vector<audioHandle>{on.sample(), click.sample()}));
    box.handleEvent(mouseDown(5, 5));
    // The second press switches the box off, which plays the click sound alone.
    EXPECT_EQ(played(), (std::vector<audioHandle>{click.sample()}));
}

TEST(CheckboxTest, DrawsTheStateTextureAtItsOffset) {
    RecordingPlatform platform;
    TestImage off(20, 20), on(20, 20);
    xuiTexture offTexture(off.get()), onTexture(on.get());
    TargetContext target;
    xuiCheckbox box;
    box.setRect(10, 10, 20, 20, false);
    box.setTexture(&offTexture, xuiCheckbox::kOff);
    box.setTexture(&onTexture, xuiCheckbox::kOn);
    box.setStateOffset(xuiCheckbox::kOn, 2, 3);
    box.render(target.context);
    box.setState(xuiCheckbox::kOn);
    box.render(target.context);
    box.setState(xuiCheckbox::kOnOver);  // no texture: nothing
    box.render(target.context);
    // A value outside the named states must draw nothing instead of reaching past the stored
    // textures.
    box.setState(xuiCheckbox::State{7});
    box.render(target.context);
    // Four renders leave two quads, since the last two states have nothing to draw.
    ASSERT_EQ(platform.quads.size(), 2u);
    EXPECT_EQ(platform.quads[0].texture, off.get());
    EXPECT_EQ(platform.quads[1].texture, on.get());
    // The offset is added to the position of the box: 10 + 2 = 12 and 10 + 3 = 13.
    EXPECT_EQ(platform.quads[1].x(), 12);
    EXPECT_EQ(platform.quads[1].y(), 13);
}

// A slider at (100, 50) over a back of the given width, with knobs of the given width.
struct SliderFixture {
    // The textures are set here, before a test calls setValue, because a slider without them
    // ignores the value.
    SliderFixture(int backWidth, int knobWidth, int32_t minimum, int32_t maximum, int32_t type = xuiSlider::kSmooth)
        : back(backWidth, 12), knob(knobWidth, 28), backTexture(back.get()), knobTexture(knob.get()) {
        slider.setRect(100, 50, backWidth, 28, false);
        slider.setBackTexture(&backTexture);
        // Each knob state gets the same texture, so the knob keeps its width, and with it the
        // travel, when the state changes during a drag.
        for (int state = 0; state < xuiSlider::kKnobStateCount; ++state)
            slider.setKnobTexture(&knobTexture, xuiSlider::KnobState{state});
        slider.setRange(minimum, maximum);
        slider.setType(type);
    }
    // Grabs the knob at its left edge and drags the pointer to the knob position p.
    void dragTo(int p) {
        // Pressing on the very left edge makes the distance between pointer and knob 0, so a
        // pointer at 100 + p asks for position p. There is no release, so the slider stays in its
        // dragged state for the checks.
        const xuiRect k = slider.knobRect();
        slider.handleEvent(mouseDown(k.x, k.y + 1));
        slider.handleEvent(mouseMotion(100 + p, 51, true));
    }
    // Members are built in this order and destroyed in reverse: the images must exist before the
    // textures made from them, and the slider goes first while the textures it points to are still
    // there.
    TestImage back, knob;
    xuiTexture backTexture, knobTexture;
    xuiSlider slider;
};

TEST(SliderTest, ValuesAndKnobPositions) {
    struct Case {
        int back, knob, minimum, maximum, value, position, stored;
    };
    // The knob travels over the back width less its own, 200 - 20 = 180. Value 33 of 100 gives
    // 59.4 and so 59, and 60 in 10..110 is halfway, at 90. Values are limited to the range first,
    // so 150 is stored as 100. With no travel the value is still stored. In the inverted range
    // 100..0 the minimum wins.
    const Case cases[] = {
        {200, 20, 0, 100, 50, 90, 50}, {200, 20, 0, 100, 150, 180, 100}, {200, 20, 0, 100, -5, 0, 0},
        {200, 20, 0, 100, 33, 59, 33}, {200, 20, 10, 110, 60, 90, 60},   {200, 20, 5, 5, 9, 0, 5},
        {20, 20, 0, 100, 40, 0, 40},   {200, 20, 100, 0, 50, 0, 100},
    };
    for (const Case &c : cases) {
        SliderFixture f(c.back, c.knob, c.minimum, c.maximum);
        f.slider.setValue(c.value);
        EXPECT_EQ(f.slider.knobPosition(), c.position) << c.minimum << ".." << c.maximum << " " << c.value;
        EXPECT_EQ(f.slider.value(), c.stored) << c.minimum << ".." << c.maximum << " " << c.value;
    }
}

TEST(SliderTest, DraggingMapsThePositionToTheValue) {
    struct Case {
        int minimum, maximum, type, to, position, value;
    };
    // Smooth: 45 of 180 is a quarter, hence 25. Discrete over 0..4 has stops 45 apart: 60 / 45 =
    // 1.33 snaps back to 45 and value 1, 70 / 45 = 1.56 goes on to 90 and value 2. Positions are
    // limited to 0..180 before that. With equal ends the knob follows the pointer to 50 while the
    // value stays 3.
    const Case cases[] = {
        {0, 100, xuiSlider::kSmooth, 45, 45, 25},    {0, 100, xuiSlider::kSmooth, -40, 0, 0},
        {0, 100, xuiSlider::kSmooth, 500, 180, 100}, {0, 4, xuiSlider::kDiscrete, 60, 45, 1},
        {0, 4, xuiSlider::kDiscrete, 70, 90, 2},     {0, 4, xuiSlider::kDiscrete, 179, 180, 4},
        {0, 4, xuiSlider::kDiscrete, -30, 0, 0},     {10, 20, xuiSlider::kSmooth, 90, 90, 15},
        {3, 3, xuiSlider::kDiscrete, 50, 50, 3},     {3, 3, xuiSlider::kSmooth, 50, 50, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + ".." + std::to_string(c.maximum) + " to " + std::to_string(c.to));
        SliderFixture f(200, 20, c.minimum, c.maximum, c.type);
        // Puts the knob at position 0, so each drag starts from the same place whatever the range
        // is.
        f.slider.setValue(c.minimum);
        f.dragTo(c.to);
        EXPECT_EQ(f.slider.knobState(), xuiSlider::kKnobDragged);
        EXPECT_EQ(f.slider.knobPosition(), c.position);
        EXPECT_EQ(f.slider.value(), c.value);
    }
}

TEST(SliderTest, EqualBackAndKnobWidthsDoNotDivideByZero) {
    SliderFixture f(20, 20, 0, 100);
    // The travel is 20 - 20 = 0, so the position cannot be turned into a share of it. The knob
    // stays at 0 and the value at the minimum.
    f.dragTo(10);
    EXPECT_EQ(f.slider.knobPosition(), 0);
    EXPECT_EQ(f.slider.value(), 0);
}

TEST(SliderTest, KnobStatesOverEventsAndTheValueHook) {
    // Counts the calls of the hook that the slider makes when its value changes.
    struct Hooked : xuiSlider {
        void valueChanged() override { ++changes; }
        int changes = 0;
    };
    TestImage back(200, 12), knob(20, 28);
    xuiTexture backTexture(back.get()), knobTexture(knob.get());
    Hooked slider;
    slider.setRect(100, 50, 200, 28, false);
    slider.setBackTexture(&backTexture);
    for (int state = 0; state < 3; ++state) slider.setKnobTexture(&knobTexture, xuiSlider::KnobState{state});
    slider.setRange(0, 100);
    slider.setValue(0);
    struct Step {
        xuiEvent event;
        bool consumed;
        xuiSlider::KnobState knobState;
    };
    // With value 0 the knob covers x from 100 to 119, so 105 is on it and 150 is on the bare back,
    // where a press is not consumed and does not move the knob. After the drag the knob starts at
    // 145, which is why the release at 150 leaves it in the hover state. 300 is the first column
    // past the slider.
    const Step steps[] = {
        {mouseMotion(105, 60), true, xuiSlider::kKnobOver},
        {mouseMotion(150, 60), false, xuiSlider::kKnobNormal},
        {mouseDown(150, 60), false, xuiSlider::kKnobNormal},
        {mouseDown(105, 60), true, xuiSlider::kKnobDragged},
        {mouseMotion(150, 60, true), true, xuiSlider::kKnobDragged},
        {mouseUp(150, 60), true, xuiSlider::kKnobOver},
        {mouseUp(150, 60), false, xuiSlider::kKnobOver},
        {mouseDown(300, 60), false, xuiSlider::kKnobOver},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(slider.handleEvent(steps[i].event), steps[i].consumed) << "step " << i;
        EXPECT_EQ(slider.knobState(), steps[i].knobState) << "step " << i;
    }
    // The count includes the setup. One event moves the knob, the held motion to 150, and a press
    // or a release alone must not report a change.
    EXPECT_EQ(slider.changes, 1);
    EXPECT_EQ(slider.knobPosition(), 45);  // grabbed 5 px into the knob, pointer at 150
}

TEST(SliderTest, WithoutTexturesSetValueChangesNothingAndRoundingIsHalfUp) {
    xuiSlider slider;
    slider.setRange(0, 10);
    slider.setValue(5);
    EXPECT_EQ(slider.value(), 0);
    struct Case {
        double in;
        int32_t out;
    };
    // The results match adding 0.5 and cutting off the fraction: 2.49 gives 2, -1.5 gives -1 and
    // -0.7 gives 0. 1e30 must be limited before the conversion, because casting a double outside
    // the int32_t range is undefined.
    for (const Case c : {Case{2.5, 3}, Case{2.49, 2}, Case{-0.7, 0}, Case{-1.5, -1}, Case{1e30, INT32_MAX}})
        EXPECT_EQ(xuiSlider::rounded(c.in), c.out) << c.in;
}

}  // namespace
