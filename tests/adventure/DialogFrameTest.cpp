// The dialog frame's nine-slice drawing: where each piece lands, the tiling of the edges with
// the last tile cut, the scale of the middle, and panels too small or pieces without size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestImage.h"
#include "WidgetFixtures.h"
#include "qelDialogImage.h"

namespace {

// Pieces sized like the game's frame: corners 33 x 28 and 32 x 28 on top, 33 x 41 and 32 x 41
// below; edges 10 pixels long; a 20 x 20 middle.
struct Pieces {
    Pieces() {
        // In the order of the piece indexes, so the 5 x 5 entry is the overlay. The left and right
        // corners differ in width and the top and bottom ones in height, so a swapped pair shows
        // up in the expected positions.
        const xuiPoint sizes[qelDialogImage::kPieceCount] = {{33, 28}, {10, 28}, {32, 28}, {33, 10}, {20, 20},
                                                             {5, 5},   {32, 10}, {33, 41}, {10, 41}, {32, 41}};
        for (int i = 0; i < qelDialogImage::kPieceCount; ++i) {
            images.push_back(std::make_unique<TestImage>(sizes[i].x, sizes[i].y));
            textures.push_back(std::make_unique<xuiTexture>(images.back()->get()));
            frame.setPiece(i, textures.back().get());
        }
    }
    zebImage *image(int piece) { return images[size_t(piece)]->get(); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // frame goes before the textures it points to, and the textures before the images they were
    // made from.
    std::vector<std::unique_ptr<TestImage>> images;
    std::vector<std::unique_ptr<xuiTexture>> textures;
    qelDialogImage frame;
};

// The panel sits at (5, 7) rather than at the origin, so a piece placed without the panel's own
// offset fails here.
TEST(DialogFrameTest, NineSliceGeometryOfA300By200Panel) {
    RecordingPlatform platform;
    TargetContext target;
    Pieces p;
    p.frame.setRect(5, 7, 300, 200, false);
    p.frame.render(target.context);

    struct Corner {
        int piece;
        float x, y, w, h;
    };
    const Corner corners[] = {
        {qelDialogImage::kTopLeft, 5, 7, 33, 28},
        {qelDialogImage::kTopRight, 5 + 300 - 32, 7, 32, 28},
        {qelDialogImage::kBottomLeft, 5, 7 + 200 - 41, 33, 41},
        {qelDialogImage::kBottomRight, 5 + 300 - 32, 7 + 200 - 41, 32, 41},
    };
    for (const Corner &c : corners) {
        SCOPED_TRACE(c.piece);
        const auto quads = platform.quadsOf(p.image(c.piece));
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].x(), c.x);
        EXPECT_EQ(quads[0].y(), c.y);
        EXPECT_EQ(quads[0].w(), c.w);
        EXPECT_EQ(quads[0].h(), c.h);
    }

    // The top edge runs from 5 + 33 to 5 + 300 - 32: 235 pixels, 23 whole tiles and one of 5.
    const auto top = platform.quadsOf(p.image(qelDialogImage::kTop));
    // The last tile starts at 38 + 23 * 10 = 268 and is cut to the 5 pixels left before the right
    // corner at 273.
    ASSERT_EQ(top.size(), 24u);
    EXPECT_EQ(top.front().x(), 38);
    EXPECT_EQ(top.front().y(), 7);
    EXPECT_EQ(top.back().x(), 268);
    EXPECT_EQ(top.back().w(), 5);
    const auto bottom = platform.quadsOf(p.image(qelDialogImage::kBottom));
    ASSERT_EQ(bottom.size(), 24u);
    EXPECT_EQ(bottom.front().y(), 7 + 200 - 41);
    // The sides run from 7 + 28 to 7 + 200 - 41: 131 pixels, 13 whole tiles and one of 1.
    const auto left = platform.quadsOf(p.image(qelDialogImage::kLeft));
    ASSERT_EQ(left.size(), 14u);
    EXPECT_EQ(left.front().x(), 5);
    EXPECT_EQ(left.front().y(), 35);
    EXPECT_EQ(left.back().h(), 1);
    const auto right = platform.quadsOf(p.image(qelDialogImage::kRight));
    ASSERT_EQ(right.size(), 14u);
    EXPECT_EQ(right.front().x(), 5 + 300 - 32);
    EXPECT_TRUE(platform.quadsOf(p.image(qelDialogImage::kOverlay)).empty()) << "the overlay piece is not drawn";

