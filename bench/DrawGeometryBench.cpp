// A full-screen 1024 x 768 quad through zebSDLDrawGeometry against pixman's own
// composite of the same quad and against memcpy of the same pixels. The translucent
// texture is drawn from its straight pixels, premultiplied on the way; pixman composites
// pixels premultiplied beforehand, so the ratio of the two is the price of keeping no copy
// (every pixel here is translucent: the worst case). Each quad benchmark also runs its reference
// after every draw, untimed, and reports the ratio of the two from the same run. A screen fade's
// capture clears its opaque layer to opaque black and copies an opaque background over it.
#include "BenchShare.h"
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

// The two references, each set up once and then run a whole screen at a time.
class MemcpyRun {
public:
    MemcpyRun() : source_(pixels), target_(pixels) {
        for (int i = 0; i < pixels; ++i) source_[i] = opaque(i);
    }
    void once() {
        std::memcpy(target_.data(), source_.data(), pixels * 4);
        benchmark::ClobberMemory();
    }

private:
    std::vector<uint32_t> source_, target_;
};

class PixmanOverRun {
public:
    PixmanOverRun() : source_(pixels), target_(pixels, 0xff204080) {
        for (int i = 0; i < pixels; ++i) {
            uint32_t s = translucent(i), a = s >> 24;
            auto scale = [a](uint32_t c) {
                uint32_t t = c * a + 128;
                return (t + (t >> 8)) >> 8;
            };
            source_[i] = a << 24 | scale(s >> 16 & 255) << 16 | scale(s >> 8 & 255) << 8 | scale(s & 255);
        }
        src_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, source_.data(), width * 4);
        dst_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, target_.data(), width * 4);
        pixman_color_t alpha{0, 0, 0, uint16_t(strength * 257)};
        mask_ = pixman_image_create_solid_fill(&alpha);
    }
    ~PixmanOverRun() {
        pixman_image_unref(mask_);
        pixman_image_unref(dst_);
        pixman_image_unref(src_);
    }
    PixmanOverRun(const PixmanOverRun &) = delete;
    PixmanOverRun &operator=(const PixmanOverRun &) = delete;
    void once() {
        pixman_image_composite32(PIXMAN_OP_OVER, src_, mask_, dst_, 0, 0, 0, 0, 0, 0, width, height);
        benchmark::ClobberMemory();
    }

private:
    std::vector<uint32_t> source_, target_;
    pixman_image_t *src_, *dst_, *mask_;
};

template <class Reference>
void BM_Reference(benchmark::State &state) {
    Reference reference;
    for (auto _ : state) reference.once();
    report(state);
}

// The quad drawn in each iteration into an opaque target, after a clear of the whole target to
// opaque black when `clearFirst`; its reference run after it untimed. The counter `ratio` is the
// iteration's CPU time over the reference's, both measured within this run.
template <class Reference>
void drawQuads(benchmark::State &state, uint32_t (*pixel)(int), uint8_t alpha, const char *ratio,
               bool clearFirst = false) {
    Reference reference;
    zebImage *target = imageOf([](int) { return 0xff204080u; });
    zebImage *source = imageOf(pixel);
    zebImage *previous = zebSDLSetRenderTarget(target);
    const zebGeometry quad = zebQuad(0, 0, width, height, alpha, 0, 0, width, height);
    const zebGeometry black = zebQuad(0, 0, width, height, 0xff000000u, 0, 0, width, height);
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(source);
    double seconds = 0, referenceSeconds = 0;
    for (auto _ : state) {
        const double start = benchCpuSeconds();
        if (clearFirst) {
            zebSDLEnable(zebOptClear);
            zebSDLDrawGeometry(&black);
            zebSDLDisable(zebOptClear);
        }
        zebSDLDrawGeometry(&quad);
        benchmark::ClobberMemory();
        seconds += benchCpuSeconds() - start;
        state.PauseTiming();
        const double referenceStart = benchCpuSeconds();
        reference.once();
        referenceSeconds += benchCpuSeconds() - referenceStart;
        state.ResumeTiming();
    }
    zebSDLBindTexture(nullptr);
    zebSDLSetRenderTarget(previous);
    zebSDLFreeTexture(source);
    zebSDLFreeTexture(target);
    report(state);
    if (referenceSeconds > 0) state.counters[ratio] = seconds / referenceSeconds;
}

void BM_DrawGeometryBlend(benchmark::State &state) {
    drawQuads<PixmanOverRun>(state, translucent, strength, "ratio_to_pixman");
}

void BM_DrawGeometryOpaque(benchmark::State &state) { drawQuads<MemcpyRun>(state, opaque, 255, "ratio_to_memcpy"); }

void BM_DrawGeometryClearThenOpaque(benchmark::State &state) {
    drawQuads<MemcpyRun>(state, opaque, 255, "ratio_to_memcpy", true);
}

BENCHMARK(BM_Reference<MemcpyRun>)->Name("BM_Memcpy");
BENCHMARK(BM_Reference<PixmanOverRun>)->Name("BM_PixmanOver");
BENCHMARK(BM_DrawGeometryBlend);
BENCHMARK(BM_DrawGeometryOpaque);
BENCHMARK(BM_DrawGeometryClearThenOpaque);

}  // namespace

BENCHMARK_MAIN();
