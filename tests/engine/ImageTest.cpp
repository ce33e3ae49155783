// Images (frame grid, animation, fades, drawing, hit tests) and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exception.h"
#include "RecordingPlatform.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiRandom.h"
#include "xuiTexture.h"

namespace {
// Both hooks write into one list, so a test can check their order against each other and not just
// how often each was called. The image calls them from within update().
class CountingImage : public xuiImage {
public:
    void animationCycleEnded() override { events.push_back("end"); }
    void frameAdvanced() override { events.push_back("advance"); }
    std::vector<std::string> events;
};

// One row of the stepping table. The sheet is made as many 64-pixel cells wide as "frames" says,
// and each of the "steps" is an update by exactly one frame time.
struct StepCase {
    const char *name;
    int32_t playType, playCount, frames;
    int steps;
    std::vector<int32_t> frameAfterEachStep;
    std::vector<std::string> events;  // "end" / "advance" in order
    int32_t typeAtEnd;
};

TEST(Image, FrameSteppingForEveryPlayType) {
    // In "repeat twice" the third step ends the first cycle and goes on to frame 0, giving "end"
    // and then "advance". The sixth ends the last cycle: back to frame 0 with "end" alone, and the
    // type becomes stop, so the seventh does nothing. A bounce holds each end frame for two steps,
    // and when it or a single shot finishes, the last frame stays.
    const StepCase cases[] = {
        {"repeat twice over 3",
         xuiImage::kPlayRepeat,
         2,
         3,
         7,
         {1, 2, 0, 1, 2, 0, 0},
         {"advance", "advance", "end", "advance", "advance", "advance", "end"},
         xuiImage::kPlayStop},
        {"repeat forever",
         xuiImage::kPlayRepeat,
         -1,
         2,
         3,
         {1, 0, 1},
         {"advance", "end", "advance", "advance"},
         xuiImage::kPlayRepeat},
        {"bounce over 4",
         xuiImage::kPlayBounce,
         -1,
         4,
         8,
         {1, 2, 3, 3, 2, 1, 0, 0},
         {"advance", "advance", "advance", "advance", "advance", "advance", "advance", "advance"},
         xuiImage::kPlayBounce},
        {"bounce once", xuiImage::kPlayBounce, 1, 3, 3, {1, 2, 2}, {"advance", "advance", "end"}, xuiImage::kPlayStop},
        {"single shot",
         xuiImage::kPlaySingleShot,
         -1,
         3,
         4,
         {1, 2, 2, 2},
         {"advance", "advance", "end"},
         xuiImage::kPlayStop},
        {"stopped", xuiImage::kPlayStop, -1, 3, 2, {0, 0}, {}, xuiImage::kPlayStop},
        {"one frame never steps", xuiImage::kPlayRepeat, -1, 1, 2, {0, 0}, {}, xuiImage::kPlayRepeat},
    };
    for (const StepCase &c : cases) {
        TestImage sheet(64 * c.frames, 64);
        xuiTexture texture(sheet.get());
        CountingImage image;
        image.setTexture(&texture);
        image.setFrameSize(64, 64);
        // The expected sequences hold only for this number of frames, so a wrong count ends the
        // test before the stepping starts.
        ASSERT_EQ(image.frameCount(), c.frames) << c.name;
        image.setPlayType(c.playType);
        image.setPlayCount(c.playCount);
        image.setFrameTime(0.1f);
        std::vector<int32_t> seen;
        for (int i = 0; i < c.steps; ++i) {
            // The time passed equals the frame time, so an update makes at most one step and each
            // entry in the list belongs to one step.
            image.update(0.1f);
            seen.push_back(image.frame());
        }
        EXPECT_EQ(seen, c.frameAfterEachStep) << c.name;
        EXPECT_EQ(image.events, c.events) << c.name;
        EXPECT_EQ(image.playType(), c.typeAtEnd) << c.name;
    }
}

TEST(Image, SeveralStepsInOneUpdateAndTheRemainder) {
    TestImage sheet(640, 64);
    xuiTexture texture(sheet.get());
    xuiImage image;
    image.setTexture(&texture);
    image.setFrameSize(64, 64);
    image.setFrameTime(0.1f);
    // 0.35 holds three whole frame times of 0.1: the frame goes from 0 to 3 and the remaining 0.05
    // waits in the timer for the next update.
    image.update(0.35f);
    EXPECT_EQ(image.frame(), 3);
    EXPECT_NEAR(image.frameTimer(), 0.05f, 1e-5);
    // A frame time far below the frame's own length must not hang the update.
    image.setFrameTime(1e-30f);
    // Stepping one at a time would take about 1e29 rounds here. Only the timer is checked: what
    // remains must be of the order of the tiny frame time, whichever frame is reached.
    image.update(0.1f);
    EXPECT_LT(image.frameTimer(), 1e-29f);
}

// A new frame redraws the frame-sized area it is drawn in, not an image rectangle laid out over
// the whole sheet.
TEST(Image, AFrameStepRedrawsOnlyTheFramesArea) {
    struct Case {
        const char *what;
        int32_t originX, originY;
        xuiRect redrawn;
    };
    // The second area starts at 10 + 8 and 20 + 4 and is 64 - 8 by 64 - 4, so its right and bottom
    // edges stay at 74 and 84 as in the first case. The image itself is 256 wide, and a redraw of
    // all of it would fail both cases.
    const Case cases[] = {
        {"at the image's corner", 0, 0, {10, 20, 64, 64}},
        {"moved by the frame origin, cut to the image", 8, 4, {18, 24, 56, 60}},
    };
    for (const Case &c : cases) {
        // Four frames in a row, and room for the origin below them.
        TestImage sheet(256, 68);
        xuiTexture texture(sheet.get());
        xuiDocument document;
        auto *image = new xuiImage();
        document.addChild(image);
        image->setTexture(&texture);
        image->setFrameSize(64, 64);
        image->setFrameOrigin(c.originX, c.originY);
        image->setRect(10, 20, 256, 64, false);
        image->setFrameTime(0.1f);
        // Drops what the set-up above marked for redrawing, so the region read below comes from
        // the frame step alone.
        document.clearDirty();
        image->update(0.1f);
        ASSERT_EQ(image->frame(), 1) << c.what;
        // Compares the whole list, so exactly one rectangle must be there: a second one, even
        // inside the first, would fail.
        EXPECT_EQ(document.clipRegion(xuiRectList::kScreenBounds).rects(), std::vector<xuiRect>{c.redrawn}) << c.what;
    }
}

TEST(Image, FrameCountTable) {
    // The count is the whole cells right of and below the origin: (256 - 64) / 64 = 3 in one row.
    // A frame size of 0 takes the texture's size and gives one frame. An origin past the edge, a
    // texture smaller than a frame and an empty texture all give 0.
    const struct {
        int32_t tw, th, fw, fh, ox, oy, count, fwAfter, fhAfter;
    } cases[] = {
        {256, 64, 64, 64, 0, 0, 4, 64, 64},  {256, 128, 64, 64, 0, 0, 8, 64, 64},  {256, 64, 0, 0, 0, 0, 1, 256, 64},
        {256, 64, 64, 64, 64, 0, 3, 64, 64}, {256, 64, 64, 64, 300, 0, 0, 64, 64}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {10, 10, 64, 64, 0, 0, 0, 64, 64},
    };
    for (const auto &c : cases) {
        // The picture is created at least 1 x 1 and its size fields are then overwritten, which is
        // how the row with an empty texture gets its zeros.
        TestImage sheet(std::max(c.tw, 1), std::max(c.th, 1));
        sheet.get()->w = c.tw;
        sheet.get()->h = c.th;
        xuiTexture texture(sheet.get());
        xuiImage image;
        image.setFrameOrigin(c.ox, c.oy);
        image.setFrameSize(c.fw, c.fh);
        // The texture comes last here, after origin and frame size, so setting it has to work out
        // the count anew. Other tests set the texture first, and both orders must work.
        image.setTexture(&texture);
        EXPECT_EQ(image.frameCount(), c.count) << c.tw << "x" << c.th << " / " << c.fw << "x" << c.fh;
        EXPECT_EQ(image.frameWidth(), c.fwAfter);
        EXPECT_EQ(image.frameHeight(), c.fhAfter);
    }
    // Without a texture there is nothing to divide, and the count is 0.
    xuiImage none;
    none.updateFrameCount();
    EXPECT_EQ(none.frameCount(), 0);
}

TEST(Image, RandomFrameStaysBelowTheCount) {
    TestImage sheet(640, 64);
    xuiTexture texture(sheet.get());
    xuiImage image;
    image.setTexture(&texture);
    image.setFrameSize(64, 64);
    std::vector<bool> seen(10, false);
    // Goes through all 32768 draws instead of sampling a few, so the highest draw, where a scaled
    // result could reach the count itself, is certain to be tried. The seed is unsigned, so the
    // subtraction may wrap for small values.
    for (uint32_t high = 0; high < 32768; ++high) {
        xuiRandomSeed(((high << 16) - 2531011u) * 0xB9B33155u);  // the next draw is `high`
        // A frame of -1 asks for a random one. The two assertions after it also guard the index
        // into the list of frames seen.
        image.setFrame(-1);
        ASSERT_GE(image.frame(), 0);
        ASSERT_LT(image.frame(), 10);
        seen[image.frame()] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(10, true));
}

TEST(Image, AlphaFadeAndTheTextureAlphaByte) {
    TestImage sheet(8, 8);
    xuiTexture texture(sheet.get());
    xuiImage image;
    image.setTexture(&texture);
    // Alpha is clamped to 0 to 1 before it is stored, and the setter writes it to the texture's
    // alpha byte at once: 1.5 becomes 1.0 and 255, -1 becomes 0.
    image.setAlpha(1.5f);
    EXPECT_EQ(image.alpha(), 1.0f);
    EXPECT_EQ(sheet.get()->alpha, 255);
    image.setAlpha(-1.0f);
    EXPECT_EQ(sheet.get()->alpha, 0);
    // Fades to 1 within one second after a delay of 0.3. The first 0.25 passes inside the delay.
    // The update that ends the delay counts in full for the fade, so alpha is then 0.5 and not
    // 0.45, and the third update reaches 1.
    image.fadeTo(1.0f, 1.0f, 0.3f);
    const float dts[] = {0.25f, 0.5f, 0.5f};
    const float expected[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        image.update(dts[i]);
        EXPECT_NEAR(image.alpha(), expected[i], 1e-6) << i;
    }
    EXPECT_EQ(sheet.get()->alpha, 255);
}

TEST(Image, DrawsTheFrameSourceWithItsOwnAlpha) {
    RecordingPlatform platform;
    TestImage screen(1024, 768);
    xuiTexture target(screen.get());
    TestImage sheet(256, 64);
    xuiTexture texture(sheet.get());
    xuiImage image, sharing;
    image.setTexture(&texture);
    image.setFrameSize(64, 64);
    image.setRect(10, 20, 64, 64, false);
    image.setFrame(2);
    image.setAlpha(0.5f);
    // Setting this alpha leaves the common texture's byte at 255 before either image is drawn. The
    // first image therefore has to put its own alpha back when it renders.
    sharing.setTexture(&texture);
    sharing.setAlpha(1.0f);  // shares the texture: its alpha must not leak into the other image
    xuiDrawContext context(&target);
    context.applyClip();
    image.render(context);
    sharing.render(context);
    ASSERT_EQ(platform.quads.size(), 2u);
    const RecordedQuad &q = platform.quads[0];
    EXPECT_EQ(q.texture, sheet.get());
    // Frame 2 of 64-pixel frames starts at 2 * 64 = 128 in the sheet.
    EXPECT_EQ(q.u(), 128.0f);
    EXPECT_EQ(q.v(), 0.0f);
    EXPECT_EQ(q.w(), 64.0f);
    EXPECT_EQ(q.h(), 64.0f);
    EXPECT_EQ(q.x(), 10.0f);
    EXPECT_EQ(q.y(), 20.0f);
    // 0.5 * 255 = 127.5 is cut to 127. The second quad must carry 255, though both come from the
    // same texture.
    EXPECT_EQ(q.geometry.v[0].color, 127u);
    EXPECT_EQ(platform.quads[1].geometry.v[0].color, 255u);

    // The frame is 64 wide and the texture 32, so not even one frame fits, and render throws
    // instead of drawing. Without an exception, FAIL leaves the test at once.
    xuiImage narrow;
    TestImage small(32, 32);
    xuiTexture smallTexture(small.get());
    narrow.setFrameSize(64, 64);
    narrow.setTexture(&smallTexture);
    try {
        narrow.render(context);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message, u"bad texture width");
        EXPECT_EQ(e.line, 526);
    }
    // A texture whose image did not load draws nothing and does not throw.
    xuiTexture missing;
    narrow.setTexture(&missing);
    narrow.setFrameSize(64, 64);
    // The recorder still holds the earlier quads, so the check compares with the count before the
    // call and not with zero.
    const size_t before = platform.quads.size();
    narrow.render(context);
    EXPECT_EQ(platform.quads.size(), before);
}

