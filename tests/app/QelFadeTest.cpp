#include "RecordingPlatform.h"
#include "qelFadeDialogEvent.h"
#include "qelFadeScreenEvent.h"
#include "qelFrameTime.h"
#include "qelLeaveDialog.h"
#include "qelShell.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiDrawContext.h"
#include "xuiFrame.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiKind.h"
#include "xuiRenderingTraversal.h"
#include "xuiSplitDrawingTraversal.h"
#include "zeb.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The value from one end to the other over the duration, clamped to 0..1.
TEST(QelFade, ValueOverTime) {
    struct Row {
        float from, to, milliseconds, elapsed, value;
    };
    const Row rows[] = {
        {0, 1, 1000, 0.0f, 0.0f}, {0, 1, 1000, 0.25f, 0.25f}, {0, 1, 1000, 1.0f, 1.0f},
        {0, 1, 1000, 2.0f, 1.0f}, {1, 0, 500, 0.0f, 1.0f},    {1, 0, 500, 0.25f, 0.5f},
        {1, 0, 500, 0.6f, 0.0f},  {0, 1, 1250, 0.625f, 0.5f}, {0, 1, 0, 0.0f, 1.0f},
    };
    for (const Row &row : rows) {
        qelFadeScreenEvent fade;
        fade.begin(row.from, row.to, row.milliseconds, qelFadeEvent::kFadeIn, nullptr);
        EXPECT_NEAR(fade.currentValue(row.elapsed), row.value, 1e-5f)
            << row.from << " to " << row.to << " in " << row.milliseconds << " ms at " << row.elapsed;
    }
}

// A 250 ms fade at 33 ms a frame ends within its eighth frame, not before its seventh.
TEST(QelFade, EndsWithinTheEighthFrame) {
    for (float from : {0.0f, 1.0f}) {
        qelFadeScreenEvent fade;
        fade.begin(from, 1.0f - from, 250.0f, qelFadeEvent::kFadeIn, nullptr);
        int frames = 0;
        while (!fade.finished() && frames < 100) {
            fade.advance(0.033f);
            ++frames;
        }
        EXPECT_EQ(frames, 8) << "from " << from;
    }
}

// The dimmed fill under a dialog while it fades, and what the backdrop frame keeps afterwards.
TEST(QelFade, BackdropAlphaPerKind) {
    struct Row {
        int32_t kind;
        float value;
        int32_t ownAlpha, fill, endIn, endOut;
    };
    const Row rows[] = {
        {1, 0.5f, 200, 0, -1, -1},     {2, 0.5f, 200, 64, 128, 0},    {3, 0.5f, 200, 95, 191, 0},
        {4, 0.5f, 200, 128, 128, 128}, {5, 0.1f, 200, 191, 191, 191}, {6, 0.5f, 200, 0, -1, -1},
        {7, 0.5f, 200, 0, -1, -1},     {8, 0.5f, 200, 100, -1, -1},   {9, 0.5f, 200, 200, -1, -1},
        {8, 0.5f, 0, 0, -1, -1},       {42, 0.5f, 200, 0, -1, -1},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(qelFadeDialogEvent::backdropFill(qelDialogFadeKind(row.kind), row.value, row.ownAlpha), row.fill)
            << "kind " << row.kind;
        EXPECT_EQ(qelFadeDialogEvent::backdropEndAlpha(qelDialogFadeKind(row.kind), 1.0f), row.endIn)
            << "kind " << row.kind;
        EXPECT_EQ(qelFadeDialogEvent::backdropEndAlpha(qelDialogFadeKind(row.kind), 0.0f), row.endOut)
            << "kind " << row.kind;
    }
}

// The faded node waits in the fade's document, drawn and traversed only, and goes back to its
// place with its flags, under a group and under a container.
TEST(QelFade, TheNodeGoesBackWhereItWas) {
    xuiGroup group;
    xuiContainer container;
    for (bool inContainer : {false, true}) {
        std::vector<xuiImage *> images;
        for (int i = 0; i < 3; ++i) {
            images.push_back(new xuiImage);
            if (inContainer)
                container.addChild(images.back());
            else
                group.addChild(images.back());
        }
        xuiImage *middle = images[1];
        middle->setFlags(xuiNode::kNodeFlagsAll & ~xuiNode::kNodeFlagEvents);
        const int32_t flags = middle->flags();
        qelFadeScreenEvent fade;
        fade.begin(0, 1, 250, qelFadeEvent::kFadeIn, nullptr);
        fade.hold(middle);
        EXPECT_EQ(middle->parent(), &fade.document());
        EXPECT_EQ(middle->flags(), xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender);
        fade.restoreNode();
        EXPECT_EQ(middle->flags(), flags);
        if (inContainer) {
            EXPECT_EQ(container.indexOf(middle), 1);
        } else {
            EXPECT_EQ(group.indexOf(middle), 1);
        }
        EXPECT_EQ(fade.node(), nullptr);
    }
}

// The frames of a fade up to its end (the first one whatever), the control moved under it in the
// given frame, its old and its new place drawn again.
void framesOfFade(RecordingPlatform &platform, qelShell &app, xuiControl *mover, const xuiRect &to, int moveFrame) {
    for (int frame = 1; frame <= 30 && (frame == 1 || app.inputBlocked()); ++frame) {
        if (frame == moveFrame) {
            mover->invalidate();
            mover->setRect(to.x, to.y, to.w, to.h, false);
            mover->invalidate();
        }
        platform.ticks += 33;
        app.tick();
    }
}

// One more frame of the shell, and the clips of the texture's drawings in it.
std::vector<xuiRect> nextFrameClips(RecordingPlatform &platform, qelShell &app, xuiTexture &texture) {
    const size_t before = platform.quadsOf(texture.image()).size();
    platform.ticks += 33;
    app.tick();
    const std::vector<RecordedQuad> quads = platform.quadsOf(texture.image());
    std::vector<xuiRect> clips;
    for (size_t i = before; i < quads.size(); ++i)
        clips.emplace_back(quads[i].clipX, quads[i].clipY, quads[i].clipW, quads[i].clipH);
    return clips;
}

