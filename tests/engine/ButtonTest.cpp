// The push button's states over event sequences, its deferred click, hit mask,
// disabled state and what it draws.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveFixture.h"
#include "CountingButton.h"
#include "RecordingAudio.h"
#include "WidgetFixtures.h"
#include "xuiButton.h"
#include "xuiSFX.h"

namespace {

// One step: an event and what the button must answer and become.
struct Step {
    // The helpers build the event from a point. A third argument of mouseMotion marks a drag with
    // the pointer held, and one of mouseDown or mouseUp names another mouse button.
    xuiEvent event;
    bool consumed;
    // A plain number, so the tables can be read as numbers: 1 follows a hover, 2 a press, 3 is a
    // press whose pointer has left the button, 4 is disabled.
    int32_t state;
};

// A sequence runs on a fresh button that is put straight into startState, so it can begin in a
// state that no event in these tables leads to, such as 3.
struct Sequence {
    const char *name;
    int32_t startState;
    std::vector<Step> steps;
    int clicks;  // after a rendering pass and an update
};

// The button sits at (10, 10, 100, 40): (50, 20) is inside, (5, 5) and (200, 20) outside.
TEST(ButtonTest, StateTableOverEventSequences) {
    // A click needs a release inside while the state is 2. In the drag-out row the held motion to
    // (200, 20) drops the state to 0, so the motion back is not consumed and the release ends in
    // hover with no click. The row starting at 3 does return to 2 and so clicks. A release can be
    // consumed without clicking, as it still moves the state to 1 or 0.
    const Sequence sequences[] = {
        {"hover, press and release inside click once",
         0,
         {{mouseMotion(50, 20), true, 1}, {mouseDown(50, 20), true, 2}, {mouseUp(50, 20), true, 1}},
         1},
        {"a press outside released inside never clicks",
         0,
         {{mouseMotion(5, 5), false, 0}, {mouseDown(5, 5), false, 0}, {mouseUp(50, 20), true, 1}},
         0},
        {"dragged out and back in does not return to pushed",
         0,
         {{mouseMotion(50, 20), true, 1},
          {mouseDown(50, 20), true, 2},
          {mouseMotion(200, 20, true), true, 0},
          {mouseMotion(50, 20, true), false, 0},
          {mouseUp(50, 20), true, 1}},
         0},
        {"pushed outside returns to pushed under a held pointer",
         3,
         {{mouseMotion(200, 20, true), false, 3}, {mouseMotion(50, 20, true), true, 2}, {mouseUp(50, 20), true, 1}},
         1},
        {"hovering consumes only the entering motion",
         0,
         {{mouseMotion(50, 20), true, 1},
          {mouseMotion(60, 25), false, 1},
          {mouseMotion(200, 20), true, 0},
          {mouseMotion(201, 20), false, 0}},
         0},
        {"a press needs the hover state", 0, {{mouseDown(50, 20), false, 0}, {mouseUp(50, 20), true, 1}}, 0},
        {"other buttons and a release outside",
         1,
         {{mouseDown(50, 20, 3), false, 1},
          {mouseUp(50, 20, 3), false, 1},
          {mouseUp(200, 20), true, 0},
          {mouseUp(200, 20), false, 0}},
         0},
        {"a release outside a pushed button goes back to normal", 2, {{mouseUp(200, 20), true, 0}}, 0},
        {"disabled ignores everything",
         4,
         {{mouseMotion(50, 20), false, 4}, {mouseDown(50, 20), false, 4}, {mouseUp(50, 20), false, 4}},
         0},
    };
    TargetContext target;
    for (const Sequence &sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // A new button for each sequence, since both the state and the click count would otherwise
        // carry over from the sequence before.
        CountingButton button;
        button.setRect(10, 10, 100, 40, false);
        button.setState(xuiButton::State{sequence.startState});
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step &step = sequence.steps[i];
            EXPECT_EQ(button.handleEvent(step.event), step.consumed) << "step " << i;
            EXPECT_EQ(int32_t(button.state()), step.state) << "step " << i;
        }
        // An update right after the last event must not deliver the click. The button holds it
        // back until render has shown the released state, so the order update, render, update
        // matters here.
        button.update(0.03f);
        EXPECT_EQ(button.clicks, 0) << "no click before the released state is drawn";
        button.render(target.context);
        button.update(0.03f);
        // The second update would raise the count to 2 if the pending click were not dropped once
        // it has been delivered.
        button.update(0.03f);
        EXPECT_EQ(button.clicks, sequence.clicks);
    }
}

