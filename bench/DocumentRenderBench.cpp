// Rendering a document of 200 images through the real platform library into a 1024 x 768
// target, against the reference of drawing the same 200 textured quads straight through the
// platform calls. The target is the platform's current render target throughout, as the screen
// is while the game draws a frame; or, as a fade's layer is drawn, an image the context selects
// for each call and leaves again (the same work: choosing it to set a clip reads nothing from it).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "xuiContainer.h"
#include "xuiImage.h"

namespace {
constexpr int kImages = 200;
constexpr int kSize = 48;

struct Scene {
    Scene() {
        benchBindPlatform();
        target.create(1024, 768);
        for (int t = 0; t < 4; ++t) {
            xuiTexture *texture = benchTranslucentTexture(kSize, t);
            document.addChild(texture);
            textures.push_back(texture);
        }
        auto *container = new xuiContainer;
        document.addChild(container);
        for (int i = 0; i < kImages; ++i) {
            auto *image = new xuiImage;
            image->setTexture(textures[i % 4]);
            image->setRect((i % 20) * 50 + 10, (i / 20) * 50 + 10, kSize, kSize, true);
            container->addChild(image);
        }
    }
    xuiTexture target;
    xuiDocument document;
    std::vector<xuiTexture *> textures;
};

void DocumentRender(benchmark::State &state) {
    Scene scene;
    zebImage *previous = zebSetRenderTarget(scene.target.image());
    xuiDrawContext context(&scene.target);
    context.applyClip();
    for (auto _ : state) {
        scene.document.invalidateAll();
        xuiRenderingTraversal(context).apply(&scene.document);
    }
    zebSetRenderTarget(previous);
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(DocumentRender)->Unit(benchmark::kMicrosecond);

void DocumentRenderIntoLayer(benchmark::State &state) {
    Scene scene;
    xuiDrawContext context(&scene.target);
    for (auto _ : state) {
        scene.document.invalidateAll();
        xuiRenderingTraversal(context).apply(&scene.document);
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(DocumentRenderIntoLayer)->Unit(benchmark::kMicrosecond);

void ReferenceRawQuads(benchmark::State &state) {
    Scene scene;
    zebImage *previous = zebSetRenderTarget(scene.target.image());
    for (auto _ : state) {
        zebSetClipRect(0, 0, 1024, 768);
        for (int i = 0; i < kImages; ++i) {
            const float x = float((i % 20) * 50 + 10), y = float((i / 20) * 50 + 10);
            zebGeometry g{};
            g.kind = 4;
            g.v[0].x = x;
            g.v[0].y = y;
            g.v[0].color = 255;
            g.v[1].x = x + kSize;
            g.v[1].y = y + kSize;
            g.v[1].u = kSize;
            g.v[1].v = kSize;
            zebEnable(zebOptTexture);
            zebBindTexture(scene.textures[i % 4]->image());
            zebDrawGeometry(&g);
        }
        zebBindTexture(nullptr);
    }
    zebSetRenderTarget(previous);
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(ReferenceRawQuads)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