// A screen fade of a screen holding a picture, started under the recording platform, whose
// screen has the layers' size.
struct ScreenFadeRun {
    explicit ScreenFadeRun(bool crossFade) {
        platform.texturesHaveImages = true;
        platform.screen.w = qelFadeEvent::kLayerWidth;
        platform.screen.h = qelFadeEvent::kLayerHeight;
        texture.create(40, 30);
        screen.setRect(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight, false);
        auto *picture = new xuiImage;
        picture->setTexture(&texture);
        picture->setRect(0, 0, 40, 30, false);
        screen.addChild(picture);
        holder.addChild(&screen);
        app = std::make_unique<qelShell>();
        app->screenFade().createLayers();
        app->takeScreenTexture();
        app->startScreenFade(0.0f, 1.0f, 250.0f, &screen, qelFadeEvent::kFadeIn, crossFade);
    }
    ~ScreenFadeRun() {
        app.reset();
        holder.removeChild(&screen);
    }
    void frame() {
        platform.ticks += 33;
        app->tick();
    }
    // How many times the picture has been drawn so far.
    size_t drawn() const { return platform.quadsOf(texture.image()).size(); }

    RecordingPlatform platform;
    xuiTexture texture;
    xuiContainer screen;
    xuiDocument holder;
    std::unique_ptr<qelShell> app;
};

// The cross-fade's node is shown opaque, so once a frame has drawn it the screen shows it until
// something else draws there: a frame held by the delay (the document draws) or a screen texture
// taken again. Only then does a frame draw it again.
TEST(QelFade, ACrossFadeDrawsItsNodeAgainOnlyAfterTheScreenMayShowSomethingElse) {
    struct Row {
        const char *what;
        std::function<void(qelShell &)> afterSecondFrame;
        int drawingFrames;
    };
    const Row rows[] = {
        {"nothing else draws", [](qelShell &) {}, 1},
        {"a frame held by the delay", [](qelShell &app) { app.setDelayTimer(0.02f); }, 2},
        {"the screen texture taken again", [](qelShell &app) { app.takeScreenTexture(); }, 2},
    };
    for (const Row &row : rows) {
        ScreenFadeRun run(true);
        // The frames that draw the node onto the screen.
        int drawingFrames = 0;
        for (int frame = 1; frame <= 12 && run.app->inputBlocked(); ++frame) {
            const size_t before = run.drawn();
            run.frame();
            drawingFrames += run.drawn() > before;
            if (frame == 2) row.afterSecondFrame(*run.app);
        }
        EXPECT_FALSE(run.app->inputBlocked()) << row.what << ": the fade ended";
        EXPECT_EQ(drawingFrames, row.drawingFrames) << row.what;
    }
}

// Either screen fade draws its node only in the frames that show it, straight onto the screen:
// nothing when the fade starts, and never through its layer.
TEST(QelFade, AScreenFadeDrawsItsNodeOnlyInTheFramesThatShowIt) {
    struct Row {
        const char *what;
        bool crossFade;
        bool everyFrame;  // else once
    };
    const Row rows[] = {
        {"a cross-fade, shown once and kept", true, false},
        {"a fade through black, under its fill", false, true},
    };
    for (const Row &row : rows) {
        ScreenFadeRun run(row.crossFade);
        EXPECT_EQ(run.drawn(), 0u) << row.what << ": at the start";
        size_t frames = 0;
        for (; frames < 12 && run.app->inputBlocked(); ++frames) run.frame();
        EXPECT_FALSE(run.app->inputBlocked()) << row.what << ": the fade ended";
        EXPECT_EQ(run.drawn(), row.everyFrame ? frames : 1u) << row.what;
        EXPECT_TRUE(run.platform.quadsOf(run.app->screenFade().layerA()->image()).empty()) << row.what;
    }
}

// A control that fills its rectangle and as much again to its right and below: it draws past it.
class Spill : public xuiControl {
public:
    Spill() : xuiControl(kKindControl) { setClip(false); }
    void render(xuiDrawContext &context) override {
        const xuiRect r = rect();
        context.setColor(40, 160, 220);
        context.setColorAlpha(200);
        context.fillRect({r.x, r.y, r.w * 2, r.h * 2});
    }
};

// A dialog's node drawn into a layer over the whole screen, as one whose drawing reaches past
// its panel is: what a fitted layer must hold.
class WholeScreenCapture : public qelFadeDialogEvent {
public:
    WholeScreenCapture() : qelFadeDialogEvent(0, 1, 500, nullptr) {}
    void captureWhole(xuiNode *node) {
        take(node);
        draw(xuiRect(0, 0, kLayerWidth, kLayerHeight), 0);
    }
};

class QelFadeCapture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }
    // The pixels of a rectangle of the layer, row by row.
    static std::vector<uint32_t> pixels(xuiTexture *layer, const xuiRect &r) {
        zebImage *image = layer->image();
        zebLockTexture(image);
        std::vector<uint32_t> out;
        for (int32_t y = r.y; y < r.bottom(); ++y) {
            const auto *row =
                reinterpret_cast<const uint32_t *>(static_cast<uint8_t *>(image->pixels) + y * image->pitch);
            out.insert(out.end(), row + r.x, row + r.right());
        }
        zebUnlockTexture(image);
        return out;
    }
};

