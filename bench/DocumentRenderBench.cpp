// Rendering a document of 200 images through the real platform library into a 1024 x 768
// target, against the reference of drawing the same 200 textured quads straight through the
// platform calls. The target is the platform's current render target throughout, as the screen
// is while the game draws a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "osPaths.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiImage.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {
constexpr int kImages = 200;
constexpr int kSize = 48;

// Benchmarks live in bench/, the platform library in bin/ beside the game.
void bindPlatform() {
    static const bool bound = [] {
        const std::string exe = osExecutablePath();
        zebBindLibrary(exe.substr(0, exe.rfind('/')) + "/../bin/libzeb.so");
        zebStart();
        return true;
    }();
    (void)bound;
}

struct Scene {
    Scene() {
        bindPlatform();
        target.create(1024, 768);
        for (int t = 0; t < 4; ++t) {
            auto *texture = new xuiTexture;
            texture->create(kSize, kSize);
            zebImage *image = texture->image();
            zebLockTexture(image);
            auto *pixels = static_cast<uint32_t *>(image->pixels);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    pixels[y * image->pitch / 4 + x] = (uint32_t(x * 255 / kSize) << 24) | (0x40u << (t * 4)) | 0x202020u;
            zebUnlockTexture(image);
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
