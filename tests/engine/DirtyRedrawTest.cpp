// Frames drawn from the dirty region against the same scene redrawn whole, pixel for pixel,
// over random frames of moves, resizes, fades, hidden and shown nodes, reordering, hovers over a
// masked button, and captures of the screen into a texture that is not the current target.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiDrawnBesideTraversal.h"
#include "xuiEvent.h"
#include "xuiEventTraversal.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {
constexpr int kSize = 40;

// A texture whose alpha rises from left to right (0 in the first column), tinted by shade.
xuiTexture *gradientTexture(int shade) {
    auto *texture = new xuiTexture;
    texture->create(kSize, kSize);
    zebImage *image = texture->image();
    zebLockTexture(image);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            static_cast<uint32_t *>(image->pixels)[y * image->pitch / 4 + x] = uint32_t(x * 255 / (kSize - 1)) << 24 |
                                                                               uint32_t(0x30 + 0x40 * shade) << 16 |
                                                                               uint32_t(y * 6) << 8 | 0x80u;
    zebUnlockTexture(image);
    return texture;
}

// Doors of kLeaves frames, kDoorW x kDoorH each, side by side: two leaves that part frame by
// frame, opaque inside an edge of translucent pixels, their colours different in every frame;
// the last frame is empty.
constexpr int kLeaves = 4, kDoorW = 160, kDoorH = 120;
constexpr int kLeafWidths[kLeaves] = {80, 56, 28, 0};

xuiTexture *leavesTexture() {
    auto *texture = new xuiTexture;
    texture->create(kLeaves * kDoorW, kDoorH);
    zebImage *image = texture->image();
    zebLockTexture(image);
    auto *pixels = static_cast<uint32_t *>(image->pixels);
    for (int frame = 0; frame < kLeaves; ++frame)
        for (int y = 0; y < kDoorH; ++y)
            for (int x = 0; x < kDoorW; ++x) {
                const int w = kLeafWidths[frame];
                const bool left = x < w, right = x >= kDoorW - w;
                const bool edge =
                    y == 0 || y == kDoorH - 1 || x == 0 || x == w - 1 || x == kDoorW - w || x == kDoorW - 1;
                const uint32_t alpha = !left && !right ? 0 : edge ? 160 : 255;
                pixels[y * image->pitch / 4 + frame * kDoorW + x] =
                    alpha << 24 | uint32_t(frame * 60 + x) % 256 << 16 | uint32_t(y * 2) << 8 | 0x40u;
            }
    zebUnlockTexture(image);
    return texture;
}

// A frame that adds up the area it is drawn in.
struct CountingFrame : xuiFrame {
    void render(xuiDrawContext &context) override {
        drawn += int64_t(xuiRect::intersection(context.clipRect(), rect()).w) *
                 xuiRect::intersection(context.clipRect(), rect()).h;
        xuiFrame::render(context);
    }
    int64_t drawn = 0;
};

// A frame whose rectangle can change without anything invalidated, as a container's does when
// its children are laid out.
struct StoringFrame : xuiFrame {
    using xuiControl::storeRect;
};