// A dialog's panel captured into a layer fitted to it holds the pixels a capture over the whole
// screen holds, at the same place on the screen: inside the screen and against its edges; a
// child that draws past the panel, or lies wholly outside it, has the panel captured over the
// whole screen again.
TEST_F(QelFadeCapture, AFittedLayerHoldsWhatTheWholeScreenLayerHolds) {
    struct Row {
        const char *what;
        xuiRect panel, child;
        bool spills;
        int32_t layerW, layerH;
    };
    const Row rows[] = {
        {"inside the screen", {100, 50, 200, 120}, {10, 10, 150, 80}, false, 203, 123},
        {"at the top left corner", {0, 0, 200, 120}, {0, 0, 200, 120}, false, 202, 122},
        {"at the bottom right corner", {824, 648, 200, 120}, {20, 20, 180, 100}, false, 201, 121},
        {"a child drawing past the panel", {100, 50, 200, 120}, {100, 60, 100, 60}, true, 1024, 768},
        {"a child wholly outside the panel", {100, 50, 200, 120}, {300, 200, 60, 40}, false, 1024, 768},
    };
    for (const Row &row : rows) {
        xuiGroup root;
        auto *panel = new xuiContainer;
        for (int side = 0; side < 4; ++side) panel->setFitFlag(side, 0);
        panel->setRect(row.panel.x, row.panel.y, row.panel.w, row.panel.h, false);
        auto *frame = new xuiFrame;
        frame->setRect(row.child.x, row.child.y, row.child.w, row.child.h, false);
        frame->setColor(200, 120, 40);
        frame->setAlpha(160);
        panel->addChild(frame);
        if (row.spills) {
            auto *spill = new Spill;
            spill->setRect(row.child.x, row.child.y, row.child.w, row.child.h, false);
            panel->addChild(spill);
        }
        root.addChild(panel);
        WholeScreenCapture whole;
        qelFadeDialogEvent fitted(0, 1, 500, nullptr);
        whole.createLayers();
        fitted.createLayers();
        whole.captureWhole(panel);
        const xuiRect drawn = whole.captured();
        const std::vector<uint32_t> expected = pixels(whole.layerA(), drawn);
        whole.restoreNode();
        fitted.capture(panel);
        EXPECT_EQ(fitted.layerA()->width(), row.layerW) << row.what;
        EXPECT_EQ(fitted.layerA()->height(), row.layerH) << row.what;
        EXPECT_EQ(fitted.captured(), drawn) << row.what;
        const xuiPoint at = fitted.layerOrigin();
        EXPECT_EQ(pixels(fitted.layerA(), {drawn.x - at.x, drawn.y - at.y, drawn.w, drawn.h}), expected) << row.what;
        fitted.restoreNode();
    }
}

// A layer made ahead for a panel is the one its capture in a later frame draws into, with the
// pixels a fresh layer takes: fitted as the capture fits it, in the private document, where no
// container above the panel moves it; while a fade holds another node, its layer stays.
TEST_F(QelFadeCapture, ALayerMadeAheadIsTheOneTheCaptureDrawsInto) {
    struct Row {
        const char *what;
        xuiRect panel;
        int32_t parentX, parentY;  // the container the panel lies in
        bool anotherHeld;
        int32_t layerW, layerH;
    };
    const Row rows[] = {
        {"inside the screen", {100, 50, 200, 120}, 0, 0, false, 203, 123},
        {"against the screen's corner, in a container moved up", {824, 648, 200, 120}, -100, -100, false, 201, 121},
        {"while another fade holds its node", {100, 50, 200, 120}, 0, 0, true, 1024, 768},
    };
    for (const Row &row : rows) {
        xuiGroup root;
        auto *parent = new xuiContainer;
        for (int side = 0; side < 4; ++side) parent->setFitFlag(side, 0);
        parent->setRect(row.parentX, row.parentY, 1024, 768, false);
        auto *panel = new xuiContainer;
        for (int side = 0; side < 4; ++side) panel->setFitFlag(side, 0);
        panel->setRect(row.panel.x, row.panel.y, row.panel.w, row.panel.h, false);
        auto *frame = new xuiFrame;
        frame->setRect(10, 10, 150, 80, false);
        frame->setColor(200, 120, 40);
        frame->setAlpha(160);
        panel->addChild(frame);
        parent->addChild(panel);
        auto *other = new xuiFrame;
        other->setRect(0, 0, 40, 30, false);
        root.addChild(parent);
        root.addChild(other);
        qelFadeDialogEvent ahead(0, 1, 500, nullptr), fresh(0, 1, 500, nullptr);
        ahead.createLayers();
        fresh.createLayers();
        if (row.anotherHeld) ahead.hold(other);
        const zebImage *before = ahead.layerA()->image();
        ahead.prepareLayer(panel);
        EXPECT_EQ(ahead.layerA()->width(), row.layerW) << row.what;
        EXPECT_EQ(ahead.layerA()->height(), row.layerH) << row.what;
        if (row.anotherHeld) {
            EXPECT_EQ(ahead.layerA()->image(), before) << row.what;
            ahead.restoreNode();
            continue;
        }
        const zebImage *made = ahead.layerA()->image();
        fresh.capture(panel);
        const xuiRect drawn = fresh.captured();
        const xuiPoint at = fresh.layerOrigin();
        const std::vector<uint32_t> expected =
            pixels(fresh.layerA(), {drawn.x - at.x, drawn.y - at.y, drawn.w, drawn.h});
        fresh.restoreNode();
        ahead.capture(panel);
        EXPECT_EQ(ahead.layerA()->image(), made) << row.what;
        EXPECT_EQ(ahead.captured(), drawn) << row.what;
        EXPECT_EQ(pixels(ahead.layerA(), {drawn.x - at.x, drawn.y - at.y, drawn.w, drawn.h}), expected) << row.what;
        ahead.restoreNode();
    }
}

// A screen fade's node drawn into its layer in parts over what the layer held (up to its first
// control that draws, then the rest a band of rows at a time), and the document then drawn there
// from past the node, give the pixels of the whole document drawn over what the layer held: where
// the node is translucent that shows through, a child drawn without a clip of its own spans the
// bands, and a translucent control after the node lies over them.
TEST_F(QelFadeCapture, TheNodesBandsAndWhatFollowsGiveTheWholeDocument) {
    const xuiRect screen(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight);
    xuiDocument document;
    auto *node = new xuiContainer;
    node->setRect(screen.x, screen.y, screen.w, screen.h, false);
    auto *veil = new xuiFrame;
    veil->setRect(0, 0, screen.w, screen.h, false);
    veil->setColor(30, 90, 150);
    veil->setAlpha(120);
    node->addChild(veil);
    auto *across = new xuiFrame;
    across->setRect(200, 100, 300, 500, false);
    across->setColor(220, 160, 40);
    across->setAlpha(150);
    across->setClip(false);
    node->addChild(across);
    auto *after = new xuiFrame;
    after->setRect(150, 150, 600, 400, false);
    after->setColor(10, 200, 90);
    after->setAlpha(90);
    for (xuiNode *child : {static_cast<xuiNode *>(node), static_cast<xuiNode *>(after)}) {
        child->setFlags(xuiNode::kNodeFlagsAll);
        document.addChild(child);
    }
    const auto heldBefore = [&](xuiTexture *layer) {
        xuiDrawContext into(layer);
        into.clearRect(screen, 0xff604020u);
        into.clearRect({0, 300, screen.w, 100}, 0xff2040c0u);
    };
    qelFadeScreenEvent fade;
    fade.createLayers();
    heldBefore(fade.layerA());
    fade.hold(node, true);
    // The node's backdrop, then four bands of rows.
    for (int part = 0; part < 5; ++part) fade.drawNextPart();
    ASSERT_EQ(fade.restoreKeptNode(), node);
    {
        xuiDrawContext into(fade.layerA());
        xuiSplitDrawingTraversal(into, document, node, screen, xuiSplitDrawingTraversal::Part::kPast).apply(&document);
    }
    xuiTexture whole;
    whole.create(screen.w, screen.h);
    heldBefore(&whole);
    {
        xuiDrawContext into(&whole);
        document.invalidateAll();
        xuiRenderingTraversal(into).apply(&document);
    }
    EXPECT_EQ(pixels(fade.layerA(), screen), pixels(&whole, screen));
}

