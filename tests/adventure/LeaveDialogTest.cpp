// The game's dialog node: what opening and closing do to the panel, the screen under it, the
// dimming frame and the sounds, and the timed opening of the short notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "RecordingAudio.h"
#include "WidgetFixtures.h"
#include "qelLeaveDialog.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiFrame.h"
#include "xuiSFX.h"

namespace {

// Opens and closes a dialog over a screen and checks the flags, button states and audio calls that
// follow. Opening shows the dimming frame and the panel and leaves the screen with its render flag
// alone; closing reverses this and gives the pointer's hover back to the screen. A display time
// makes update close the dialog through the same steps. Visibility is judged by the update, render
// and event flags together, so a node may be fully shown, drawn but inert, or hidden.
int32_t shownFlags(const xuiNode &node) { return node.flags() & xuiNode::kNodeFlagsUpdateRenderEvents; }

// A dialog over a screen: the panel at (300, 200) holds an enabled and a disabled button, the
// screen at (0, 0) holds one button; the pointer rests on the panel's enabled button.
struct Dialog {
    // The pointer at (315, 215) lies on all three buttons: the panel's two cover x 310 to 410 and
    // y 210 to 250 on screen, and the screen's covers 310 to 320 and 210 to 220. Which one lights
    // up therefore depends on the dialog's state and the button's own, not on position.
    Dialog() {
        panel.setRect(300, 200, 400, 300, false);
        panelButton.setRect(10, 10, 100, 40, false);
        disabledButton.setRect(10, 10, 100, 40, false);
        disabledButton.setState(xuiButton::kDisabled);
        panel.addChild(&panelButton);
        panel.addChild(&disabledButton);
        // Panel and frame start hidden, as they would before a first opening, so the flags seen
        // later come from the dialog.
        panel.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        screen.setRect(0, 0, 1024, 768, false);
        screenButton.setRect(310, 210, 10, 10, false);
        screen.addChild(&screenButton);
        frame.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        dialog.setOverlay(&panel);
        dialog.setUnderlay(&screen);
        dialog.setFrame(&frame);
        openSound.load(u"open.wav");
        closeSound.load(u"close.wav");
        dialog.setSound(qelLeaveDialog::kOpenSound, &openSound);
        dialog.setSound(qelLeaveDialog::kCloseSound, &closeSound);
        platform.mouseX = 315;
        platform.mouseY = 215;
    }
    // The buttons are members and are destroyed before the panel and the screen, which are
    // declared earlier. Both must let go of them first, or they would be left holding pointers to
    // destroyed buttons.
    ~Dialog() {
        panel.removeAllChildren();
        screen.removeAllChildren();
    }
    // Platform, audio and archive come first, so they exist before the sounds are loaded and
    // outlive the sounds and the dialog.
    RecordingPlatform platform;
    RecordingAudio audio;
    ArchiveFixture archive{{{u"open.wav", "O"}, {u"close.wav", "C"}}};
    xuiContainer panel, screen;
    xuiButton panelButton, disabledButton, screenButton;
    xuiFrame frame;
    xuiSFX openSound, closeSound;
    qelLeaveDialog dialog;
};

TEST(LeaveDialogTest, OpeningAndClosingSwitchThePanels) {
    Dialog d;
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kNeverShown);
    // Drops the calls made while the sounds were loaded, so that front() below is the first call
    // of the opening.
    d.audio.takeCalls();
    d.dialog.opened();
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kOpen);
    EXPECT_EQ(shownFlags(d.frame), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(d.screen), xuiNode::kNodeFlagRender) << "the screen stays drawn but inert";
    EXPECT_EQ(shownFlags(d.panel), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(d.panelButton.state(), xuiButton::kHover) << "the resting pointer lights its button at once";
    EXPECT_EQ(d.disabledButton.state(), xuiButton::kDisabled) << "a disabled button stays disabled";
    EXPECT_EQ(d.audio.takeCalls().front(), "SampleGetChannel " + std::to_string(d.openSound.sample()) + " any");

    // Reset to normal so that the hover checked after closing can only come from closing.
    d.screenButton.setState(xuiButton::kNormal);
    d.dialog.closed();
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kClosed);
    EXPECT_EQ(shownFlags(d.frame), 0);
    EXPECT_EQ(shownFlags(d.screen), xuiNode::kNodeFlagsUpdateRenderEvents) << "the screen reacts again";
    EXPECT_EQ(shownFlags(d.panel), 0);
    EXPECT_EQ(d.screenButton.state(), xuiButton::kHover) << "the screen's button under the pointer";
    EXPECT_FALSE(d.dialog.hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_EQ(d.audio.takeCalls().front(), "SampleGetChannel " + std::to_string(d.closeSound.sample()) + " any");
}

TEST(LeaveDialogTest, EngineHooksAreTheDialogsOwn) {
    Dialog d;
    // The calls go through the base class to prove that the engine, which knows only xuiDialog,
    // reaches the dialog's own versions.
    xuiDialog &base = d.dialog;
    EXPECT_EQ(base.frontNode(), &d.panel);
    EXPECT_EQ(base.backNode(), &d.screen);
    base.activate();
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kOpen);
    base.deactivate();
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kClosed);
}

TEST(LeaveDialogTest, ATimedOpeningClosesOnceItsTimeHasPassed) {
    Dialog d;
    d.dialog.setDisplayTime(2.5f);
    // Without the update flag the time would never run, so the test clears it to see that open()
    // sets it.
    d.dialog.setFlag(xuiNode::kNodeFlagUpdate, false);
    d.dialog.open();
    EXPECT_TRUE(d.dialog.hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_TRUE(d.dialog.timing());
    d.audio.takeCalls();
    // Four steps of 0.6 make 2.4 seconds, short of 2.5, and the next 0.1 completes the time.
    for (int i = 0; i < 4; ++i) d.dialog.update(0.6f);
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kOpen) << "2.4 s have passed";
    d.dialog.update(0.1f);
    EXPECT_EQ(d.dialog.state(), qelLeaveDialog::kClosed);
    EXPECT_FALSE(d.dialog.timing());
    // Much more time passes after closing to show that the timer has stopped. The count covers
    // every recorded call, so a second closing would show up as a second close sound.
    d.dialog.update(5.0f);
    const std::vector<std::string> calls = d.audio.takeCalls();
    EXPECT_EQ(
        std::count(calls.begin(), calls.end(), "SampleGetChannel " + std::to_string(d.closeSound.sample()) + " any"), 1)
        << "one close sound";
}

TEST(LeaveDialogTest, MissingReferencesAreSkipped) {
    RecordingPlatform platform;
    // Nothing is attached: no panel, screen, frame or sound. The state still goes through open to
    // closed, sound 6 reads as null, and storing at index -1 must do no harm.
    qelLeaveDialog dialog;
    dialog.opened();
    dialog.closed();
    EXPECT_EQ(dialog.state(), qelLeaveDialog::kClosed);
    EXPECT_EQ(dialog.sound(6), nullptr);
    dialog.setSound(-1, nullptr);
}

TEST(LeaveDialogTest, KindTestIsNoContainer) {
    qelLeaveDialog dialog;
    EXPECT_TRUE(dialog.isKindOf(kKindControl));
    // The dialog answers to the second container kind but not to the plain one, so code that looks
    // for kKindContainer passes it by.
    EXPECT_TRUE(dialog.isKindOf(kKindSecondContainer));
    EXPECT_TRUE(dialog.isKindOf(kKindDialog));
    EXPECT_FALSE(dialog.isKindOf(kKindContainer));
}

}  // namespace