// One scene; two of them take the same random steps, one drawn from its dirty region, the
// other redrawn whole without it.
struct Scene {
    Scene() : context(&target) {
        target.create(1024, 768);
        context.setClipRect({0, 0, 1024, 768});
        // Three for the images, three for the button: a button draws with whatever alpha byte its
        // textures hold, and an image sets the byte of its own texture as it draws.
        for (int t = 0; t < 6; ++t) document.addChild(gradientTexture(t % 3));
        auto *backdrop = new xuiFrame;
        backdrop->setColor(20, 40, 60);
        backdrop->setRect(0, 0, 1024, 768, true);
        document.addChild(backdrop);
        outer = new xuiContainer;
        document.addChild(outer);
        this->backdrop = backdrop;
        inner = new xuiContainer;
        inner->setFitFlag(0, 0);
        inner->setFitFlag(1, 0);
        std::mt19937 random(11);
        // Children stay right of and below their container's origin: a moving container redraws
        // its own rectangle only, which reaches from its origin to its farthest child.
        std::uniform_int_distribution<int> x(0, 1000), y(0, 740), innerX(0, 260), innerY(0, 160);
        for (int i = 0; i < 60; ++i) {
            auto *image = new xuiImage;
            image->setTexture(texture(i % 3));
            if (i % 4)
                image->setRect(x(random), y(random), kSize, kSize, true);
            else
                image->setRect(innerX(random), innerY(random), kSize, kSize, true);
            (i % 4 ? outer : inner)->addChild(image);
            images.push_back(image);
        }
        auto *glass = new xuiFrame;
        glass->setColor(200, 100, 50);
        glass->setAlpha(90);
        glass->setRect(30, 30, 120, 70, true);
        inner->addChild(glass);
        outer->addChild(inner);
        inner->setRect(200, 150, 0, 0, true);
        button = new xuiButton;
        for (int state = 0; state < 5; ++state) button->setTexture(texture(3 + state % 3), state);
        button->setTexture(texture(3), xuiButton::kMaskSlot);
        button->setRect(600, 300, kSize, kSize, true);
        outer->addChild(button);
        capture.create(1024, 768);
    }
    xuiTexture *texture(int i) { return static_cast<xuiTexture *>(document.childAt(i)); }