// Sounds are checked through the audio log: playing a sample shows up as a request for a channel
// with that sample's handle.
TEST(ButtonTest, RolloverSoundOnEnteringAndPressSoundOnPressing) {
    RecordingAudio audio;
    ArchiveFixture archive({{u"press.wav", "P"}, {u"over.wav", "O"}});
    xuiSFX press, rollover;
    press.load(u"press.wav");
    rollover.load(u"over.wav");
    CountingButton button;
    button.setRect(0, 0, 10, 10, false);
    button.setPressSound(&press);
    button.setRolloverSound(&rollover);
    // takeCalls hands over the log and empties it. Dropping the calls made while loading leaves
    // the play request as the first entry after the next event.
    audio.takeCalls();
    // The expected log lines are built from the handles the loaded sounds report, so they do not
    // depend on the order in which handles are given out.
    const std::string pressPlays = "SampleGetChannel " + std::to_string(press.sample()) + " any";
    const std::string rolloverPlays = "SampleGetChannel " + std::to_string(rollover.sample()) + " any";

    button.handleEvent(mouseMotion(5, 5));
    EXPECT_EQ(audio.takeCalls().front(), rolloverPlays);
    // The pointer moves from (5, 5) to (6, 5) while already hovering. The sound belongs to
    // entering the button, so a motion within it stays silent.
    button.handleEvent(mouseMotion(6, 5));
    EXPECT_TRUE(audio.takeCalls().empty());
    button.handleEvent(mouseDown(5, 5));
    EXPECT_EQ(audio.takeCalls().front(), pressPlays);
    // The release goes back to hover, but not by entering from outside, so it must not play the
    // rollover sound again.
    button.handleEvent(mouseUp(5, 5));
    EXPECT_TRUE(audio.takeCalls().empty());
}

TEST(ButtonTest, MaskDecidesHitsInsideTheRectangle) {
    RecordingPlatform platform;
    // The fill is black and opaque, the one hole is white and transparent. A mask that judged by
    // colour instead of the alpha in the top byte would get both wrong.
    TestImage mask(100, 40, 0xff000000u);
    mask.setPixel(5, 5, 0x00ffffffu);
    xuiTexture maskTexture(mask.get());
    xuiButton button;
    button.setRect(10, 10, 100, 40, false);
    // Before a mask is set the rectangle alone decides, so the point that the mask is about to
    // exclude still counts as inside.
    EXPECT_TRUE(button.containsPoint(15, 15));
    button.setTexture(&maskTexture, xuiButton::kMaskSlot);
    struct Case {
        int x, y;
        bool inside;
    };
    // Points are taken relative to the button before the mask is read: (15, 15) less (10, 10) is
    // the hole at (5, 5), and (16, 15) is its opaque neighbour. The far edges are exclusive, so
    // with x 10 and width 100 the last column is 109, and with y 10 and height 40 the last row is
    // 49.
    const Case cases[] = {{15, 15, false},  {16, 15, true}, {10, 10, true}, {109, 49, true},
                          {110, 20, false}, {9, 20, false}, {50, 50, false}};
    for (const Case &c : cases) EXPECT_EQ(button.containsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    // A hover over a transparent pixel is no hover.
    EXPECT_FALSE(button.handleEvent(mouseMotion(15, 15)));
    EXPECT_EQ(button.state(), xuiButton::kNormal);
}

TEST(ButtonTest, DrawsTheStateTextureAndCentresTheCaptionWithOffsets) {
    RecordingPlatform platform;
    CodeFont font({{u'A', 0, 10, 0}});
    // The glyph of this font lies at column 20 of its image instead of 0, so the source column of
    // a drawn quad tells which font was used.
    CodeFont pushedFont({{u'A', 20, 10, 0}});
    TestImage normal(100, 40), pushed(100, 40), disabled(100, 40);
    xuiTexture normalTexture(normal.get()), pushedTexture(pushed.get()), disabledTexture(disabled.get());
    TargetContext target;

    xuiButton button;
    button.setRect(10, 10, 100, 40, false);
    button.setTexture(&normalTexture, xuiButton::slotOf(xuiButton::kNormal));
    button.setTexture(&pushedTexture, xuiButton::slotOf(xuiButton::kPushed));
    button.setTexture(&disabledTexture, xuiButton::slotOf(xuiButton::kDisabled));
    button.setFont(&font.font);
    button.setStateFont(xuiButton::slotOf(xuiButton::kPushed), &pushedFont.font);
    // This offset belongs to the pushed state and is added to the common caption offset set below,
    // which counts in each state drawn here.
    button.setStateCaptionOffset(xuiButton::slotOf(xuiButton::kPushed), 0, 2);
    button.setCaptionOffset(3, 0);
    button.setCaption(u"A");

    button.render(target.context);
    auto quads = platform.quadsOf(normal.get());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x(), 10);
    EXPECT_EQ(quads[0].y(), 10);
    EXPECT_EQ(quads[0].w(), 100);
    EXPECT_EQ(quads[0].h(), 40);
    // Caption point (100 / 2 + 10 - 1, 40 / 2 + 10 - 1) + (3, 0), centred on a 10 px line, middle mode.
    auto glyphs = platform.quadsOf(font.image.get());
    ASSERT_EQ(glyphs.size(), 1u);
    // Half the 10 px glyph width is taken off the caption point: 59 + 3 - 5 = 57.
    EXPECT_EQ(glyphs[0].x(), 59 + 3 - 5);
    EXPECT_EQ(glyphs[0].y(), 29 - 10);
    EXPECT_EQ(font.image.get()->alpha, 255);

    // The platform keeps collecting quads over renders, so the list is emptied before each further
    // state is drawn and counted.
    platform.quads.clear();
    button.setState(xuiButton::kPushed);
    button.render(target.context);
    EXPECT_EQ(platform.quadsOf(pushed.get()).size(), 1u);
    glyphs = platform.quadsOf(pushedFont.image.get());
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].u(), 20);
    // The pushed state's own offset of 2 moves the caption down from 19 to 21.
    EXPECT_EQ(glyphs[0].y(), 29 + 2 - 10);

    platform.quads.clear();
    button.setState(xuiButton::kDisabled);
    EXPECT_FLOAT_EQ(button.captionAlpha(), 0.6f);
    button.render(target.context);
    EXPECT_EQ(platform.quadsOf(disabled.get()).size(), 1u);
    // No font was set for the disabled state, so the common font draws the caption, with its image
    // dimmed to 0.6 * 255 = 153.
    EXPECT_EQ(font.image.get()->alpha, 153);
    button.setState(xuiButton::kNormal);
    EXPECT_FLOAT_EQ(button.captionAlpha(), 1.0f);
}