TEST(Image, HitTestByAlpha) {
    TestImage sheet(4, 4, 0xff102030u);
    // The single hole has alpha 0 but a white colour, so only its alpha can make the test miss it.
    // With the image at (100, 100), the point (101, 102) falls on it.
    sheet.setPixel(1, 2, 0x00ffffffu);
    xuiTexture texture(sheet.get());
    xuiImage image;
    image.setTexture(&texture);
    image.setRect(100, 100, 4, 4, false);
    EXPECT_TRUE(image.containsPoint(100, 100));
    EXPECT_FALSE(image.containsPoint(101, 102));
    EXPECT_TRUE(image.containsPoint(103, 103));
    // The right edge is exclusive: four pixels from 100 on end at 103.
    EXPECT_FALSE(image.containsPoint(104, 100));
    EXPECT_FALSE(image.containsPoint(99, 100));
    // An image without texture has no pixels to hit, even at a point well inside its rectangle.
    xuiImage empty;
    empty.setRect(0, 0, 10, 10, false);
    EXPECT_FALSE(empty.containsPoint(1, 1));
}

TEST(Frame, FadeAndFill) {
    xuiFrame frame;
    frame.setAlpha(255);
    frame.fadeTo(0, 1.0f);
    std::vector<int32_t> seen;
    for (int i = 0; i < 5; ++i) {
        frame.update(0.25f);
        seen.push_back(frame.alpha());
    }
    // Each update scales the current alpha by the part of the fade still left, so it falls faster
    // than a straight line: 255 * 0.75 gives 191, 191 * 0.5 gives 95, 95 * 0.25 gives 23, then 0.
    // Fractions are cut off each time.
    EXPECT_EQ(seen, (std::vector<int32_t>{191, 95, 23, 0, 0}));

    RecordingPlatform platform;
    TestImage screen(64, 64);
    xuiTexture target(screen.get());
    xuiDrawContext context(&target);
    context.applyClip();
    frame.setColor(1, 2, 3);
    frame.setAlpha(4);
    frame.setRect(5, 6, 7, 8, false);
    frame.render(context);
    ASSERT_EQ(platform.quads.size(), 1u);
    // Red, green, blue and alpha are packed from the highest byte to the lowest. The quad is one
    // less than the rectangle each way, 6 x 7 for 7 x 8.
    EXPECT_EQ(platform.quads[0].geometry.v[0].color, 0x01020304u);
    EXPECT_EQ(platform.quads[0].w(), 6.0f);
    EXPECT_EQ(platform.quads[0].h(), 7.0f);
}
}  // namespace