// A dialog whose panel is one picture.
class PictureDialog : public xuiDialog {
public:
    xuiNode *frontNode() override { return m_panel; }
    void setPanel(xuiContainer *panel) { m_panel = panel; }

private:
    xuiContainer *m_panel = nullptr;
};

// A render hook that opens the dialog in its data in the hook's own frame, as a fade's end does.
bool openDialogInHook(xuiDrawContext &, qelShell *app, void *data, float) {
    app->showDialog(static_cast<xuiDialog *>(data), qelDialogFadeKind::kPlain, 0.25f);
    return false;
}

// A shell on the recording platform with its fade layers and screen, its document a picture over
// the whole screen, the given controls and a dialog's panel (one picture) over them; the
// document, which deletes its controls with the shell, holds them.
struct DialogScene {
    static constexpr xuiRect kScreen{0, 0, 1024, 768};

    DialogScene(const xuiRect &panelRect, std::initializer_list<xuiNode *> between) {
        platform.texturesHaveImages = true;
        platform.screen.w = kScreen.w;
        platform.screen.h = kScreen.h;
        app.screenFade().createLayers();
        app.dialogFade().createLayers(&app.screenFade());
        app.takeScreenTexture();
        backTexture.create(kScreen.w, kScreen.h);
        panelTexture.create(panelRect.w, panelRect.h);
        auto *back = new xuiImage;
        back->setTexture(&backTexture);
        back->setRect(kScreen.x, kScreen.y, kScreen.w, kScreen.h, false);
        panel = new xuiContainer;
        panel->setRect(panelRect.x, panelRect.y, panelRect.w, panelRect.h, false);
        auto *picture = new xuiImage;
        picture->setTexture(&panelTexture);
        picture->setRect(0, 0, panelRect.w, panelRect.h, false);
        panel->addChild(picture);
        dialog.setPanel(panel);
        std::vector<xuiNode *> nodes{back};
        nodes.insert(nodes.end(), between.begin(), between.end());
        nodes.push_back(panel);
        for (xuiNode *node : nodes) {
            node->setFlags(xuiNode::kNodeFlagsAll);
            app.rootDocument().addChild(node);
        }
    }

    RecordingPlatform platform;
    xuiTexture backTexture, panelTexture;
    qelShell app;
    xuiContainer *panel = nullptr;
    PictureDialog dialog;
};

// A screen's node: the texture over the whole screen and an opaque frame at `at` over it (`mover`).
xuiContainer *screenWithMover(xuiTexture &backTexture, const xuiRect &at, xuiFrame *&mover) {
    const xuiRect screenRect = DialogScene::kScreen;
    auto *screen = new xuiContainer;
    screen->setRect(screenRect.x, screenRect.y, screenRect.w, screenRect.h, false);
    auto *back = new xuiImage;
    back->setTexture(&backTexture);
    back->setRect(screenRect.x, screenRect.y, screenRect.w, screenRect.h, false);
    mover = new xuiFrame;
    mover->setColor(200, 120, 40);
    mover->setAlpha(255);
    mover->setRect(at.x, at.y, at.w, at.h, false);
    screen->addChild(back);
    screen->addChild(mover);
    return screen;
}

// A shell of the given kind on the recording platform, its fade layers and screen made, and a
// texture over the whole screen for its document's back.
template <class Shell>
struct ShellOnScreen {
    ShellOnScreen() {
        platform.texturesHaveImages = true;
        platform.screen.w = DialogScene::kScreen.w;
        platform.screen.h = DialogScene::kScreen.h;
        backTexture.create(DialogScene::kScreen.w, DialogScene::kScreen.h);
        app.screenFade().createLayers();
        app.dialogFade().createLayers(&app.screenFade());
        app.takeScreenTexture();
    }
    RecordingPlatform platform;
    xuiTexture backTexture;
    Shell app;
};

// The frame after a cross-fade that left its node on the screen, with the whole document to draw
// again, draws the node only where a control of the document drawn after it lies and where the
// node changed under the fade (a control moved), whether that control is drawn over the node or
// beneath it; after a fade through black, the whole screen.
TEST(QelFade, TheFrameAfterACrossFadeDrawsOnlyWhatDiffersFromItsNode) {
    struct Row {
        const char *what;
        bool crossFade;
        bool panelBeneath;  // else over the node
        bool whole;
    };
    const Row rows[] = {
        {"a cross-fade, a control over its node", true, false, false},
        {"a cross-fade, a control beneath its node", true, true, false},
        {"a fade through black", false, false, true},
    };
    const xuiRect screenRect = DialogScene::kScreen, panelRect(800, 700, 100, 50), moverFrom(600, 500, 20, 20),
                  moverTo(640, 520, 20, 20);
    for (const Row &row : rows) {
        RecordingPlatform platform;
        platform.texturesHaveImages = true;
        platform.screen.w = screenRect.w;
        platform.screen.h = screenRect.h;
        xuiTexture backTexture, panelTexture;
        backTexture.create(screenRect.w, screenRect.h);
        panelTexture.create(panelRect.w, panelRect.h);
        qelShell app;
        app.screenFade().createLayers();
        app.takeScreenTexture();
        xuiFrame *mover = nullptr;
        xuiContainer *screen = screenWithMover(backTexture, moverFrom, mover);
        auto *panel = new xuiImage;
        panel->setTexture(&panelTexture);
        panel->setRect(panelRect.x, panelRect.y, panelRect.w, panelRect.h, false);
        std::vector<xuiNode *> nodes{screen, panel};
        if (row.panelBeneath) std::swap(nodes[0], nodes[1]);
        for (xuiNode *node : nodes) {
            node->setFlags(xuiNode::kNodeFlagsAll);
            app.rootDocument().addChild(node);
        }
        app.rootDocument().invalidateAll();
        app.startScreenFade(0.0f, 1.0f, 250.0f, screen, qelFadeEvent::kFadeIn, row.crossFade);
        framesOfFade(platform, app, mover, moverTo, 4);
        ASSERT_FALSE(app.inputBlocked()) << row.what << ": the fade ended";
        const std::vector<xuiRect> clips = nextFrameClips(platform, app, backTexture);
        ASSERT_FALSE(clips.empty()) << row.what;
        if (row.whole) {
            EXPECT_EQ(clips, std::vector<xuiRect>{screenRect}) << row.what;
            continue;
        }
        const xuiRect moverArea(moverFrom.x, moverFrom.y, int32_t(moverTo.right() - moverFrom.x),
                                int32_t(moverTo.bottom() - moverFrom.y));
        for (const xuiRect &clip : clips)
            EXPECT_TRUE(clip.isInside(panelRect) || clip.isInside(moverArea))
                << row.what << ": drawn at " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
        for (const xuiRect &changed : {panelRect, moverFrom, moverTo})
            EXPECT_TRUE(
                std::any_of(clips.begin(), clips.end(),
                            [&](const xuiRect &clip) { return !xuiRect::intersection(clip, changed).isEmpty(); }))
                << row.what << ": not drawn at " << changed.x << "," << changed.y;
    }
}

