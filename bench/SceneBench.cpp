// Frames of a hidden-object scene: N translucent 48 x 48 images in one fitting container over an
// opaque backdrop, drawn through the real platform library into the current render target.
// SceneFullRedraw/N redraws the whole screen each frame (the reference); SceneTenthMove/N moves
// a tenth of the images each frame; SceneFade/N fades the container back and forth.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "BenchScene.h"
#include "xuiContainer.h"
#include "xuiFrame.h"
#include "xuiImage.h"

namespace {
constexpr int kSize = 48;
constexpr float kFrameTime = 1.0f / 30;

struct Scene {
    explicit Scene(int count) {
        benchBindPlatform();
        target.create(1024, 768);
        for (int t = 0; t < 4; ++t) {
            textures.push_back(benchTranslucentTexture(kSize, t));
            document.addChild(textures.back());
        }
        auto *backdrop = new xuiFrame;
        backdrop->setColor(30, 60, 90);
        backdrop->setRect(0, 0, 1024, 768, true);
        document.addChild(backdrop);
        container = new xuiContainer;
        document.addChild(container);
        std::mt19937 random(42);
        std::uniform_int_distribution<int> x(0, 1024 - kSize), y(0, 768 - kSize);
        for (int i = 0; i < count; ++i) {
            auto *image = new xuiImage;
            image->setTexture(textures[size_t(i % 4)]);
            image->setRect(x(random), y(random), kSize, kSize, true);
            container->addChild(image);
            images.push_back(image);
        }
        previous = zebSetRenderTarget(target.image());
        context = std::make_unique<xuiDrawContext>(&target);
        context->applyClip();
        document.invalidateAll();
        frame();
    }
    ~Scene() { zebSetRenderTarget(previous); }
    void frame() { benchFrame(document, *context, kFrameTime); }

    xuiTexture target;
    xuiDocument document;
    std::vector<xuiTexture *> textures;
    xuiContainer *container = nullptr;
    std::vector<xuiImage *> images;
    zebImage *previous = nullptr;
    std::unique_ptr<xuiDrawContext> context;
};

void SceneFullRedraw(benchmark::State &state) {
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.document.invalidateAll();
        scene.frame();
    }
}

// Each frame one image in ten steps 3 pixels, to and fro, so that the scene stays in place.
void SceneTenthMove(benchmark::State &state) {
    Scene scene(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        const int step = (frame / 10) % 2 ? -3 : 3;
        for (size_t i = size_t(frame % 10); i < scene.images.size(); i += 10) {
            const xuiRect r = scene.images[i]->rect();
            scene.images[i]->setPosition(r.x + step, r.y + step);
        }
        scene.frame();
        ++frame;
    }
}

// The container fades between 0.3 and 1 over a second, back and forth.
void SceneFade(benchmark::State &state) {
    Scene scene(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) scene.container->fadeTo((frame / 30) % 2 ? 1.0f : 0.3f, 1.0f, 0.0f);
        scene.frame();
        ++frame;
    }
}

BENCHMARK(SceneFullRedraw)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneTenthMove)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneFade)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
