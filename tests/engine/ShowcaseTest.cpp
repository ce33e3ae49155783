// The showcase document from the packed demo archive, loaded through the real
// loader and drawn headless through the real platform library; the pixels read
// back show its text, and scripted mouse events drive its button, checkbox and
// slider.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "CountingButton.h"
#include "PackedArchiveTest.h"
#include "audioLayer.h"
#include "osText.h"
#include "xuiAudioStream.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiCursor.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEventTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {

// The common vocabulary, with buttons that count their clicks.
class CountingExtension : public xuicmnXMLExtension {
public:
    // Lets the loader build each button as a CountingButton, which is why find may cast a button
    // node to that class. Other names go to the common vocabulary.
    xuiNode *createElement(const std::u16string &name) override {
        return name == u"button" ? new CountingButton : xuicmnXMLExtension::createElement(name);
    }
};

using Pixels = std::vector<uint32_t>;

// Loads the document anew for each test and drives it frame by frame. A typical test takes a
// snapshot, sends events or changes a node, runs a frame and compares the pixels.
class ShowcaseTest : public PackedArchiveTest {
protected:
    static void SetUpTestSuite() {
        PackedArchiveTest::SetUpTestSuite();
        zebStart();
        // The device without sound lets streams be opened and played on a machine that has no
        // audio hardware.
        BASS_Init(audioNoSoundDevice, 44100, 0, nullptr, nullptr);
    }
    static void TearDownTestSuite() {
        // Undoes the setup in reverse: audio first, then what the base class set up.
        BASS_Free();
        PackedArchiveTest::TearDownTestSuite();
    }

    void SetUp() override {
        xuiXMLParser parser;
        parser.addExtension(new CountingExtension());
        document.reset(parser.load(u"showcase.xui"));
        ASSERT_TRUE(document);
        screen.create(1024, 768);
        ASSERT_NE(screen.image(), nullptr);
        // Without this the first frame would draw only what loading left dirty, and the first
        // snapshot could miss parts of the document.
        document->invalidateAll();
        frame();
    }

    template <class T>
    T *find(int32_t kind, const std::u16string &id) {
        // The cast is unchecked, so kind has to match T. A missing node is reported here with its
        // id.
        auto *node = static_cast<T *>(xuiNodeSearchTraversal::findById(document.get(), kind, id));
        EXPECT_NE(node, nullptr) << osToUtf8(id);
        return node;
    }

    // One frame as the game runs it, with a frame time of 0 so that animations hold still.
    void frame() {
        // The order matters: updating changes the nodes, invalidating collects what has to be
        // redrawn, and rendering then draws those areas.
        xuiUpdateTraversal(0.0f).apply(document.get());
        xuiInvalidateTraversal().apply(document.get());
        xuiDrawContext context(&screen);
        xuiRenderingTraversal(context).apply(document.get());
    }

    // Builds a platform event and converts it as the game's input would be, so the conversion is
    // tested too. Positions are stored in 16 bits without sign, so they must not be negative.
    // leftHeld counts for motion only.
    void send(xuiEventType type, int x, int y, bool leftHeld = false) {
        zebEvent platform{};
        if (type == xuiEventMouseMotion) {
            platform.motion.type = zebEventMouseMotion;
            platform.motion.x = uint16_t(x);
            platform.motion.y = uint16_t(y);
            platform.motion.state = leftHeld ? 1 : 0;
        } else {
            platform.button.type = type == xuiEventMouseButtonDown ? zebEventMouseButtonDown : zebEventMouseButtonUp;
            platform.button.button = 1;
            platform.button.x = uint16_t(x);
            platform.button.y = uint16_t(y);
        }
        xuiEventTraversal(xuiConvertEvent(platform)).apply(document.get());
    }

    Pixels snapshot() {
        zebImage *image = screen.image();
        zebLockTexture(image);
        Pixels pixels(size_t(image->w) * size_t(image->h));
        // Copied row by row because a row in the image may be longer than its visible pixels; the
        // result is packed, with pixel (x, y) at y * 1024 + x.
        for (int y = 0; y < image->h; ++y) {
            const auto *row = reinterpret_cast<const uint32_t *>(static_cast<const uint8_t *>(image->pixels) +
                                                                 size_t(y) * size_t(image->pitch));
            std::copy(row, row + image->w, pixels.begin() + size_t(y) * size_t(image->w));
        }
        zebUnlockTexture(image);
        return pixels;
    }