TEST(ButtonTest, ACaptionIsDrawnWithoutAStateTexture) {
    RecordingPlatform platform;
    CodeFont font({{u'O', 0, 8, 0}, {u'K', 8, 8, 0}});
    TargetContext target;
    xuiButton button;
    button.setRect(0, 0, 50, 20, false);
    button.setFont(&font.font);
    button.setCaption(u"OK");
    button.render(target.context);
    // One quad for each letter and none for a background: a missing state texture must not end the
    // drawing before the caption.
    EXPECT_EQ(platform.quads.size(), 2u);
}

TEST(ButtonTest, AlphaSetsTheStateTexturesButNotTheMask) {
    RecordingPlatform platform;
    TestImage normal(4, 4), mask(4, 4);
    xuiTexture normalTexture(normal.get()), maskTexture(mask.get());
    xuiButton button;
    button.setTexture(&normalTexture, xuiButton::slotOf(xuiButton::kNormal));
    button.setTexture(&maskTexture, xuiButton::kMaskSlot);
    struct Case {
        float alpha;
        uint8_t byte;
    };
    // The factor is limited to 0..1 and then scaled to a byte with the fraction cut off: 0.5 * 255
    // = 127.5 gives 127, 1.5 gives 255 and -1 gives 0.
    for (const Case c : {Case{0.5f, 127}, Case{1.5f, 255}, Case{-1.0f, 0}}) {
        button.setAlpha(c.alpha);
        // Nothing is rendered in this test, so setAlpha itself must pass the value on to the
        // image.
        EXPECT_EQ(normal.get()->alpha, c.byte) << c.alpha;
        EXPECT_EQ(mask.get()->alpha, 255);
    }
    // Slot 6 lies outside the slots the button keeps. Reading it gives null and writing it changes
    // nothing, which the mask slot confirms by still holding its own texture.
    EXPECT_EQ(button.textureAt(6), nullptr);
    button.setTexture(&normalTexture, 6);  // ignored
    EXPECT_EQ(button.textureAt(xuiButton::kMaskSlot), &maskTexture);
}

// Buttons sharing a texture each draw with their own alpha: a dimmed button leaves the others
// as they are.
TEST(ButtonTest, ButtonsSharingATextureDrawWithTheirOwnAlpha) {
    RecordingPlatform platform;
    TestImage normal(100, 40);
    xuiTexture normalTexture(normal.get());
    TargetContext target;
    xuiButton dimmed, plain;
    for (xuiButton *button : {&dimmed, &plain}) {
        button->setRect(0, 0, 100, 40, false);
        button->setTexture(&normalTexture, xuiButton::slotOf(xuiButton::kNormal));
    }
    // Both buttons point at one image, and setting this alpha already dims it. The other button is
    // therefore drawn next: it has to put 255 back before it draws, or it would appear dimmed too.
    dimmed.setAlpha(0.6f);
    plain.render(target.context);
    EXPECT_EQ(normal.get()->alpha, 255);
    dimmed.render(target.context);
    // Rendering the first button again must bring back 0.6 * 255 = 153, so the alpha is kept in
    // the button and applied at each draw.
    EXPECT_EQ(normal.get()->alpha, 153);
}

}  // namespace
