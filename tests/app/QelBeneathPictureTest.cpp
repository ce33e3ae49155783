// The picture kept while a shaded dialog is open, against the document redrawn whole without the
// dialog's shade and panel, pixel for pixel, after frames in which the document changes under the
// shade, in the closing update itself, or is laid over by another control.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "qelBeneathPicture.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

constexpr int kSize = 40;
const xuiRect kScreen(0, 0, 1024, 768);

// A texture whose alpha rises from left to right, so that a second blend shows.
void fillGradient(xuiTexture &texture, int w, int h) {
    texture.create(w, h);
    zebImage *image = texture.image();
    zebLockTexture(image);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<uint32_t *>(image->pixels)[y * image->pitch / 4 + x] =
                uint32_t(40 + x * 200 / (w - 1)) << 24 | 0x00a04000u | uint32_t(y & 0xff);
    zebUnlockTexture(image);
}

std::vector<uint32_t> pixelsOf(xuiTexture &texture) {
    // Reading a texture that is not the current target.
    zebSetRenderTarget(zebSetRenderTarget(texture.image()));
    const auto *p = static_cast<const uint32_t *>(texture.image()->pixels);
    return {p, p + size_t(texture.image()->w) * size_t(texture.image()->h)};
}

// A backdrop, translucent pictures (one tall one across every band), a full-screen shade and a
// dialog's panel above it, drawn onto a screen frame by frame as the shell draws them.
struct Scene {
    Scene() : context(&screen) {
        screen.create(1024, 768);
        picture.create(1024, 768);
        context.setClipRect(kScreen);
        fillGradient(small, kSize, kSize);
        fillGradient(tall, 60, 700);
        auto *backdrop = new xuiFrame;
        backdrop->setColor(20, 40, 60);
        backdrop->setRect(0, 0, 1024, 768, true);
        document.addChild(backdrop);
        for (int i = 0; i < 12; ++i) {
            auto *image = new xuiImage;
            image->setTexture(&small);
            image->setRect(70 * i + 10, 55 * i + 20, kSize, kSize, true);
            document.addChild(image);
            images.push_back(image);
        }
        tallImage = new xuiImage;
        tallImage->setTexture(&tall);
        tallImage->setRect(900, 30, 60, 700, true);
        // Drawn without a clip of its own: drawn past a band, it would blend twice.
        tallImage->setClip(false);
        document.addChild(tallImage);
        // Two opaque frames whose step redraws beneath them only from the image on.
        fillFrames(doorSheet);
        door = new xuiImage;
        door->setTexture(&doorSheet);
        door->setFrameSize(100, 100);
        door->setRect(150, 120, 100, 100, true);
        door->setFrameTime(0.1f);
        door->setPlayType(xuiImage::kPlaySingleShot);
        door->coverFrames();
        document.addChild(door);
        veil = addFrame(60);
        veil->setFlag(xuiNode::kNodeFlagRender, false);
        shade = addFrame(128);
        panel = new xuiContainer;
        panel->setRect(300, 250, 400, 200, true);
        auto *panelFace = new xuiFrame;
        panelFace->setColor(240, 220, 180);
        panelFace->setAlpha(230);
        panelFace->setRect(0, 0, 400, 200, true);
        panel->addChild(panelFace);
        document.addChild(panel);
        document.invalidateAll();
        frame();
    }
    static void fillFrames(xuiTexture &texture) {
        texture.create(200, 100);
        zebImage *image = texture.image();
        zebLockTexture(image);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                static_cast<uint32_t *>(image->pixels)[y * image->pitch / 4 + x] = x < 100 ? 0xff2080c0u : 0xffc08020u;
        zebUnlockTexture(image);
    }
    // The door's next frame, as the update traversal shows it.
    void stepDoor() { xuiUpdateTraversal(0.1f).apply(&document); }
    // A translucent frame over the whole screen.
    xuiFrame *addFrame(int alpha) {
        auto *frame = new xuiFrame;
        frame->setColor(0, 0, 0);
        frame->setAlpha(alpha);
        frame->setRect(0, 0, 1024, 768, true);
        document.addChild(frame);
        return frame;
    }
    // One frame of the shell: the document's changes followed into the picture and drawn on the
    // screen, then a band of the picture after enough quiet frames.
    void frame() {
        xuiInvalidateTraversal().apply(&document);
        document.takeLaidOver(true);
        const int64_t drawn = kept.follow(document);
        if (document.isDirty()) xuiRenderingTraversal(context).apply(&document);
        document.clearDirty();
        kept.afterFrame(document, drawn);
    }
    // The dialog's shade and panel hidden, what the document shows then, drawn whole.
    std::vector<uint32_t> wholeWithoutDialog() {
        xuiTexture whole;
        whole.create(1024, 768);
        xuiDrawContext into(&whole);
        into.setClipRect(kScreen);
        document.invalidateAll();
        xuiRenderingTraversal(into).apply(&document);
        return pixelsOf(whole);
    }
    xuiRectList pending() {
        xuiInvalidateTraversal().apply(&document);
        return qelBeneathPicture::drawnNext(document);
    }

    xuiTexture screen, picture, small, tall, doorSheet;
    xuiDrawContext context;
    xuiDocument document;
    std::vector<xuiImage *> images;
    xuiImage *tallImage = nullptr;
    xuiImage *door = nullptr;
    xuiFrame *veil = nullptr;
    xuiFrame *shade = nullptr;
    xuiContainer *panel = nullptr;
    qelBeneathPicture kept;
};

class QelBeneathPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }
};

