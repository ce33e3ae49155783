// The dialog frame drawn through the real platform library, pixels read back: each of the nine
// pieces shows where it belongs, the middle scaled to fill the inside, and a dialog made ready
// to open has its frames' middles scaled before they are drawn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qelDialogImage.h"
#include "qelLeaveDialog.h"
#include "xuiContainer.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {

uint32_t pixelAt(zebImage *image, int x, int y) {
    zebSetRenderTarget(zebSetRenderTarget(image));  // brings the pixels up to date
    return static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x];
}

struct Piece {
    int32_t w, h;
    uint32_t rgb;
};

// The game's insets: corners 33 x 28 and 32 x 28 on top, 33 x 41 and 32 x 41 below.
const Piece kPieces[qelDialogImage::kPieceCount] = {
    {33, 28, 0xff0000}, {10, 28, 0x00ff00}, {32, 28, 0x0000ff}, {33, 10, 0xffff00}, {20, 20, 0xffffff},
    {5, 5, 0x000000},   {32, 10, 0x00ffff}, {33, 41, 0xff00ff}, {10, 41, 0x808080}, {32, 41, 0x204060},
};

class DialogFramePixelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    void SetUp() override {
        for (int i = 0; i < qelDialogImage::kPieceCount; ++i) frame.setPiece(i, painted(kPieces[i]));
        target.create(400, 300);
        context.setClipRect({0, 0, 400, 300});
    }
    // A texture of the piece's size in its colour, kept for the test.
    xuiTexture *painted(const Piece &piece) {
        textures.push_back(std::make_unique<xuiTexture>());
        xuiTexture &texture = *textures.back();
        texture.create(piece.w, piece.h);
        EXPECT_TRUE(texture.image());
        xuiDrawContext paint(&texture);
        paint.setClipRect({0, 0, piece.w, piece.h});
        paint.setColor(int32_t(piece.rgb >> 16), int32_t(piece.rgb >> 8 & 0xff), int32_t(piece.rgb & 0xff));
        paint.setColorAlpha(255);
        paint.fillRect({0, 0, piece.w, piece.h});
        return &texture;
    }
    void draw(int32_t w, int32_t h) {
        context.clearRect({0, 0, 400, 300}, 0);
        frame.setRect(0, 0, w, h, false);
        frame.render(context);
    }

    std::vector<std::unique_ptr<xuiTexture>> textures;
    qelDialogImage frame;
    xuiTexture target;
    xuiDrawContext context{&target};
};

TEST_F(DialogFramePixelTest, EachPieceWhereItBelongs) {
    draw(300, 200);
    ASSERT_TRUE(frame.scaledMiddle());
    EXPECT_EQ(frame.scaledMiddle()->width(), 235);
    EXPECT_EQ(frame.scaledMiddle()->height(), 131);

    struct Probe {
        const char *where;
        int x, y;
        int piece;
    };
    const Probe probes[] = {
        {"top-left corner", 0, 0, qelDialogImage::kTopLeft},
        {"top-right corner", 299, 0, qelDialogImage::kTopRight},
        {"bottom-left corner", 0, 199, qelDialogImage::kBottomLeft},
        {"bottom-right corner", 299, 199, qelDialogImage::kBottomRight},
        {"top edge", 150, 5, qelDialogImage::kTop},
        {"top edge's last cut tile", 267, 5, qelDialogImage::kTop},
        {"bottom edge", 150, 190, qelDialogImage::kBottom},
        {"left edge", 5, 100, qelDialogImage::kLeft},
        {"right edge", 295, 100, qelDialogImage::kRight},
        {"middle", 150, 100, qelDialogImage::kMiddle},
        {"middle's first pixel", 33, 28, qelDialogImage::kMiddle},
        {"middle's last pixel", 267, 158, qelDialogImage::kMiddle},
    };
    for (const Probe &p : probes)
        EXPECT_EQ(pixelAt(target.image(), p.x, p.y) & 0xffffffu, kPieces[p.piece].rgb) << p.where;
    EXPECT_EQ(pixelAt(target.image(), 300, 100), 0u) << "nothing beyond the panel";
}

// The middle's scaled copy is made once for a size and a middle piece: drawn again it stays, a
// panel of another size or another middle piece gets a new one.
TEST_F(DialogFramePixelTest, TheScaledMiddleFollowsThePanelsSizeAndItsPiece) {
    draw(300, 200);
    const xuiTexture *first = frame.scaledMiddle();
    draw(300, 200);
    EXPECT_EQ(frame.scaledMiddle(), first) << "the same size keeps its copy";

    draw(200, 150);
    ASSERT_TRUE(frame.scaledMiddle());
    EXPECT_EQ(frame.scaledMiddle()->width(), 135);
    EXPECT_EQ(frame.scaledMiddle()->height(), 81);
    EXPECT_EQ(pixelAt(target.image(), 33 + 134, 28 + 80) & 0xffffffu, kPieces[qelDialogImage::kMiddle].rgb);

    frame.setPiece(qelDialogImage::kMiddle, painted({10, 10, 0x3366cc}));
    draw(200, 150);
    EXPECT_EQ(pixelAt(target.image(), 100, 75) & 0xffffffu, 0x3366ccu) << "the new middle piece";
}

// A dialog made ready to open has every frame of its panel, however deep, scale its middle for
// its size; their drawings then use those copies. A frame without pieces makes none.
TEST_F(DialogFramePixelTest, ADialogMadeReadyToOpenHasItsFramesScaleTheirMiddlesAhead) {
    // A bare frame has no pieces, a partial one only its middle: neither draws, nor needs a copy.
    qelDialogImage inner, bare, partial;
    for (int i = 0; i < qelDialogImage::kPieceCount; ++i) inner.setPiece(i, frame.piece(i));
    partial.setPiece(qelDialogImage::kMiddle, frame.piece(qelDialogImage::kMiddle));
    frame.setRect(0, 0, 300, 200, false);
    inner.setRect(0, 0, 200, 150, false);
    bare.setRect(0, 0, 200, 150, false);
    partial.setRect(0, 0, 200, 150, false);
    // The panel holds the fixture's frame and a box of the other two; they are not owned.
    struct Panel : xuiContainer {
        xuiContainer box;
        ~Panel() override {
            box.removeAllChildren();
            removeAllChildren();
        }
    } panel;
    panel.addChild(&frame);
    panel.addChild(&panel.box);
    panel.box.addChild(&inner);
    panel.box.addChild(&bare);
    panel.box.addChild(&partial);
    qelLeaveDialog dialog;
    dialog.setOverlay(&panel);
    dialog.prepareToOpen();
    const xuiTexture *outer = frame.scaledMiddle(), *nested = inner.scaledMiddle();
    ASSERT_TRUE(outer);
    ASSERT_TRUE(nested);
    EXPECT_EQ(outer->width(), 235);
    EXPECT_EQ(outer->height(), 131);
    EXPECT_EQ(nested->width(), 135);
    EXPECT_EQ(nested->height(), 81);
    EXPECT_FALSE(bare.scaledMiddle());
    EXPECT_FALSE(partial.scaledMiddle());

    draw(300, 200);
    EXPECT_EQ(frame.scaledMiddle(), outer) << "the drawing uses the copy made ahead";
    EXPECT_EQ(pixelAt(target.image(), 150, 100) & 0xffffffu, kPieces[qelDialogImage::kMiddle].rgb);
}

}  // namespace