// A shell that keeps the picture beneath a dialog as opening one in place over the play does.
struct InPlaceShell : qelShell {
    using qelShell::keepBeneath;
};

// A timed dialog opened in place, its shade over the whole screen, closes itself through the shell:
// once quiet frames have drawn the kept picture whole, the closing frame puts the picture on the
// screen and draws nothing of the document; closed before that, the picture lacking more than half
// the screen, the whole document is drawn as before.
TEST(QelFade, ADialogClosingInPlaceShowsThePictureKeptBeneathIt) {
    struct Row {
        const char *what;
        float displaySeconds;
        bool whole;
    };
    const Row rows[] = {
        {"the picture drawn whole", 1.0f, false},
        {"closed before its bands", 0.05f, true},
    };
    const xuiRect screenRect = DialogScene::kScreen;
    for (const Row &row : rows) {
        ShellOnScreen<InPlaceShell> scene;
        RecordingPlatform &platform = scene.platform;
        xuiTexture &backTexture = scene.backTexture;
        InPlaceShell &app = scene.app;
        auto *back = new xuiImage;
        back->setTexture(&backTexture);
        back->setRect(screenRect.x, screenRect.y, screenRect.w, screenRect.h, false);
        auto *shade = new xuiFrame;
        shade->setColor(0, 0, 0);
        shade->setAlpha(128);
        shade->setRect(screenRect.x, screenRect.y, screenRect.w, screenRect.h, false);
        auto *panel = new xuiFrame;
        panel->setColor(240, 220, 180);
        panel->setAlpha(255);
        panel->setRect(300, 250, 400, 200, false);
        auto *dialog = new qelLeaveDialog;
        dialog->setFrame(shade);
        dialog->setOverlay(panel);
        dialog->setDisplayTime(row.displaySeconds);
        dialog->setOwner(&app);
        for (xuiNode *node : std::initializer_list<xuiNode *>{back, shade, panel, dialog}) {
            node->setFlags(xuiNode::kNodeFlagsAll);
            app.rootDocument().addChild(node);
        }
        shade->setFlag(xuiNode::kNodeFlagsAll, false);
        panel->setFlag(xuiNode::kNodeFlagsAll, false);
        app.rootDocument().invalidateAll();
        platform.ticks += 33;
        app.tick();
        dialog->open();
        app.keepBeneath(dialog);
        std::vector<xuiRect> clips;
        for (int frame = 1; frame <= 60 && dialog->state() == qelDialogInterface::kOpen; ++frame)
            clips = nextFrameClips(platform, app, backTexture);
        ASSERT_EQ(dialog->state(), qelDialogInterface::kClosed) << row.what;
        EXPECT_EQ(clips, row.whole ? std::vector<xuiRect>{screenRect} : std::vector<xuiRect>{}) << row.what;
        EXPECT_EQ(platform.quadsOf(app.dialogFade().layerB()->image()).empty(), row.whole)
            << row.what << ": the picture put on the screen";
    }
}

// The fade draws its dialog's panel into the layer once, before the first frame that shows the
// layer: in the frame that opens it, or, when the delay holds the fade, in the first frame the
// delay holds after that one (the opening frame draws the screen), or when the dialog is hidden at
// once before that, as the fade goes on showing it; opened by a hook in its own frame (which shows
// what the hook drew), in the fade's first frame.
TEST(QelFade, ADialogHeldByTheDelayIsDrawnInAFrameItHolds) {
    struct Row {
        const char *what;
        float delay;
        bool hiddenAtOnce;  // in the second frame, before it ticks
        bool openedInHook;
        int drawnInFrame;
    };
    const Row rows[] = {
        {"no delay", 0.0f, false, false, 1},
        {"held by the delay", 0.2f, false, false, 2},
        {"hidden at once while held", 0.2f, true, false, 2},
        {"opened in a hook's frame", 0.0f, false, true, 2},
    };
    for (const Row &row : rows) {
        RecordingPlatform platform;
        platform.texturesHaveImages = true;
        qelShell app;
        app.screenFade().createLayers();
        app.dialogFade().createLayers(&app.screenFade());
        app.takeScreenTexture();
        xuiTexture texture;
        texture.create(40, 30);
        auto *panel = new xuiContainer;
        panel->setRect(300, 200, 40, 30, false);
        auto *picture = new xuiImage;
        picture->setTexture(&texture);
        picture->setRect(0, 0, 40, 30, false);
        panel->addChild(picture);
        PictureDialog dialog;
        dialog.setPanel(panel);
        app.rootDocument().addChild(panel);
        if (row.delay > 0.0f) app.setDelayTimer(row.delay);
        // The frames that draw the panel (the first one opens the dialog), and the first that
        // draws the layer on the screen.
        std::vector<int> drawing;
        int shown = 0;
        for (int frame = 1; frame <= 20 && (frame == 1 || app.inputBlocked()); ++frame) {
            const size_t before = platform.quadsOf(texture.image()).size();
            if (frame == 1 && row.openedInHook) app.setRenderHook(&openDialogInHook, &dialog);
            if (frame == 1 && !row.openedInHook) app.showDialog(&dialog, qelDialogFadeKind::kPlain, 0.25f);
            if (frame == 2 && row.hiddenAtOnce) app.hideDialog(&dialog, 0.0f);
            const size_t layerBefore = platform.quadsOf(app.dialogFade().layerA()->image()).size();
            platform.ticks += 33;
            app.tick();
            if (platform.quadsOf(texture.image()).size() > before) drawing.push_back(frame);
            if (!shown && platform.quadsOf(app.dialogFade().layerA()->image()).size() > layerBefore) shown = frame;
        }
        EXPECT_FALSE(app.inputBlocked()) << row.what << ": the fade ended";
        EXPECT_EQ(drawing, std::vector<int>{row.drawnInFrame}) << row.what;
        EXPECT_GE(shown, row.drawnInFrame) << row.what;
        app.rootDocument().removeChild(panel);
        delete panel;
    }
}