    // The middle is scaled by 235 / 20 and 131 / 20.
    size_t scaled = 0;
    // rfind with position 0 matches only at the start of the string, which makes it a prefix test;
    // each match adds 1 to the count.
    for (const std::string &call : platform.calls) scaled += call.rfind("ScaleTexture image 11.75 6.55", 0) == 0;
    EXPECT_EQ(scaled, 1u);
}

TEST(DialogFrameTest, DrawsNothingWithoutEveryDrawnPiece) {
    RecordingPlatform platform;
    TargetContext target;
    Pieces p;
    p.frame.setRect(0, 0, 300, 200, false);
    p.frame.setPiece(qelDialogImage::kOverlay, nullptr);
    p.frame.render(target.context);
    EXPECT_FALSE(platform.quads.empty()) << "the overlay piece is not needed";
    // Emptied so that the last check sees only what the second render draws.
    platform.quads.clear();
    p.frame.setPiece(qelDialogImage::kBottomRight, nullptr);
    p.frame.render(target.context);
    EXPECT_TRUE(platform.quads.empty());
}

TEST(DialogFrameTest, TinyPanelsAndPiecesWithoutSizeNeitherScaleNorHang) {
    RecordingPlatform platform;
    TargetContext target;
    Pieces p;
    // The borders need 33 + 32 = 65 pixels across and 28 + 41 = 69 down, so at 60 x 60 the inside
    // would be -5 by -9.
    p.frame.setRect(0, 0, 60, 60, false);
    p.frame.render(target.context);
    EXPECT_EQ(platform.callsTo("ScaleTexture"), 0u) << "a panel within its borders has no middle";

    TestImage empty(0, 0);
    xuiTexture emptyTexture(empty.get());
    // With a tile length of 0 a loop stepping by that length would never reach the end of the
    // edge, and a 0 x 0 middle would make the scale a division by zero.
    p.frame.setPiece(qelDialogImage::kTop, &emptyTexture);
    p.frame.setPiece(qelDialogImage::kMiddle, &emptyTexture);
    p.frame.setRect(0, 0, 300, 200, false);
    p.frame.render(target.context);
    EXPECT_TRUE(platform.quadsOf(empty.get()).empty());
}

TEST(DialogFrameTest, TilesCutTheLastOne) {
    struct Case {
        const char *name;
        int32_t start, end, size;
        size_t count;
        int32_t lastAt, lastLength;
    };
    // The columns after the name are start, end and tile size, then the expected count and the
    // last tile's position and length. In "cut last" the tiles start at 5, 15 and 25, and the
    // third keeps 30 - 25 = 5 pixels.
    const Case cases[] = {
        {"exact fit", 0, 30, 10, 3, 20, 10},   {"cut last", 5, 30, 10, 3, 25, 5}, {"empty span", 10, 10, 10, 0, 0, 0},
        {"reversed span", 10, 0, 10, 0, 0, 0}, {"no size", 0, 30, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tiles = qelDialogImage::tiles(c.start, c.end, c.size);
        ASSERT_EQ(tiles.size(), c.count);
        // back() on an empty vector is undefined, and three of the rows expect no tiles.
        if (!tiles.empty()) {
            EXPECT_EQ(tiles.back().at, c.lastAt);
            EXPECT_EQ(tiles.back().length, c.lastLength);
        }
    }
}

}  // namespace
