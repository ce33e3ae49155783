// A translucent image that keeps its blend over an opaque picture draws, frame after frame of
// changes around and between them, the pixels of the same scene drawn whole without a kept blend.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiKeptBlend.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

// A w x h texture whose pixel (x, y) is colour(x, y) as ARGB.
xuiTexture *paintedTexture(int w, int h, const std::function<uint32_t(int, int)> &colour) {
    // The caller receives the texture as a bare pointer and has to give it an owner. The picture
    // is created first and its pixels are written only while it is locked; rows are stepped by the
    // pitch, which counts bytes and is therefore divided by 4.
    auto *texture = new xuiTexture;
    texture->create(w, h);
    zebImage *image = texture->image();
    zebLockTexture(image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<uint32_t *>(image->pixels)[y * image->pitch / 4 + x] = colour(x, y);
    zebUnlockTexture(image);
    return texture;
}

// A backdrop, an opaque picture, a hidden frame between the picture and the overlay, the
// translucent overlay in a container of its own, and a small opaque cell above that moves.
struct Scene {
    // The flag is the only difference between two scenes, so any difference in their pixels comes
    // from the kept blend. The context takes the target's address here, which is why the target is
    // declared before it.
    explicit Scene(bool keeps) : context(&target) {
        target.create(640, 480);
        context.setClipRect({0, 0, 640, 480});
        // The pattern changes from pixel to pixel, so a copy shifted by even one pixel shows up.
        // The green term reaches 299 * 7 + 199 * 3 = 2690 and spills into red, but not into alpha,
        // which stays 255.
        opaquePicture = paintedTexture(
            300, 200, [](int x, int y) { return 0xff000000u | uint32_t(x * 7 + y * 3) << 8 | uint32_t(y); });
        // Squares of 10 x 10 pixels where the sum of the tile numbers divides by 7, the one at (0,
        // 0) among them, have alpha 0x20. The rest is opaque, so this picture hides only part of
        // what is below it.
        holedPicture =
            paintedTexture(300, 200, [](int x, int y) { return (x / 10 + y / 10) % 7 ? 0xff406080u : 0x20ffffffu; });
        // Alpha follows x + y, which goes up to 348 and wraps at 256. The overlay thus has each
        // alpha from 0 to 255, including the fully transparent and fully opaque ends.
        auto *overlayTexture = paintedTexture(200, 150, [](int x, int y) {
            return uint32_t(x + y) % 256 << 24 | 0x30u << 16 | uint32_t(x) << 8 | uint32_t(y);
        });
        auto *cellTexture = paintedTexture(20, 20, [](int x, int y) { return 0xffc02000u | uint32_t(x * y); });
        // The texture with holes joins as well, though no image shows it yet, so that a later
        // change can switch the picture to it and back.
        for (xuiTexture *texture : {opaquePicture, holedPicture, overlayTexture, cellTexture})
            document.addChild(texture);
        auto *backdrop = new xuiFrame;
        backdrop->setColor(10, 90, 30);
        backdrop->setRect(0, 0, 640, 480, true);
        document.addChild(backdrop);
        picture = new xuiImage;
        picture->setTexture(opaquePicture);
        picture->setRect(100, 100, 300, 200, true);
        document.addChild(picture);
        // Its area, 150 to 230 by 160 to 220, lies within both the picture and the overlay.
        // Showing it therefore changes what the overlay has to be blended with.
        between = new xuiFrame;
        between->setColor(200, 200, 250);
        between->setAlpha(120);
        between->setRect(150, 160, 80, 60, true);
        between->setFlag(xuiNode::kNodeFlagRender, false);
        document.addChild(between);
        board = new xuiContainer;
        board->setRect(0, 0, 640, 480, true);
        document.addChild(board);
        overlay = new xuiImage;
        overlay->setTexture(overlayTexture);
        // At first the overlay lies wholly over the picture: 140 to 340 by 120 to 270, inside 100
        // to 400 by 100 to 300. Its own alpha of 0.8 comes on top of the alpha of each pixel.
        overlay->setRect(140, 120, 200, 150, true);
        overlay->setAlpha(0.8f);
        overlay->keepBlendOver(keeps);
        board->addChild(overlay);
        cell = new xuiImage;
        cell->setTexture(cellTexture);
        cell->setRect(160, 130, 20, 20, true);
        board->addChild(cell);
        // The first frame has to draw the whole scene, because later frames of the keeping scene
        // redraw only what changed and rely on the rest being in the target.
        document.invalidateAll();
    }
    // The cell hops along the overlay, so that each frame draws a few small areas of it again.
    void frame(bool whole, int n) {
        // The position depends on n alone, so two scenes given the same n match. For n = 1 it is
        // (187, 148). The remainders keep the cell inside the overlay's first place: x stays below
        // 320 and y below 245, and the cell is 20 wide and high.
        cell->setPosition(150 + (n * 37) % 170, 125 + (n * 23) % 120);
        // The order matters: the update moves time on, the invalidation then gathers the areas
        // that changed, and only then is it known what to draw. A whole redraw marks everything on
        // top of that.
        xuiUpdateTraversal(1.0f / 30).apply(&document);
        xuiInvalidateTraversal().apply(&document);
        if (whole) document.invalidateAll();
        // Two scenes draw in turn, each into its own target, so the previous render target is put
        // back afterwards. A scene with nothing dirty keeps the pixels of its last frame.
        zebImage *previous = zebSetRenderTarget(target.image());
        if (document.isDirty()) xuiRenderingTraversal(context).apply(&document);
        zebSetRenderTarget(previous);
    }
    std::vector<uint32_t> pixels() {
        zebImage *image = target.image();
        // The pixels are copied while the picture is locked, so the list stays usable after the
        // unlock and after further frames.
        zebLockTexture(image);
        const auto *p = static_cast<const uint32_t *>(image->pixels);
        std::vector<uint32_t> out(p, p + size_t(image->w) * size_t(image->h));
        zebUnlockTexture(image);
        return out;
    }

    xuiTexture target;
    xuiDrawContext context;
    xuiDocument document;
    xuiTexture *opaquePicture = nullptr, *holedPicture = nullptr;
    xuiImage *picture = nullptr, *overlay = nullptr, *cell = nullptr;
    xuiFrame *between = nullptr;
    xuiContainer *board = nullptr;
};

class KeptBlendTest : public ::testing::Test {
protected:
    // The library is bound and started once for the whole suite, before any test creates a
    // texture, and let go after the last one.
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }
};