// The frame after a dialog's fade draws again, over the screen the fade's last frame left, what
// the document changed under the fade's picture (a control moved) and the dialog's area, when the
// picture stayed on the screen throughout and a plain fade left nothing else over it; when the
// fade filled over the picture or the delay held it (the document drew on the screen meanwhile),
// over the picture put back on the screen first; otherwise (the picture drawn from the document
// in a hook's frame, which the held frames drew whole) the whole screen. After a plain fade in,
// the dialog's area gets the picture back and is drawn from the dialog on, but where a control
// drawn after the dialog lies over it.
TEST(QelFade, TheFrameAfterADialogFadeDrawsWhatDiffersFromThePicture) {
    enum class Open { kInPlay, kInHook, kClose };
    struct Row {
        const char *what;
        Open open;
        qelDialogFadeKind kind;
        float delay;
        bool whole;
        bool pictureBack;
        bool pictureUnder;
        bool controlAfter;
    };
    const Row rows[] = {
        {"opened in play", Open::kInPlay, qelDialogFadeKind::kPlain, 0.0f, false, false, true, false},
        {"opened in a hook's frame", Open::kInHook, qelDialogFadeKind::kPlain, 0.0f, false, false, true, false},
        {"opened in play under a control drawn after it", Open::kInPlay, qelDialogFadeKind::kPlain, 0.0f, false, false,
         true, true},
        {"closed in play", Open::kClose, qelDialogFadeKind::kPlain, 0.0f, false, false, false, false},
        {"held by the delay", Open::kInPlay, qelDialogFadeKind::kPlain, 0.1f, false, true, false, false},
        {"opened in a hook's frame, held by the delay", Open::kInHook, qelDialogFadeKind::kPlain, 0.1f, true, false,
         false, false},
        {"dimming the screen", Open::kInPlay, qelDialogFadeKind::kDimFadingHalf, 0.0f, false, true, false, false},
        {"dimming the screen, held by the delay", Open::kInPlay, qelDialogFadeKind::kDimFadingHalf, 0.1f, false, true,
         false, false},
        {"closed in play, dimming the screen", Open::kClose, qelDialogFadeKind::kDimFadingHalf, 0.0f, false, true,
         false, false},
    };
    const xuiRect screen = DialogScene::kScreen, panelRect(300, 200, 40, 30), moverFrom(600, 500, 20, 20),
                  moverTo(640, 520, 20, 20), afterRect(20, 10, 30, 30);
    for (const Row &row : rows) {
        auto *mover = new xuiFrame;
        mover->setColor(200, 120, 40);
        mover->setAlpha(255);
        mover->setRect(moverFrom.x, moverFrom.y, moverFrom.w, moverFrom.h, false);
        DialogScene scene(panelRect, {mover});
        RecordingPlatform &platform = scene.platform;
        xuiTexture &backTexture = scene.backTexture;
        qelShell &app = scene.app;
        xuiContainer *panel = scene.panel;
        PictureDialog &dialog = scene.dialog;
        if (row.controlAfter) {
            auto *after = new xuiFrame;
            after->setColor(20, 200, 90);
            after->setAlpha(160);
            after->setRect(afterRect.x, afterRect.y, afterRect.w, afterRect.h, false);
            app.rootDocument().addChild(after);
        }
        // The dialog to close is shown with a fade of the kind first; the screen then shows the
        // document before the fade.
        if (row.open == Open::kClose) app.showDialog(&dialog, row.kind, 0.25f);
        app.rootDocument().invalidateAll();
        for (int frame = 0; frame < 2 || (frame < 30 && app.inputBlocked()); ++frame) {
            platform.ticks += 33;
            app.tick();
        }
        if (row.delay > 0.0f) app.setDelayTimer(row.delay);
        if (row.open == Open::kInHook) app.setRenderHook(&openDialogInHook, &dialog);
        if (row.open == Open::kInPlay) app.showDialog(&dialog, row.kind, 0.25f);
        if (row.open == Open::kClose) app.hideDialog(&dialog, 0.25f);
        framesOfFade(platform, app, mover, moverTo, 3);
        ASSERT_FALSE(app.inputBlocked()) << row.what << ": the fade ended";
        const zebImage *pictureLayer = app.dialogFade().layerB()->image();
        const size_t picturesBefore = platform.quadsOf(pictureLayer).size();
        const std::vector<xuiRect> clips = nextFrameClips(platform, app, backTexture);
        const std::vector<RecordedQuad> pictures = platform.quadsOf(pictureLayer);
        ASSERT_EQ(pictures.size(), picturesBefore + (row.pictureBack || row.pictureUnder ? 1 : 0)) << row.what;
        if (row.pictureBack) {
            const RecordedQuad &quad = pictures.back();
            EXPECT_EQ(xuiRect(int32_t(quad.x()), int32_t(quad.y()), int32_t(quad.w()), int32_t(quad.h())), screen)
                << row.what << ": the picture goes back whole";
        }
        ASSERT_FALSE(clips.empty()) << row.what;
        if (row.whole) {
            EXPECT_EQ(clips, std::vector<xuiRect>{screen}) << row.what;
            continue;
        }
        // The background is drawn again where the control was and is and where the dialog is and
        // drew, and nowhere else.
        const xuiRect dialogRect = panel->getRect(true);
        const xuiRect moverArea(moverFrom.x, moverFrom.y, int32_t(moverTo.right() - moverFrom.x),
                                int32_t(moverTo.bottom() - moverFrom.y));
        for (const xuiRect &clip : clips)
            EXPECT_TRUE(clip.isInside(dialogRect) || clip.isInside(app.dialogFade().captured()) ||
                        clip.isInside(moverArea))
                << row.what << ": drawn at " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
        const auto drawnAt = [&](const xuiRect &area) {
            return std::any_of(clips.begin(), clips.end(),
                               [&](const xuiRect &clip) { return !xuiRect::intersection(clip, area).isEmpty(); });
        };
        for (const xuiRect &changed : {moverFrom, moverTo})
            EXPECT_TRUE(drawnAt(changed)) << row.what << ": not drawn at " << changed.x << "," << changed.y;
        // Under the control drawn after the dialog, the background; elsewhere under the dialog,
        // the picture put back.
        const xuiRect overAfter = xuiRect::intersection(dialogRect, afterRect);
        EXPECT_EQ(drawnAt(row.controlAfter ? overAfter : dialogRect), !row.pictureUnder || row.controlAfter)
            << row.what << ": the background under the dialog";
        const bool underDialog =
            std::any_of(pictures.begin() + ptrdiff_t(picturesBefore), pictures.end(), [&](const RecordedQuad &q) {
                return dialogRect.isInside(xuiRect(int32_t(q.x()), int32_t(q.y()), int32_t(q.w()), int32_t(q.h())));
            });
        EXPECT_EQ(underDialog, row.pictureUnder || row.pictureBack) << row.what << ": the picture under the dialog";
    }
}

