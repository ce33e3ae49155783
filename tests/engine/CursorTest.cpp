// The platform cursors built from the built-in pictures, choosing them by name,
// and the cursor node following the mouse and drawing its shape.
#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "xuiCursor.h"
#include "xuiCursorImage.h"
#include "xuiDocument.h"

namespace {

// Each row takes 4 bytes and the leftmost pixel is the high bit of its byte, so (15, 21) is read
// from byte 21 * 4 + 1 = 85 with mask 0x80 >> 7 = 0x01. Nothing checks the range: x and y must
// stay within 0 to 31.
bool bit(const uint8_t *plane, int x, int y) { return plane[y * 4 + x / 8] & (0x80 >> (x % 8)); }

TEST(CursorImageTest, BitPlanesFollowTheRows) {
    uint8_t data[128], mask[128];
    xuiCursorImage::arrow().bitPlanes(data, mask);
    // Row 0 "X": data and mask bit 7 of byte 0, nothing else.
    EXPECT_EQ(data[0], 0x80);
    EXPECT_EQ(mask[0], 0x80);
    // The OR is zero only when both planes are clear, so one comparison covers the two.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(data[i] | mask[i], 0);
    // Row 2 "X.X": data bits 7 and 5, mask bits 7, 6 and 5.
    EXPECT_EQ(data[8], 0xA0);
    EXPECT_EQ(mask[8], 0xE0);
    // Row 11 "X......XXXXX" spans two bytes.
    EXPECT_EQ(data[44], 0x81);
    // Columns 8 to 11 are the high four bits of the second byte, 0xF0; columns 0 and 7 gave 0x80 |
    // 0x01 = 0x81 in the first.
    EXPECT_EQ(data[45], 0xF0);
    EXPECT_EQ(mask[44], 0xFF);
    EXPECT_EQ(mask[45], 0xF0);
    // Nothing below row 20.
    for (int i = 21 * 4; i < 128; ++i) EXPECT_EQ(data[i] | mask[i], 0) << i;

    // A pixel with both flags false is transparent: its bit is clear in both planes.
    struct Pixel {
        const xuiCursorImage *image;
        int x, y;
        bool black, white;
    };
    const Pixel pixels[] = {
        {&xuiCursorImage::hand(), 6, 0, true, false},  {&xuiCursorImage::hand(), 7, 1, false, true},
        {&xuiCursorImage::hand(), 0, 9, false, false}, {&xuiCursorImage::hand(), 15, 21, true, false},
        {&xuiCursorImage::beam(), 5, 14, false, true}, {&xuiCursorImage::beam(), 4, 24, true, false},
        {&xuiCursorImage::beam(), 0, 0, false, false}, {&xuiCursorImage::beam(), 10, 27, true, false},
    };
    for (const Pixel &p : pixels) {
        // The buffers still hold the previous picture, so these checks also need bitPlanes to
        // write the clear bits, not just the set ones.
        p.image->bitPlanes(data, mask);
        EXPECT_EQ(bit(data, p.x, p.y), p.black) << p.x << "," << p.y;
        // White is mask without data; a black pixel has its data bit set and so can't count as
        // white.
        EXPECT_EQ(bit(mask, p.x, p.y) && !bit(data, p.x, p.y), p.white) << p.x << "," << p.y;
    }
}

TEST(CursorImageTest, Hotspots) {
    struct Case {
        const xuiCursorImage *image;
        int x, y;
    };
    for (const Case &c : {Case{&xuiCursorImage::arrow(), 0, 0}, Case{&xuiCursorImage::hand(), 6, 0},
                          Case{&xuiCursorImage::beam(), 6, 14}}) {
        // No expected hotspot is negative, so a coordinate left unwritten fails the comparison.
        int x = -1, y = -1;
        c.image->hotspot(x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(CursorTest, MakesThreePlatformCursorsAndChoosesThemByExactName) {
    RecordingPlatform platform;
    {
        // Construction alone makes the cursors, in the order arrow, hand, beam that the indices
        // below rely on. The inner block ends the cursor's life while the platform still records.
        xuiCursor cursor;
        ASSERT_EQ(platform.cursors.size(), 3u);
        EXPECT_EQ(platform.cursors[1].hotX, 6);
        EXPECT_EQ(platform.cursors[2].hotY, 14);
        EXPECT_EQ(platform.cursors[0].w, 32);
        struct Case {
            const char16_t *name;
            zebCursor *chosen;
        };
        // Matching is case-sensitive, and a name that matches neither "hand" nor "ibeam", the
        // empty one included, selects the arrow.
        const Case cases[] = {{u"hand", cursor.handCursor()},
                              {u"ibeam", cursor.beamCursor()},
                              {u"Hand", cursor.arrowCursor()},
                              {u"arrow", cursor.arrowCursor()},
                              {u"", cursor.arrowCursor()}};
        for (const Case &c : cases) {
            cursor.setShape(c.name);
            // Stops the test here, since back() on an empty vector is undefined.
            ASSERT_FALSE(platform.cursorsSet.empty());
            EXPECT_EQ(platform.cursorsSet.back(), c.chosen);
        }
    }
    // Counted after the block, once the cursor's destructor has released one platform cursor for
    // each made.
    EXPECT_EQ(platform.callsTo("FreeCursor"), 3u);
}

TEST(CursorTest, WithoutThePlatformItStaysAtTheOriginAndHasNoCursors) {
    xuiCursor cursor;
    EXPECT_EQ(cursor.arrowCursor(), nullptr);
    cursor.setShape(u"hand");
    cursor.update(0.03f);
    EXPECT_EQ(cursor.rect(), xuiRect(0, 0, 0, 0));
    EXPECT_EQ(xuiGetMousePosition(), xuiPoint(0, 0));
}

TEST(CursorTest, FollowsTheMouseByItsHotspotAndQueuesItsAreaEveryFrame) {
    RecordingPlatform platform;
    TestImage shapeImage(32, 32);
    xuiTexture shapeTexture(shapeImage.get());
    // Declared after the texture and image, so it is destroyed before them and the shape never
    // outlives its picture.
    xuiDocument document;
    auto *cursor = new xuiCursor;
    document.addChild(cursor);
    cursor->setSize(32, 32);
    // The hotspot is subtracted from the mouse position: 100 - 2 = 98 and 200 - 3 = 197. No
    // setShape call is needed for this shape to be used.
    cursor->addShape(u"arrow", xuiPoint(2, 3), &shapeTexture);

    platform.mouseX = 100;
    platform.mouseY = 200;
    cursor->update(0.03f);
    EXPECT_EQ(cursor->rect(), xuiRect(98, 197, 32, 32));
    EXPECT_TRUE(cursor->dirtyRects().isEmpty());  // the old area lies outside the new one
    EXPECT_TRUE(document.isDirty());

    cursor->update(0.03f);  // no motion: still queued
    ASSERT_EQ(cursor->dirtyRects().size(), 1u);
    EXPECT_EQ(cursor->dirtyRects()[0], xuiRect(98, 197, 32, 32));

    TargetContext target;
    cursor->render(target.context);
    auto quads = platform.quadsOf(shapeImage.get());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x(), 98);
    // The queued area is only 32 wide, so a clip of 1024 shows that render did not narrow itself
    // to it.
    EXPECT_EQ(quads[0].clipW, 1024);  // drawn whole, whatever rectangle is being redrawn
}

TEST(CursorTest, WithoutShapesItMovesAndDrawsNothing) {
    RecordingPlatform platform;
    xuiCursor cursor;
    platform.mouseX = 10;
    platform.mouseY = 20;
    cursor.update(0.03f);
    // With no shape there is no hotspot to subtract, so the position is the mouse's own.
    EXPECT_EQ(cursor.rect().x, 10);
    EXPECT_EQ(cursor.hotspotAdjusted(10, 20), xuiPoint(10, 20));
    TargetContext target;
    // Drops whatever was recorded during setup, leaving only what render draws.
    platform.quads.clear();
    cursor.render(target.context);
    EXPECT_TRUE(platform.quads.empty());
    cursor.show();
    // The count spans the whole test, so it also shows that update and render did not call
    // ShowCursor themselves.
    EXPECT_EQ(platform.callsTo("ShowCursor"), 1u);
}

}  // namespace