    // The bounding box of the pixels that differ, and how many they are.
    struct Change {
        // Stays at its default when nothing differs, so count has to be looked at first.
        xuiRect box;
        int count = 0;
    };
    // Both snapshots must be 1024 by 768, the size SetUp gives the screen.
    static Change changed(const Pixels &a, const Pixels &b) {
        Change change;
        // Starts inside out, so the first differing pixel sets all four edges. Both ends are
        // included, hence the + 1: a single pixel gives a box of 1 by 1.
        int left = 1024, top = 768, right = -1, bottom = -1;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                if (a[size_t(y) * 1024 + size_t(x)] == b[size_t(y) * 1024 + size_t(x)]) continue;
                ++change.count;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
        }
        if (change.count) change.box = xuiRect(left, top, right - left + 1, bottom - top + 1);
        return change;
    }
    static void expectInside(const Change &change, const xuiRect &area) {
        // A change must have happened at all; the box alone would say nothing about a control that
        // failed to redraw.
        EXPECT_GT(change.count, 0);
        EXPECT_TRUE(change.box.isInside(area))
            << change.box.x << "," << change.box.y << " " << change.box.w << "x" << change.box.h;
    }

    std::unique_ptr<xuiDocument> document;
    xuiTexture screen;
};

TEST_F(ShowcaseTest, EveryElementIsThere) {
    // Asks for one node of each kind, so an element the loader drops shows up with its kind
    // number.
    for (int32_t kind : {kKindTexture, kKindFont, kKindLabel, kKindButton, kKindCheckbox, kKindSlider, kKindFrame,
                         kKindImage, kKindUse, kKindSFX, kKindAudioStream, kKindMusicPlayer, kKindMusicTrack,
                         kKindCursor, kKindGroup, kKindContainer})
        EXPECT_NE(xuiNodeSearchTraversal::findFirst(document.get(), kind), nullptr) << kind;
    EXPECT_EQ(find<xuiMusicPlayer>(kKindMusicPlayer, u"music")->tracks().size(), 2u);
    EXPECT_EQ(xuiNodeSearchTraversal::findFirst<xuiCursor>(document.get())->shapes().size(), 2u);
    EXPECT_NE(find<xuiLabel>(kKindLabel, u"notes"), nullptr);  // read through the unknown "clock"
    // Leaves the drawn page in the build directory for a look by eye; nothing is compared with it.
    zebSaveTexture(screen.image(), osToUtf16(std::string(QUENTHIRA_TEST_BUILD_DIR) + "/showcase.png").c_str());
}

TEST_F(ShowcaseTest, AUseDrawsItsTargetWhereTheUseStands) {
    const Pixels with = snapshot();
    auto *use = find<xuiUse>(kKindUse, u"badgeCopy");
    const xuiRect copy = use->getRect(true);
    EXPECT_EQ(copy, xuiRect(216, 190, 64, 64));  // the badge at (120, 190), seen from a container at x 96
    // Without a target the use draws nothing. The whole document is redrawn afterwards, so a
    // difference outside the copy's rectangle would also be noticed.
    use->setTarget(nullptr);
    document->invalidateAll();
    frame();
    const Change gone = changed(with, snapshot());
    expectInside(gone, copy);
    EXPECT_GT(gone.count, 500);
}

TEST_F(ShowcaseTest, TheTitleIsDrawnCentredInItsLabel) {
    const Pixels with = snapshot();
    auto *title = find<xuiLabel>(kKindLabel, u"title");
    // An empty caption takes away only the text, so the difference between the two snapshots is
    // the glyphs. No invalidateAll follows, so the label has to mark itself dirty.
    title->setCaption(u"");
    frame();
    const Pixels without = snapshot();
    const xuiRect area = title->getRect(true);
    const Change text = changed(with, without);
    expectInside(text, area);
    EXPECT_GT(text.count, 300);
    // Compares the middle of the drawn glyphs with the middle of the label, with 8 pixels of
    // slack.
    EXPECT_NEAR(text.box.x + text.box.w / 2, area.x + area.w / 2, 8);
    // Putting the text back must give the very same pixels as the loaded document.
    title->setCaption(u"Quenthira");
    frame();
    EXPECT_EQ(changed(with, snapshot()).count, 0);
}

TEST_F(ShowcaseTest, TheButtonChangesStateUnderTheMouseAndClicksOnce) {
    auto *button = find<CountingButton>(kKindButton, u"playBtn");
    const xuiRect area = button->getRect(true);
    const int cx = area.x + area.w / 2, cy = area.y + area.h / 2;
    Pixels before = snapshot();

    send(xuiEventMouseMotion, cx, cy);
    EXPECT_EQ(button->state(), xuiButton::kHover);
    frame();
    Pixels hover = snapshot();
    expectInside(changed(before, hover), area);

    send(xuiEventMouseButtonDown, cx, cy);
    EXPECT_EQ(button->state(), xuiButton::kPushed);
    frame();
    expectInside(changed(hover, snapshot()), area);

    send(xuiEventMouseButtonUp, cx, cy);
    EXPECT_EQ(button->state(), xuiButton::kHover);
    // The release does not click at once. The count is still 0 after the frame that draws the
    // released state and reaches 1 within the two frames after it.
    EXPECT_EQ(button->clicks, 0);
    frame();  // draws the released state
    EXPECT_EQ(button->clicks, 0);
    EXPECT_EQ(changed(hover, snapshot()).count, 0);
    frame();
    frame();
    EXPECT_EQ(button->clicks, 1);

    // Moving off the button must bring back the pixels from before the mouse came.
    send(xuiEventMouseMotion, 5, 5);
    frame();
    EXPECT_EQ(changed(before, snapshot()).count, 0);

    auto *disabled = find<CountingButton>(kKindButton, u"disabledBtn");
    const xuiRect off = disabled->getRect(true);
    // A full press and release on the disabled button, with frames after it for a delayed click to
    // show up.
    send(xuiEventMouseMotion, off.x + 10, off.y + 10);
    send(xuiEventMouseButtonDown, off.x + 10, off.y + 10);
    send(xuiEventMouseButtonUp, off.x + 10, off.y + 10);
    frame();
    frame();
    EXPECT_EQ(disabled->state(), xuiButton::kDisabled);
    EXPECT_EQ(disabled->clicks, 0);

    auto *star = find<CountingButton>(kKindButton, u"starBtn");
    const xuiRect round = star->getRect(true);
    send(xuiEventMouseMotion, round.x + 1, round.y + 1);  // outside the disc of its mask
    EXPECT_EQ(star->state(), xuiButton::kNormal);
    send(xuiEventMouseMotion, round.x + 32, round.y + 31);
    EXPECT_EQ(star->state(), xuiButton::kHover);
}