// A fade's frame draws its picture again only under the dialog where the screen still shows the
// picture around it (the fade's previous frame drew no fill over it), and whole otherwise.
TEST(QelFade, AFadeFrameDrawsThePictureAgainOnlyUnderTheDialog) {
    struct Row {
        const char *what;
        bool inHook;
        qelDialogFadeKind kind;
        bool whole;
    };
    const Row rows[] = {
        {"plain, opened in play", false, qelDialogFadeKind::kPlain, false},
        {"plain, opened in a hook's frame", true, qelDialogFadeKind::kPlain, false},
        {"dimming the screen", false, qelDialogFadeKind::kDimFadingHalf, true},
    };
    for (const Row &row : rows) {
        DialogScene scene({300, 200, 40, 30}, {});
        RecordingPlatform &platform = scene.platform;
        qelShell &app = scene.app;
        PictureDialog &dialog = scene.dialog;
        app.rootDocument().invalidateAll();
        for (int frame = 0; frame < 2; ++frame) {
            platform.ticks += 33;
            app.tick();
        }
        if (row.inHook)
            app.setRenderHook(&openDialogInHook, &dialog);
        else
            app.showDialog(&dialog, row.kind, 0.25f);
        const zebImage *pictureLayer = app.dialogFade().layerB()->image();
        int later = 0;
        for (int frame = 1; frame <= 30 && (frame == 1 || app.inputBlocked()); ++frame) {
            const size_t before = platform.quadsOf(pictureLayer).size();
            platform.ticks += 33;
            app.tick();
            const std::vector<RecordedQuad> quads = platform.quadsOf(pictureLayer);
            // Opened in play, the fade's first frame finds the picture on the screen, taken from
            // it, and draws none of it; opened in a hook's frame, the fade's frames begin with the
            // next one, which draws it over what the hook left.
            if (frame == 1 && !row.inHook) EXPECT_EQ(quads.size(), before) << row.what << ": the first frame";
            if (frame <= (row.inHook ? 2 : 1)) continue;
            ASSERT_EQ(quads.size(), before + 1) << row.what << ": frame " << frame;
            const RecordedQuad &quad = quads.back();
            const xuiRect drawn(int32_t(quad.x()), int32_t(quad.y()), int32_t(quad.w()), int32_t(quad.h()));
            if (row.whole)
                EXPECT_EQ(drawn, DialogScene::kScreen) << row.what << ": frame " << frame;
            else
                EXPECT_TRUE(drawn.isInside(app.dialogFade().captured()) && !drawn.isEmpty())
                    << row.what << ": frame " << frame << " drew " << drawn.x << "," << drawn.y << " " << drawn.w << "x"
                    << drawn.h;
            ++later;
        }
        EXPECT_FALSE(app.inputBlocked()) << row.what << ": the fade ended";
        EXPECT_GT(later, 2) << row.what;
    }
}

// A shell whose screen fade ends by opening a dialog in its hook's frame, as a mini-game's entry
// ends with its how-to-play, the fade told of it beforehand or not.
class FadeIntoDialogShell : public qelShell {
public:
    void fadeInto(xuiNode *node, xuiDialog *dialog, bool told) {
        m_endDialog = dialog;
        m_dialogAtFadeEnd = told;
        startScreenFade(0.0f, 1.0f, 250.0f, node, qelFadeEvent::kFadeIn, true,
                        static_cast<qelFadeCallback>(&FadeIntoDialogShell::openEndDialog));
    }

private:
    void openEndDialog() { showDialog(m_endDialog, qelDialogFadeKind::kPlain, 0.2f); }

    xuiDialog *m_endDialog = nullptr;
};