// Every row keeps the picture from the dialog's opening, runs frames with its changes, closes the
// dialog with its own change in the closing update, and compares the picture with the whole
// redraw; a row whose picture lacks too much for the closing falls back (false, nothing drawn).
TEST_F(QelBeneathPictureTest, TheKeptPictureEqualsTheDocumentRedrawnWholeWithoutTheDialog) {
    using Change = std::function<void(Scene &, int frame)>;
    struct Row {
        const char *what;
        int frames;
        Change during;
        Change closing;
        bool complete;
    };
    const auto none = [](Scene &, int) {};
    const auto moveFirst = [](Scene &s, int frame) {
        xuiImage *image = s.images[size_t(frame) % s.images.size()];
        image->setPosition(image->rect().x + 7, image->rect().y + 150);
    };
    const Row rows[] = {
        {"nothing changes", 12, none, none, true},
        {"pictures move under the shade between bands", 14,
         [&](Scene &s, int frame) {
             if (frame % 2) moveFirst(s, frame);
         },
         none, true},
        {"the tall picture fades across the bands", 14,
         [](Scene &s, int frame) {
             if (frame == 7 || frame == 9) s.tallImage->setAlpha(0.1f * float(frame - 4));
         },
         none, true},
        {"a picture moves in the closing update", 11, none, moveFirst, true},
        {"a picture hides in the closing update", 11, none,
         [](Scene &s, int) { s.images[3]->setFlag(xuiNode::kNodeFlagRender, false); }, true},
        // Around both, the change would cover more than half the screen.
        {"pictures at opposite corners move in the closing update", 12, none,
         [](Scene &s, int) {
             for (xuiImage *image : {s.images.front(), s.images.back()})
                 image->setPosition(image->rect().x + 3, image->rect().y + 2);
         },
         true},
        {"closed before its bands are drawn", 6, none, none, false},
        {"a large change every few frames holds the bands back", 20,
         [](Scene &s, int frame) {
             if (frame % 4 == 0) s.veil->setFlag(xuiNode::kNodeFlagRender, !s.veil->hasFlags(xuiNode::kNodeFlagRender));
         },
         none, false},
        {"a control over the whole screen appears under the shade", 20,
         [](Scene &s, int frame) {
             if (frame == 5) s.veil->setFlag(xuiNode::kNodeFlagRender, true);
         },
         none, true},
        {"a door steps under the shade after the bands", 14,
         [](Scene &s, int frame) {
             if (frame == 12) s.stepDoor();
         },
         none, true},
        {"a door steps in the closing update", 12, none, [](Scene &s, int) { s.stepDoor(); }, true},
    };
    for (const Row &row : rows) {
        Scene scene;
        zebImage *previous = zebSetRenderTarget(scene.screen.image());
        scene.kept.keep(&scene.document, scene.shade, scene.panel, nullptr, &scene.picture);
        for (int frame = 0; frame < row.frames; ++frame) {
            row.during(scene, frame);
            scene.frame();
        }
        row.closing(scene, row.frames);
        const xuiRectList changed = scene.pending();
        scene.shade->setFlag(xuiNode::kNodeFlagRender, false);
        scene.panel->setFlag(xuiNode::kNodeFlagRender, false);
        const std::vector<uint32_t> before = pixelsOf(scene.picture);
        const bool complete = scene.kept.complete(scene.document, changed, 1024 * 768 / 2);
        ASSERT_EQ(complete, row.complete) << row.what;
        if (!complete) {
            EXPECT_TRUE(scene.document.isDirty()) << row.what << ": the document is still to draw";
            EXPECT_EQ(pixelsOf(scene.picture), before) << row.what << ": nothing drawn";
        } else {
            EXPECT_FALSE(scene.document.isDirty()) << row.what << ": the picture stands for the drawing";
            const std::vector<uint32_t> kept = pixelsOf(scene.picture), whole = scene.wholeWithoutDialog();
            const size_t at = size_t(std::mismatch(kept.begin(), kept.end(), whole.begin()).first - kept.begin());
            EXPECT_EQ(at, kept.size()) << row.what << ": pixel " << at % 1024 << "," << at / 1024;
        }
        zebSetRenderTarget(previous);
    }
}

// A small change under the shade once the frames are quiet is in the picture by the end of its
// frame: the closing finds the picture whole and draws only its own update's changes.
TEST_F(QelBeneathPictureTest, ASmallChangeUnderTheShadeIsInThePictureBeforeTheClosing) {
    struct Row {
        const char *what;
        std::function<void(Scene &)> change;
    };
    const Row rows[] = {
        {"a picture moves", [](Scene &s) { s.images[4]->setPosition(s.images[4]->rect().x + 9, 300); }},
        {"a picture hides", [](Scene &s) { s.images[10]->setFlag(xuiNode::kNodeFlagRender, false); }},
        {"a door steps", [](Scene &s) { s.stepDoor(); }},
        {"the tall picture fades", [](Scene &s) { s.tallImage->setAlpha(0.3f); }},
    };
    constexpr int kFrames = 14, kChangeAt = 12;
    for (const Row &row : rows) {
        Scene scene;
        zebImage *previous = zebSetRenderTarget(scene.screen.image());
        scene.kept.keep(&scene.document, scene.shade, scene.panel, nullptr, &scene.picture);
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame == kChangeAt) row.change(scene);
            scene.frame();
        }
        scene.shade->setFlag(xuiNode::kNodeFlagRender, false);
        scene.panel->setFlag(xuiNode::kNodeFlagRender, false);
        const std::vector<uint32_t> kept = pixelsOf(scene.picture), whole = scene.wholeWithoutDialog();
        const size_t at = size_t(std::mismatch(kept.begin(), kept.end(), whole.begin()).first - kept.begin());
        EXPECT_EQ(at, kept.size()) << row.what << ": pixel " << at % 1024 << "," << at / 1024;
        zebSetRenderTarget(previous);
    }
}

}  // namespace