    void step(std::mt19937 &random) {
        std::uniform_int_distribution<int> pick(0, int(images.size()) - 1), offset(-30, 30), what(0, 9);
        for (int n = 0; n < 4; ++n) {
            xuiImage *image = images[size_t(pick(random))];
            const xuiRect r = image->rect();
            switch (what(random)) {
                case 0:
                case 1:
                case 2: {
                    // Images inside the small container stay near its origin.
                    const int limit = image->parent() == inner ? 200 : 1000;
                    image->setPosition(std::clamp(r.x + offset(random), 0, limit),
                                       std::clamp(r.y + offset(random), 0, limit * 3 / 4));
                    break;
                }
                case 3:
                    image->setSize(kSize - 10 + offset(random) / 3, kSize);
                    break;
                case 4:
                    image->setFlag(xuiNode::kNodeFlagRender, !image->hasFlags(xuiNode::kNodeFlagRender));
                    break;
                case 5: {
                    auto *parent = xuiCast<xuiContainer>(image->parent());
                    parent->bringChildToFront(image);
                    image->invalidate();
                    break;
                }
                case 6:
                    inner->setPosition(inner->rect().x + offset(random) / 3, inner->rect().y);
                    break;
                case 7:
                    inner->fadeTo(float(what(random)) / 9, 0.3f, 0);
                    break;
                case 8:
                    hover(600 + offset(random), 300 + offset(random));
                    break;
                default:
                    image->setAlpha(float(what(random)) / 9);
                    break;
            }
        }
    }
    void hover(int x, int y) {
        zebEvent platform{};
        platform.motion.type = zebEventMouseMotion;
        platform.motion.x = uint16_t(x);
        platform.motion.y = uint16_t(y);
        xuiEventTraversal(xuiConvertEvent(platform)).apply(&document);
    }
    void frame(bool whole) {
        xuiUpdateTraversal(1.0f / 30).apply(&document);
        if (afterUpdate) std::exchange(afterUpdate, nullptr)(*this);
        xuiInvalidateTraversal().apply(&document);
        if (!whole) {
            document.takeLaidOver(showsDocument);
            if (document.isDirty()) xuiRenderingTraversal(context).apply(&document);
            return;
        }
        // The reference leaves the dirty region out: every control is given its own rectangle to
        // draw, and the top-level controls are drawn by traversals that meet no document.
        document.clearDirty();
        for (xuiNode *node : document.children())
            if (auto *control = xuiCast<xuiControl>(node)) giveOwnRects(control);
        for (xuiNode *node : document.children())
            if (xuiCast<xuiControl>(node)) xuiRenderingTraversal(context).apply(node);
    }
    // The doors in a container over the middle of the screen, a translucent frame counting what
    // is drawn of it beneath them, their frames read (xuiImage::coverFrames), closed.
    void addDoors() {
        auto *sheet = leavesTexture();
        document.addChild(sheet);
        beneath = new CountingFrame;
        beneath->setColor(90, 200, 120);
        beneath->setAlpha(150);
        beneath->setRect(250, 150, 300, 250, true);
        document.addChild(beneath);
        doors = new xuiContainer;
        for (int edge = 0; edge < 4; ++edge) doors->setFitFlag(edge, 0);
        doors->setRect(300, 200, kDoorW, kDoorH, true);
        leaves = new xuiImage;
        leaves->setTexture(sheet);
        leaves->setFrameSize(kDoorW, kDoorH);
        leaves->setRect(0, 0, kDoorW, kDoorH, true);
        leaves->setFrameTime(0.1f);
        leaves->setPlayType(xuiImage::kPlaySingleShot);
        leaves->coverFrames();
        doors->addChild(leaves);
        document.addChild(doors);
    }
    // Two translucent frames over the whole screen, hidden, and a small one in a container drawn
    // above them.
    void addShade() {
        shade = addHiddenShade(128);
        secondShade = addHiddenShade(96);
        auto *badge = new xuiFrame;
        badge->setColor(250, 250, 0);
        badge->setAlpha(160);
        badge->setRect(480, 360, 90, 60, true);
        above = new xuiContainer;
        above->addChild(badge);
        document.addChild(above);
    }
    StoringFrame *addHiddenShade(int32_t alpha) {
        auto *frame = new StoringFrame;
        frame->setAlpha(alpha);
        frame->setRect(0, 0, 1024, 768, true);
        frame->setFlag(xuiNode::kNodeFlagRender, false);
        document.addChild(frame);
        return frame;
    }
    static void giveOwnRects(xuiControl *control) {
        control->clearDirtyRects();
        xuiRectList own;
        own.add(control->getRect(false));
        control->addDirtyRects(own);
        if (auto *container = xuiCast<xuiContainer>(control))
            for (xuiControl *child : container->children()) giveOwnRects(child);
    }
    // Copies the screen into the capture texture (not the current target) and reads it back.
    std::vector<uint32_t> captured() {
        xuiDrawContext into(&capture);
        into.applyClip();
        into.clearRect({0, 0, 1024, 768}, 0);
        into.drawTexture({0, 0, 1024, 768}, &target, 0, 0);
        zebSetRenderTarget(zebSetRenderTarget(capture.image()));
        return pixels(capture.image());
    }
    static std::vector<uint32_t> pixels(zebImage *image) {
        const auto *p = static_cast<const uint32_t *>(image->pixels);
        return {p, p + size_t(image->w) * size_t(image->h)};
    }
    // A pixel put on the screen that the document does not know of.
    void invertScreenPixel(int x, int y) {
        zebImage *screen = target.image();
        zebLockTexture(screen);
        static_cast<uint32_t *>(screen->pixels)[y * screen->pitch / 4 + x] ^= 0x00ffffffu;
        zebUnlockTexture(screen);
    }
    std::vector<uint32_t> screenPixels() {
        zebLockTexture(target.image());
        std::vector<uint32_t> out = pixels(target.image());
        zebUnlockTexture(target.image());
        return out;
    }

    xuiTexture target;
    xuiTexture capture;
    xuiDrawContext context;
    xuiDocument document;
    xuiFrame *backdrop = nullptr;
    xuiContainer *outer = nullptr;
    xuiContainer *inner = nullptr;
    xuiButton *button = nullptr;
    StoringFrame *shade = nullptr;
    StoringFrame *secondShade = nullptr;
    xuiContainer *above = nullptr;
    CountingFrame *beneath = nullptr;
    xuiContainer *doors = nullptr;
    xuiImage *leaves = nullptr;
    std::vector<xuiImage *> images;
    // A change made once, in the next frame between its update and its drawing.
    void (*afterUpdate)(Scene &) = nullptr;
    // Whether the dirty frames take the areas laid over as over a screen showing the document.
    bool showsDocument = false;
};

class DirtyRedrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }
};

// Draws a frame of each scene, the first through its dirty region and the other whole, and
// compares their screens.
::testing::AssertionResult drawnAlike(Scene &dirty, Scene &whole) {
    dirty.frame(false);
    whole.frame(true);
    const std::vector<uint32_t> a = dirty.screenPixels(), b = whole.screenPixels();
    const size_t at = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
    if (at == a.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << at % 1024 << "," << at / 1024 << std::hex << " 0x" << a[at]
                                         << " != 0x" << b[at];
}

TEST_F(DirtyRedrawTest, FramesFromTheDirtyRegionEqualWholeRedraws) {
    Scene dirty, whole;
    zebImage *previous = zebSetRenderTarget(dirty.target.image());
    dirty.document.invalidateAll();
    std::mt19937 stepsOfDirty(2026), stepsOfWhole(2026);
    for (int frame = 0; frame < 300; ++frame) {
        dirty.step(stepsOfDirty);
        whole.step(stepsOfWhole);
        // Now and then the whole scene fades (its container covers the screen).
        if (frame % 100 == 50) {
            dirty.outer->fadeTo(0.5f, 0.2f, 0);
            whole.outer->fadeTo(0.5f, 0.2f, 0);
        }
        // The dirty scene's target is the current one, as the screen is; the other is drawn into
        // through the switches of every drawing call.
        ASSERT_TRUE(drawnAlike(dirty, whole)) << "frame " << frame;
        if (frame % 25 == 24) {
            ASSERT_EQ(dirty.captured(), dirty.screenPixels()) << "frame " << frame;
        }
    }
    zebSetRenderTarget(previous);
}

// A shade over the whole screen that comes and goes, some of its appearances in frames where
// nothing beneath it changes and some where the scene moves under it: drawn over what the
// screen shows, the frames still equal whole redraws.
TEST_F(DirtyRedrawTest, AShadeLaidOverTheScreenEqualsWholeRedraws) {
    Scene dirty, whole;
    dirty.addShade();
    whole.addShade();
    dirty.showsDocument = true;
    zebImage *previous = zebSetRenderTarget(dirty.target.image());
    dirty.document.invalidateAll();
    std::mt19937 stepsOfDirty(7), stepsOfWhole(7);
    for (int frame = 0; frame < 120; ++frame) {
        // Every third frame nothing moves; the shade comes or goes every fifth frame, the second
        // shade every seventh, so that one appears while the other is already shown.
        if (frame % 3) {
            dirty.step(stepsOfDirty);
            whole.step(stepsOfWhole);
        }
        for (auto [period, of] : {std::pair{5, &Scene::shade}, std::pair{7, &Scene::secondShade}}) {
            if (frame % period) continue;
            const bool shown = !(dirty.*of)->hasFlags(xuiNode::kNodeFlagRender);
            (dirty.*of)->setFlag(xuiNode::kNodeFlagRender, shown);
            (whole.*of)->setFlag(xuiNode::kNodeFlagRender, shown);
        }
        ASSERT_TRUE(drawnAlike(dirty, whole)) << "frame " << frame;
    }
    zebSetRenderTarget(previous);
}

// A pixel the document does not know of, put on the screen before the shade appears, stays
// beneath the shade only when the screen is taken as showing the document; otherwise the
// frame is the whole redraw's.
TEST_F(DirtyRedrawTest, AShadeIsLaidOverOnlyAScreenThatShowsTheDocument) {
    constexpr size_t kPixel = 5 * 1024 + 5;
    for (const bool shows : {true, false}) {
        Scene scene, whole;
        scene.addShade();
        whole.addShade();
        zebImage *previous = zebSetRenderTarget(scene.target.image());
        scene.document.invalidateAll();
        scene.frame(false);
        scene.invertScreenPixel(5, 5);
        scene.showsDocument = shows;
        scene.shade->setFlag(xuiNode::kNodeFlagRender, true);
        whole.shade->setFlag(xuiNode::kNodeFlagRender, true);
        scene.frame(false);
        whole.frame(true);
        EXPECT_EQ(scene.screenPixels()[kPixel] != whole.screenPixels()[kPixel], shows);
        zebSetRenderTarget(previous);
    }
}

// A translucent panel that appears after the shade in the same frame, as a dialog's does: it was
// not on the screen, so beneath it the screen is laid over as well (a pixel the document does not
// know of stays beneath it). Children moved or removed between its appearing and the drawing can
// leave it before the shade or without one; it is then drawn as any control that appears. Either
// way the rest of the frame equals the whole redraw.
TEST_F(DirtyRedrawTest, APanelAppearingAfterTheShadeIsDrawnOverTheLaidScreen) {
    constexpr int kX = 500, kY = 380;
    constexpr size_t kPixel = size_t(kY) * 1024 + kX;
    struct Case {
        const char *name;
        void (*beforeDrawing)(Scene &);
        bool laidBeneath;
    };
    const Case cases[] = {
        {"nothing moves", [](Scene &) {}, true},
        {"the shade moves to the end",
         [](Scene &s) {
             s.document.removeChild(s.shade);
             s.document.addChild(s.shade);
         },
         false},
        {"the panel moves before the shade",
         [](Scene &s) {
             s.document.removeChild(s.above);
             s.document.insertChild(s.above, s.document.indexOf(s.shade));
         },
         false},
        {"the shade is taken out",
         [](Scene &s) {
             s.document.removeChild(s.shade);
             delete s.shade;
         },
         false},
        {"the shade shrinks", [](Scene &s) { s.shade->storeRect(0, 0, 1024, 300); }, false},
    };
    for (const Case &c : cases) {
        Scene scene, whole;
        for (Scene *s : {&scene, &whole}) {
            s->addShade();
            s->above->children().front()->setFlag(xuiNode::kNodeFlagRender, false);
        }
        scene.showsDocument = true;
        zebImage *previous = zebSetRenderTarget(scene.target.image());
        scene.document.invalidateAll();
        scene.frame(false);
        scene.invertScreenPixel(kX, kY);
        for (Scene *s : {&scene, &whole}) {
            s->shade->setFlag(xuiNode::kNodeFlagRender, true);
            s->above->children().front()->setFlag(xuiNode::kNodeFlagRender, true);
            c.beforeDrawing(*s);
        }
        scene.frame(false);
        whole.frame(true);
        std::vector<uint32_t> a = scene.screenPixels(), b = whole.screenPixels();
        EXPECT_EQ(a[kPixel] != b[kPixel], c.laidBeneath) << c.name;
        a[kPixel] = b[kPixel];
        EXPECT_EQ(a, b) << c.name;
        zebSetRenderTarget(previous);
    }
}
// Doors whose frames were read open under a shade while the scene changes beneath them, are
// faded, hidden or taken out between a step and its drawing: every frame equals the whole
// redraw, though a step redraws only the leaves' columns and beneath the opaque leaves nothing.
TEST_F(DirtyRedrawTest, OpeningDoorsEqualWholeRedraws) {
    struct Case {
        const char *name;
        bool sceneMoves;
        // At frame `at`, between its update (and step) and its drawing.
        int at;
        void (*change)(Scene &);
    };
    const Case cases[] = {
        {"the doors open", false, -1, nullptr},
        {"the scene changes beneath them", true, -1, nullptr},
        {"they fade", false, 4, [](Scene &s) { s.leaves->setAlpha(0.6f); }},
        {"their container hides", false, 6, [](Scene &s) { s.doors->setFlag(xuiNode::kNodeFlagRender, false); }},
        {"they move", false, 6, [](Scene &s) { s.doors->setPosition(320, 180); }},
        // Taken out without anything invalidated, the leaves left the area beneath them to a
        // control the drawing never reaches: the drawing redraws it whole.
        {"they are taken out in a step's frame", false, 4, [](Scene &s) { s.document.removeChild(s.doors); }},
    };
    for (const Case &c : cases) {
        Scene dirty, whole;
        for (Scene *s : {&dirty, &whole}) {
            s->addDoors();
            s->addShade();
            s->shade->setFlag(xuiNode::kNodeFlagRender, true);
        }
        zebImage *previous = zebSetRenderTarget(dirty.target.image());
        dirty.document.invalidateAll();
        ASSERT_TRUE(drawnAlike(dirty, whole)) << c.name;
        std::mt19937 stepsOfDirty(5), stepsOfWhole(5);
        for (int frame = 0; frame < 14; ++frame) {
            if (c.sceneMoves) {
                dirty.step(stepsOfDirty);
                whole.step(stepsOfWhole);
            }
            if (frame == c.at)
                for (Scene *s : {&dirty, &whole}) s->afterUpdate = c.change;
            EXPECT_TRUE(drawnAlike(dirty, whole)) << c.name << " frame " << frame;
        }
        for (Scene *s : {&dirty, &whole})
            if (!s->doors->parent()) delete s->doors;
        zebSetRenderTarget(previous);
    }
}

// Each step redraws what lies beneath the doors only where the frame shown leaves uncovered
// what the frame left covered, or covers it translucently, and nothing between the leaves; once
// the empty last frame shows, hiding the leaves marks nothing.
TEST_F(DirtyRedrawTest, AStepRedrawsBeneathTheDoorsOnlyWhatTheLeavesUncover) {
    Scene scene;
    scene.addDoors();
    zebImage *previous = zebSetRenderTarget(scene.target.image());
    scene.document.invalidateAll();
    scene.frame(false);
    // The middle column lies between the leaves from the second frame on.
    constexpr int kMiddleX = 300 + kDoorW / 2, kMiddleY = 200 + kDoorH / 2;
    const auto pixelAt = [&](int x, int y) { return scene.screenPixels()[size_t(y) * 1024 + size_t(x)]; };
    std::vector<int64_t> beneathPerStep;
    int shown = 0;
    for (int frame = 0; frame < 14; ++frame) {
        if (shown >= 1) scene.invertScreenPixel(kMiddleX, kMiddleY);
        const uint32_t middle = pixelAt(kMiddleX, kMiddleY);
        scene.beneath->drawn = 0;
        scene.frame(false);
        if (scene.leaves->frame() == shown) continue;
        // Between leaves that part, a pixel the document does not know of stays.
        if (shown >= 1) EXPECT_EQ(pixelAt(kMiddleX, kMiddleY), middle) << "frame " << scene.leaves->frame();
        shown = scene.leaves->frame();
        beneathPerStep.push_back(scene.beneath->drawn);
    }
    // The columns the frame left draws in, less the inside of the leaves shown (all but their
    // one-pixel edge).
    std::vector<int64_t> expected;
    for (int f = 1; f < kLeaves; ++f) {
        const int64_t left = kLeafWidths[f - 1], shownLeaf = std::max(kLeafWidths[f] - 2, 0);
        expected.push_back(2 * left * kDoorH - 2 * shownLeaf * (kDoorH - 2));
    }
    EXPECT_EQ(beneathPerStep, expected);
    EXPECT_FALSE(scene.document.isDirty());
    scene.leaves->setFlag(xuiNode::kNodeFlagRender, false);
    EXPECT_FALSE(scene.document.isDirty());
    scene.leaves->setFrame(0);
    scene.document.clearDirty();
    scene.leaves->setFlag(xuiNode::kNodeFlagRender, true);
    EXPECT_TRUE(scene.document.isDirty());
    zebSetRenderTarget(previous);
}
// A node shown alone over black, as a cross-fade leaves it, then everything drawn beside it
// (xuiDrawnBesideTraversal) and drawn from the dirty region: the screen equals the document
// redrawn whole, and beneath doors whose frames were read only what their frame shown leaves
// uncovered or covers translucently is drawn of the node.
TEST_F(DirtyRedrawTest, WhatIsDrawnBesideAShownNodeEqualsAWholeRedraw) {
    struct Case {
        const char *name;
        bool framesRead;
        int32_t frame;
        float alpha;
        int64_t beneathDrawn;
    };
    // The leaves of a frame, and their one-pixel edges alone.
    const auto leaves = [](int frame) { return 2 * int64_t(kLeafWidths[frame]) * kDoorH; };
    const auto edges = [&](int frame) { return leaves(frame) - 2 * int64_t(kLeafWidths[frame] - 2) * (kDoorH - 2); };
    const Case cases[] = {
        {"half-open doors, frames read", true, 1, 1.0f, edges(1)},
        {"nearly open doors, frames read", true, 2, 1.0f, edges(2)},
        {"half-open doors, frames not read", false, 1, 1.0f, int64_t(kDoorW) * kDoorH},
        {"half-open doors, faded", true, 1, 0.6f, leaves(1)},
        {"open doors", true, kLeaves - 1, 1.0f, 0},
    };
    for (const Case &c : cases) {
        Scene scene;
        zebImage *previous = zebSetRenderTarget(scene.target.image());
        // The node: a backdrop and a translucent frame wider than the doors beneath them.
        auto *node = new xuiContainer;
        for (int edge = 0; edge < 4; ++edge) node->setFitFlag(edge, 0);
        node->setRect(0, 0, 1024, 768, true);
        auto *backdrop = new xuiFrame;
        backdrop->setColor(20, 40, 60);
        backdrop->setRect(0, 0, 1024, 768, true);
        node->addChild(backdrop);
        auto *beneath = new CountingFrame;
        beneath->setColor(90, 200, 120);
        beneath->setAlpha(150);
        beneath->setRect(250, 150, 300, 250, true);
        node->addChild(beneath);
        scene.document.removeChild(scene.backdrop);
        scene.document.removeChild(scene.outer);
        delete scene.backdrop;
        delete scene.outer;
        scene.document.addChild(node);
        scene.addDoors();
        scene.document.removeChild(scene.beneath);
        delete scene.beneath;
        if (!c.framesRead) scene.leaves->setTexture(scene.leaves->texture());
        scene.leaves->setPlayType(xuiImage::kPlayStop);
        scene.leaves->setFrame(c.frame);
        scene.leaves->setAlpha(c.alpha);
        // The node alone over black.
        scene.context.clearRect({0, 0, 1024, 768}, 0xff000000u);
        scene.document.clearDirty();
        Scene::giveOwnRects(node);
        xuiRenderingTraversal(scene.context).apply(node);
        scene.document.clearDirty();
        beneath->drawn = 0;
        xuiDrawnBesideTraversal(scene.document, {0, 0, 1024, 768}, node).apply(&scene.document);
        xuiRenderingTraversal(scene.context).apply(&scene.document);
        scene.document.clearDirty();
        EXPECT_EQ(beneath->drawn, c.beneathDrawn) << c.name;
        const std::vector<uint32_t> drawn = scene.screenPixels();
        scene.context.clearRect({0, 0, 1024, 768}, 0xff000000u);
        for (xuiNode *child : scene.document.children())
            if (auto *control = xuiCast<xuiControl>(child)) {
                Scene::giveOwnRects(control);
                xuiRenderingTraversal(scene.context).apply(control);
            }
        EXPECT_TRUE(drawn == scene.screenPixels()) << c.name;
        zebSetRenderTarget(previous);
    }
}
}  // namespace
