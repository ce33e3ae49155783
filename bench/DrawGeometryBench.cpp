// A full-screen 1024 x 768 quad through zebSDLDrawGeometry against pixman's own
// composite of the same quad and against memcpy of the same pixels. The translucent
// texture is drawn from its straight pixels, premultiplied on the way; pixman composites
// pixels premultiplied beforehand, so the ratio of the two is the price of keeping no copy
// (every pixel here is translucent: the worst case). A screen fade's capture clears its opaque
// layer to opaque black and copies an opaque background over it: against memcpy twice.
#include "zebPlatform.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <vector>

namespace {

constexpr int width = 1024, height = 768;
constexpr int64_t pixels = int64_t(width) * height;
constexpr uint8_t strength = 200;  // the texture's alpha byte

// Straight pixels with alpha running across every value.
uint32_t translucent(int i) {
    uint32_t a = uint32_t(i * 7) & 255;
    return a << 24 | (uint32_t(i) * 2654435761u & 0xffffff);
}

uint32_t opaque(int i) { return 0xff000000 | (uint32_t(i) * 2654435761u & 0xffffff); }

zebImage *imageOf(uint32_t (*pixel)(int)) {
    zebImage *image = zebSDLCreateTexture(width, height, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
    zebSDLLockTexture(image);
    auto *row = static_cast<uint32_t *>(image->pixels);
    for (int i = 0; i < pixels; ++i) row[i] = pixel(i);
    zebSDLUnlockTexture(image);
    return image;
}

void report(benchmark::State &state) {
    state.SetItemsProcessed(state.iterations() * pixels);
    state.SetBytesProcessed(state.iterations() * pixels * 4);
}

void BM_Memcpy(benchmark::State &state) {
    std::vector<uint32_t> source(pixels), target(pixels);
    for (int i = 0; i < pixels; ++i) source[i] = opaque(i);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), pixels * 4);
        benchmark::ClobberMemory();
    }
    report(state);
}

void BM_PixmanOver(benchmark::State &state) {
    std::vector<uint32_t> source(pixels), target(pixels, 0xff204080);
    for (int i = 0; i < pixels; ++i) {
        uint32_t s = translucent(i), a = s >> 24;
        auto scale = [a](uint32_t c) {
            uint32_t t = c * a + 128;
            return (t + (t >> 8)) >> 8;
        };
        source[i] = a << 24 | scale(s >> 16 & 255) << 16 | scale(s >> 8 & 255) << 8 | scale(s & 255);
    }
    pixman_image_t *src = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, source.data(), width * 4);
    pixman_image_t *dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, target.data(), width * 4);
    pixman_color_t alpha{0, 0, 0, uint16_t(strength * 257)};
    pixman_image_t *mask = pixman_image_create_solid_fill(&alpha);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, width, height);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(mask);
    pixman_image_unref(dst);
    pixman_image_unref(src);
    report(state);
}

// Full-screen quads of the pixels into an opaque target, each after a clear to opaque black of
// the whole target when `clearFirst`.
void drawQuads(benchmark::State &state, uint32_t (*pixel)(int), uint8_t alpha, bool clearFirst = false) {
    zebImage *target = imageOf([](int) { return 0xff204080u; });
    zebImage *source = imageOf(pixel);
    zebImage *previous = zebSDLSetRenderTarget(target);
    const zebGeometry quad = zebQuad(0, 0, width, height, alpha, 0, 0, width, height);
    const zebGeometry black = zebQuad(0, 0, width, height, 0xff000000u, 0, 0, width, height);
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(source);
    for (auto _ : state) {
        if (clearFirst) {
            zebSDLEnable(zebOptClear);
            zebSDLDrawGeometry(&black);
            zebSDLDisable(zebOptClear);
        }
        zebSDLDrawGeometry(&quad);
        benchmark::ClobberMemory();
    }
    zebSDLBindTexture(nullptr);
    zebSDLSetRenderTarget(previous);
    zebSDLFreeTexture(source);
    zebSDLFreeTexture(target);
    report(state);
}

void BM_DrawGeometryBlend(benchmark::State &state) { drawQuads(state, translucent, strength); }

void BM_DrawGeometryOpaque(benchmark::State &state) { drawQuads(state, opaque, 255); }

void BM_DrawGeometryClearThenOpaque(benchmark::State &state) { drawQuads(state, opaque, 255, true); }

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_PixmanOver);
BENCHMARK(BM_DrawGeometryBlend);
BENCHMARK(BM_DrawGeometryOpaque);
BENCHMARK(BM_DrawGeometryClearThenOpaque);

}  // namespace

BENCHMARK_MAIN();
