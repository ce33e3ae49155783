// A frame of a screen of 100 translucent images and a button with a hit mask, drawn into the
// screen of a headless display: with a mouse motion over the button's opaque mask pixels
// (MaskedHover; the button stays in its hover state, so nothing is redrawn) against the same
// frame without input (QuietFrame). The motion costs the mask's pixel read.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "BenchScene.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiFrame.h"
#include "xuiImage.h"

namespace {
constexpr int kSize = 48;

struct HoverScene {
    HoverScene() : display(benchDisplay()), screen(zebGetRenderTarget()), context(&screen) {
        for (int t = 0; t < 4; ++t) document.addChild(benchTranslucentTexture(kSize, t));
        auto *backdrop = new xuiFrame;
        backdrop->setColor(30, 60, 90);
        backdrop->setRect(0, 0, 1024, 768, true);
        // As the document readers make them: images and frames take no events.
        backdrop->setFlag(xuiNode::kNodeFlagEvents, false);
        document.addChild(backdrop);
        auto *container = new xuiContainer;
        document.addChild(container);
        std::mt19937 random(3);
        std::uniform_int_distribution<int> x(0, 1024 - kSize), y(0, 768 - kSize);
        for (int i = 0; i < 100; ++i) {
            auto *image = new xuiImage;
            image->setTexture(static_cast<xuiTexture *>(document.childAt(i % 4)));
            image->setRect(x(random), y(random), kSize, kSize, true);
            image->setFlag(xuiNode::kNodeFlagEvents, false);
            container->addChild(image);
        }
        // The mask is a translucent test texture: its alpha rises from left to right.
        xuiTexture *face = benchTranslucentTexture(kSize, 2);
        document.addChild(face);
        button = new xuiButton;
        for (int state = 0; state < 5; ++state) button->setTexture(face, state);
        button->setTexture(static_cast<xuiTexture *>(document.childAt(0)), xuiButton::kMaskSlot);
        button->setRect(500, 400, kSize, kSize, true);
        container->addChild(button);
        context.applyClip();
        document.invalidateAll();
        move(505, 420);
        frame();
    }
    void frame() {
        benchFrame(document, context, 1.0f / 30);
        zebFlip(display);
    }
    void move(int x, int y) { benchMouse(document, xuiEventMouseMotion, x, y); }

    zebDisplay *display;
    xuiTexture screen;
    xuiDrawContext context;
    xuiDocument document;
    xuiButton *button = nullptr;
};

HoverScene &scene() {
    static HoverScene theScene;
    return theScene;
}

void MaskedHover(benchmark::State &state) {
    HoverScene &s = scene();
    int frame = 0;
    for (auto _ : state) {
        // Points on the mask's opaque right half (its alpha rises from left to right).
        s.move(530 + frame % 10, 410 + frame % 20);
        s.frame();
        ++frame;
    }
}

void QuietFrame(benchmark::State &state) {
    HoverScene &s = scene();
    for (auto _ : state) s.frame();
}

BENCHMARK(MaskedHover)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