TEST_F(ShowcaseTest, TheCheckboxToggles) {
    auto *box = find<xuiCheckbox>(kKindCheckbox, u"musicCheck");
    const xuiRect area = box->getRect(true);
    const Pixels off = snapshot();
    // The box switches on the press, so no release is sent between the two clicks.
    send(xuiEventMouseButtonDown, area.x + 16, area.y + 16);
    EXPECT_EQ(box->state(), xuiCheckbox::kOn);
    frame();
    const Pixels on = snapshot();
    expectInside(changed(off, on), area);
    send(xuiEventMouseButtonDown, area.x + 16, area.y + 16);
    EXPECT_EQ(box->state(), xuiCheckbox::kOff);
    frame();
    EXPECT_EQ(changed(off, snapshot()).count, 0);
}

TEST_F(ShowcaseTest, TheSliderKnobMovesWithItsValue) {
    auto *slider = find<xuiSlider>(kKindSlider, u"volumeSlider");
    EXPECT_EQ(slider->value(), 50);
    // Value 50 puts the knob at 90, so one step of value is 1.8 pixels.
    EXPECT_EQ(slider->knobPosition(), 90);
    const xuiRect area = slider->getRect(true);
    const Pixels before = snapshot();
    // Grabs the knob 3 pixels in from its left edge. The drag keeps that distance, so moving the
    // mouse by 45 moves the knob by 45.
    const int knobX = area.x + 90 + 3, y = area.y + 10;

    send(xuiEventMouseButtonDown, knobX, y);
    EXPECT_EQ(slider->knobState(), xuiSlider::kKnobDragged);
    send(xuiEventMouseMotion, knobX - 45, y, true);
    send(xuiEventMouseButtonUp, knobX - 45, y);
    EXPECT_EQ(slider->knobPosition(), 45);
    // 45 / 1.8 = 25.
    EXPECT_EQ(slider->value(), 25);
    frame();
    const Change moved = changed(before, snapshot());
    // The knob may stand out from the slider by up to 4 pixels above and below.
    EXPECT_TRUE(moved.box.isInside(xuiRect(area.x, area.y - 4, area.w, area.h + 8)));
    // The changed area has to run from the knob's new place to the far side of its old one, so the
    // old knob was erased and the new one drawn.
    EXPECT_LE(moved.box.x, area.x + 45 + 2);
    EXPECT_GE(moved.box.x + moved.box.w, area.x + 90 + 18);
}

TEST_F(ShowcaseTest, TheMusicSwitchesBetweenItsTracks) {
    auto *music = find<xuiMusicPlayer>(kKindMusicPlayer, u"music");
    // Short fades keep the wait for each switch brief.
    music->fadeInInterval = 0.05f;
    music->fadeOutInterval = 0.05f;
    auto *calm = find<xuiMusicTrack>(kKindMusicTrack, u"track_calm");
    auto *lively = find<xuiMusicTrack>(kKindMusicTrack, u"track_lively");
    // A channel of 0 means that the stream was not opened, and the checks below would be
    // meaningless.
    ASSERT_NE(calm->stream->channel(), 0u);
    // Polls for up to 1000 times 5 ms, about five seconds. It runs no frames, so the player has to
    // change tracks without the update traversal.
    auto reaches = [&](xuiMusicTrack *track) {
        for (int i = 0; i < 1000 && music->currentTrack() != track; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return music->currentTrack() == track;
    };
    // play takes the track's name, not the node id used to find it.
    music->play(u"calm");
    EXPECT_TRUE(reaches(calm));
    music->play(u"lively");
    EXPECT_TRUE(reaches(lively));
    EXPECT_EQ(BASS_ChannelIsActive(lively->stream->channel()), audioPlaying);
    // By the time the new track is current, the old one must have finished fading out and stopped.
    EXPECT_EQ(BASS_ChannelIsActive(calm->stream->channel()), audioStopped);
}

}  // namespace
