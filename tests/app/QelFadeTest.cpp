#include "RecordingPlatform.h"
#include "qelFadeDialogEvent.h"
#include "qelFadeScreenEvent.h"
#include "qelFrameTime.h"
#include "qelShell.h"
#include "xuiContainer.h"
#include "xuiGroup.h"
#include "xuiImage.h"

#include <gtest/gtest.h>

#include <functional>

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
        fade.capture(middle, 0xFF000000u);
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

// The cross-fade's layer is drawn opaque, so once a frame has drawn it the screen shows it until
// something else draws there: a frame held by the delay (the document draws) or a screen texture
// taken again. Only then does a frame draw it again.
TEST(QelFade, ACrossFadeDrawsItsLayerAgainOnlyAfterTheScreenMayShowSomethingElse) {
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
        RecordingPlatform platform;
        platform.texturesHaveImages = true;
        qelShell app;
        xuiImage picture;
        xuiDocument holder;
        holder.addChild(&picture);
        app.screenFade().createLayers();
        app.takeScreenTexture();
        app.startScreenFade(0.0f, 1.0f, 250.0f, &picture, qelFadeEvent::kFadeIn, true);
        const zebImage *layer = app.screenFade().layerA()->image();
        ASSERT_NE(layer, nullptr) << row.what;
        // The frames that draw the layer onto the screen.
        int drawingFrames = 0;
        for (int frame = 1; frame <= 12 && app.inputBlocked(); ++frame) {
            const size_t before = platform.quadsOf(layer).size();
            platform.ticks += 33;
            app.tick();
            drawingFrames += platform.quadsOf(layer).size() > before;
            if (frame == 2) row.afterSecondFrame(app);
        }
        EXPECT_FALSE(app.inputBlocked()) << row.what << ": the fade ended";
        EXPECT_EQ(drawingFrames, row.drawingFrames) << row.what;
        holder.removeChild(&picture);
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

}  // namespace