// Told that a dialog opens as it ends, a cross-fade draws its node into the dialog fade's picture
// in its frames that draw nothing else (its backdrop over the whole picture at once, then what
// lies over it a band of rows at a time), and the frame that ends it draws none of the node
// there. Untold, after a control that draws before the node, or with the node changed after its
// parts were drawn (they start over and are not all drawn by the end), that frame draws the whole
// document into the picture.
TEST(QelFade, ACrossFadeIntoADialogDrawsItsNodeIntoThePictureBeforeItEnds) {
    constexpr int32_t kBand = 192;
    struct Row {
        const char *what;
        bool told, drawnBefore;
        int changedInFrame;  // 0: never
        size_t backdrops, bands, backdropsAtTheEnd;
    };
    const Row rows[] = {
        {"told", true, false, 0, 1, 4, 0},
        {"untold", false, false, 0, 0, 0, 1},
        {"a control drawn before the node", true, true, 0, 1, 4, 1},
        {"the node changed after its parts", true, false, 7, 2, 6, 1},
    };
    const xuiRect screen(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight);
    for (const Row &row : rows) {
        RecordingPlatform platform;
        platform.texturesHaveImages = true;
        platform.screen.w = screen.w;
        platform.screen.h = screen.h;
        xuiTexture backTexture, pieceTexture, panelTexture;
        FadeIntoDialogShell app;
        app.screenFade().createLayers();
        app.dialogFade().createLayers(&app.screenFade());
        app.takeScreenTexture();
        backTexture.create(screen.w, screen.h);
        pieceTexture.create(100, screen.h);
        panelTexture.create(40, 30);
        const auto picture = [](xuiTexture &texture, const xuiRect &r) {
            auto *image = new xuiImage;
            image->setTexture(&texture);
            image->setRect(r.x, r.y, r.w, r.h, false);
            return image;
        };
        auto *before = new xuiFrame;
        before->setRect(0, 0, 100, 100, false);
        before->setFlag(xuiNode::kNodeFlagRender, row.drawnBefore);
        auto *game = new xuiContainer;
        game->setRect(screen.x, screen.y, screen.w, screen.h, false);
        xuiImage *back = picture(backTexture, screen);
        game->addChild(back);
        game->addChild(picture(pieceTexture, {400, 0, 100, screen.h}));
        auto *panel = new xuiContainer;
        panel->setRect(300, 200, 40, 30, false);
        panel->addChild(picture(panelTexture, {0, 0, 40, 30}));
        PictureDialog dialog;
        dialog.setPanel(panel);
        for (xuiNode *node :
             {static_cast<xuiNode *>(before), static_cast<xuiNode *>(game), static_cast<xuiNode *>(panel)})
            app.rootDocument().addChild(node);
        app.fadeInto(game, &dialog, row.told);
        size_t backdrops = 0, bands = 0, backdropsAtTheEnd = 0;
        for (int frame = 1; frame <= 20 && app.renderHook() == &qelShell::renderScreenCrossFade; ++frame) {
            if (frame == row.changedInFrame) back->invalidate();
            const size_t backBefore = platform.quadsOf(backTexture.image()).size();
            const size_t pieceBefore = platform.quadsOf(pieceTexture.image()).size();
            platform.ticks += 33;
            app.tick();
            const bool ended = app.renderHook() == &qelShell::renderDialogFade;
            const size_t backNow = platform.quadsOf(backTexture.image()).size() - backBefore;
            const std::vector<RecordedQuad> pieces = platform.quadsOf(pieceTexture.image());
            // The first frame draws the node onto the screen.
            if (frame > 1 && !ended) backdrops += backNow;
            if (ended) backdropsAtTheEnd = backNow;
            for (size_t i = pieceBefore; frame > 1 && i < pieces.size(); ++i) bands += pieces[i].clipH == kBand;
        }
        ASSERT_EQ(app.renderHook(), &qelShell::renderDialogFade) << row.what << ": the dialog opened";
        EXPECT_EQ(backdrops, row.backdrops) << row.what;
        EXPECT_EQ(bands, row.bands) << row.what;
        EXPECT_EQ(backdropsAtTheEnd, row.backdropsAtTheEnd) << row.what;
    }
}

// A stalled frame moves the game by a tenth of a second at most, a clock going back not at all.
TEST(QelFrameTime, ClampedToATenthOfASecond) {
    struct Row {
        uint32_t previous, now;
        float seconds;
    };
    const Row rows[] = {
        {1000, 1033, 0.033f}, {1000, 1100, 0.1f},     {1000, 1250, 0.1f},     {1000, 1000, 0.0f},
        {1000, 900, 0.0f},    {0xFFFFFFF0u, 5, 0.0f}, {0, 0xFFFFFFFFu, 0.1f},
    };
    for (const Row &row : rows)
        EXPECT_FLOAT_EQ(qelFrameTime(row.previous, row.now), row.seconds) << row.previous << " -> " << row.now;
}

// A cross-fade told that a dialog opens as it ends draws its node into layer A in its quiet
// frames; when its end opens none, the node's changes under the fade are drawn in the next frame,
// as after a fade told nothing.
class ToldCrossFadeShell : public qelShell {
public:
    void fadeIn(xuiNode *node, bool told) {
        m_dialogAtFadeEnd = told;
        startScreenFade(0.0f, 1.0f, 250.0f, node, qelFadeEvent::kFadeIn, true);
    }
};

TEST(QelFade, TheNodesChangesUnderAToldCrossFadeAreDrawnAfterIt) {
    struct Row {
        const char *what;
        bool told;
        int moveFrame;
    };
    const Row rows[] = {
        {"untold", false, 4},
        {"told, moved while its parts are drawn", true, 4},
        {"told, moved in its first part's frame", true, 2},
    };
    const xuiRect screenRect = DialogScene::kScreen, moverFrom(600, 500, 20, 20), moverTo(640, 520, 20, 20);
    for (const Row &row : rows) {
        ShellOnScreen<ToldCrossFadeShell> scene;
        RecordingPlatform &platform = scene.platform;
        xuiTexture &backTexture = scene.backTexture;
        ToldCrossFadeShell &app = scene.app;
        xuiFrame *mover = nullptr;
        xuiContainer *screen = screenWithMover(backTexture, moverFrom, mover);
        screen->setFlags(xuiNode::kNodeFlagsAll);
        app.rootDocument().addChild(screen);
        app.rootDocument().invalidateAll();
        app.fadeIn(screen, row.told);
        framesOfFade(platform, app, mover, moverTo, row.moveFrame);
        ASSERT_FALSE(app.inputBlocked()) << row.what << ": the fade ended";
        const std::vector<xuiRect> clips = nextFrameClips(platform, app, backTexture);
        for (const xuiRect &changed : {moverFrom, moverTo})
            EXPECT_TRUE(
                std::any_of(clips.begin(), clips.end(),
                            [&](const xuiRect &clip) { return !xuiRect::intersection(clip, changed).isEmpty(); }))
                << row.what << ": not drawn at " << changed.x << "," << changed.y;
    }
}

}  // namespace