// One step of the sequence. It is applied to both scenes alike, so it may touch only what exists
// in each of them.
struct Change {
    const char *what;
    std::function<void(Scene &)> apply;
    // Whether a blend is kept after the change's frames (one made for an arrangement that may
    // come back stays until another is made).
    bool kept;
};

TEST_F(KeptBlendTest, FramesWithAKeptBlendEqualWholeRedrawsWithout) {
    // The changes build on one another, each starting from the state the last one left. A fade
    // over 10 seconds is still running after six frames of 1/30 second, so no blend is kept there,
    // while a fade of length 0 ends at once. At (300, 200) the overlay passes the right and bottom
    // edges of the picture, which by then stands at (90, 110).
    const Change changes[] = {
        {"nothing but the cell moves", [](Scene &) {}, true},
        {"a frame shows between the picture and the overlay",
         [](Scene &s) { s.between->setFlag(xuiNode::kNodeFlagRender, true); }, true},
        {"the frame between goes", [](Scene &s) { s.between->setFlag(xuiNode::kNodeFlagRender, false); }, true},
        {"the overlay moves", [](Scene &s) { s.overlay->setPosition(120, 140); }, true},
        {"the picture moves", [](Scene &s) { s.picture->setPosition(90, 110); }, true},
        {"the picture turns translucent", [](Scene &s) { s.picture->setAlpha(0.6f); }, true},
        {"the picture is opaque again", [](Scene &s) { s.picture->setAlpha(1.0f); }, true},
        {"the picture shows a texture with holes", [](Scene &s) { s.picture->setTexture(s.holedPicture); }, false},
        {"the picture's opaque texture is back", [](Scene &s) { s.picture->setTexture(s.opaquePicture); }, true},
        {"the overlay's alpha changes", [](Scene &s) { s.overlay->setAlpha(0.4f); }, true},
        {"the overlay starts a fade", [](Scene &s) { s.overlay->fadeTo(0.9f, 10.0f, 0.0f); }, false},
        {"the overlay's fade ends", [](Scene &s) { s.overlay->fadeTo(0.7f, 0.0f, 0.0f); }, true},
        {"the overlay hides", [](Scene &s) { s.overlay->setFlag(xuiNode::kNodeFlagRender, false); }, true},
        {"the overlay shows again", [](Scene &s) { s.overlay->setFlag(xuiNode::kNodeFlagRender, true); }, true},
        {"the overlay reaches past the picture", [](Scene &s) { s.overlay->setPosition(300, 200); }, true},
        {"the overlay stops keeping its blend", [](Scene &s) { s.overlay->keepBlendOver(false); }, false},
    };
    Scene keeping(true), whole(false);
    // Runs on across the changes, so the cell keeps moving from place to place instead of
    // repeating the same six positions after each change.
    int n = 0;
    for (const Change &change : changes) {
        change.apply(keeping);
        change.apply(whole);
        // Six frames for each change compare not just the first redraw after it but also the small
        // ones that follow, which build on pixels already in the target.
        for (int frame = 0; frame < 6; ++frame, ++n) {
            keeping.frame(false, n);
            whole.frame(true, n);
            const std::vector<uint32_t> a = keeping.pixels(), b = whole.pixels();
            // The index of the first pixel that differs, or the full size if none does. The
            // message turns it back into x and y with the width of 640, and is put together only
            // on failure, so the index is then within range.
            const size_t at = size_t(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
            ASSERT_EQ(at, a.size()) << change.what << ", frame " << frame << ": pixel " << at % 640 << "," << at / 640
                                    << std::hex << " 0x" << a[at] << " != 0x" << b[at];
        }
        // The overlay may have no kept blend object at all, so the pointer is tested before it is
        // asked for its blend.
        const xuiKeptBlend *kept = keeping.overlay->keptBlend();
        EXPECT_EQ(kept && kept->blend(), change.kept) << change.what;
    }
}

// Drawn twice in one pass with nothing between, the second drawing lies over the blend's own
// copy: it blends again over that copy, as a plain second blend would.
TEST_F(KeptBlendTest, ASecondDrawingOverItsOwnCopyBlendsAgain) {
    std::vector<uint32_t> drawn[2];
    // Runs the same drawing with and without the kept blend, each time on a new target and with
    // newly painted textures, so nothing carries over from the first run.
    for (bool keeps : {true, false}) {
        xuiTexture target;
        target.create(320, 240);
        std::unique_ptr<xuiTexture> picture(
            paintedTexture(300, 200, [](int x, int y) { return 0xff000000u | uint32_t(x * 5) << 8 | uint32_t(y); }));
        // Alpha runs from 40 to 99 + 79 + 40 = 218 and never wraps, so each overlay pixel is
        // translucent and a second blend really changes the result.
        std::unique_ptr<xuiTexture> overlay(
            paintedTexture(100, 80, [](int x, int y) { return uint32_t(x + y + 40) % 256 << 24 | 0x803020u; }));
        xuiKeptBlend blend;
        xuiDrawContext context(&target);
        context.setClipRect({0, 0, 320, 240});
        // The picture has to be in the target first, as it is what the overlay blends with. The
        // overlay, 100 x 80 at (20, 30), lies wholly inside it.
        context.drawTexture({0, 0, 300, 200}, picture.get(), 0, 0);
        // A draw that returns false has left the work to the caller, so the plain drawing steps
        // in. Both passes go to the same place, the second over the result of the first.
        for (int pass = 0; pass < 2; ++pass)
            if (!keeps || !blend.draw(context, {0, 0, 100, 80}, *overlay, 20, 30))
                context.drawTexture({0, 0, 100, 80}, overlay.get(), 20, 30);
        zebLockTexture(target.image());
        const auto *p = static_cast<const uint32_t *>(target.image()->pixels);
        // Slot 0 holds the run with the kept blend and slot 1 the one without. Both cover the
        // whole target, so stray pixels outside the overlay would be found too.
        drawn[keeps ? 0 : 1].assign(p, p + 320 * 240);
        zebUnlockTexture(target.image());
    }
    EXPECT_TRUE(drawn[0] == drawn[1]);
}

}  // namespace
