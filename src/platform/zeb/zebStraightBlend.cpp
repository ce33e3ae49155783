#include "zebStraightBlend.h"

#include "zebBlendBlocks.h"
#include "zebStraightBlendWide.h"

#include <emmintrin.h>

namespace {
// Channel by channel in 16-bit lanes: round(x * m / 255), exact for x, m <= 255.
__m128i scaled(__m128i x, __m128i m) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(0x0101));
}

// Each pixel's alpha lane copied over its four lanes.
__m128i alphas(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels, unpacked to 16-bit lanes.
__m128i drawn(__m128i straight, __m128i target, __m128i strength, bool scale, bool blend) {
    // Premultiplying scales the colour by alpha and alpha by 255, which keeps it.
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i pixel = scaled(straight, _mm_or_si128(_mm_andnot_si128(alphaLanes, alphas(straight)), alphaLanes));
    if (scale) pixel = scaled(pixel, strength);
    if (!blend) return pixel;
    __m128i below = scaled(target, _mm_xor_si128(alphas(pixel), _mm_set1_epi16(0xff)));
    return _mm_adds_epu8(pixel, below);
}

// Whether every pixel's alpha byte equals that of `alpha`.
bool allAlphas(__m128i pixels, uint32_t alpha) {
    const __m128i alphaBytes = _mm_set1_epi32(int(0xff000000));
    const __m128i alphas = _mm_and_si128(pixels, alphaBytes);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(int(alpha)))) == 0xffff;
}

struct Narrow {
    static constexpr int64_t width = 4;
    static __m128i load(const uint32_t *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
    static void store(uint32_t *p, __m128i pixels) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), pixels); }
    static bool transparent(__m128i pixels) { return allAlphas(pixels, 0); }
    static bool opaque(__m128i pixels) { return allAlphas(pixels, 0xff000000); }
    static __m128i draw(__m128i straight, __m128i target, uint8_t alpha, bool scale, bool blend) {
        const __m128i zero = _mm_setzero_si128(), strength = _mm_set1_epi16(alpha);
        const __m128i low =
            drawn(_mm_unpacklo_epi8(straight, zero), _mm_unpacklo_epi8(target, zero), strength, scale, blend);
        const __m128i high =
            drawn(_mm_unpackhi_epi8(straight, zero), _mm_unpackhi_epi8(target, zero), strength, scale, blend);
        return _mm_packus_epi16(low, high);
    }
};
}  // namespace

// Blocks of eight pixels where the processor has AVX2, then of four, then one at a time.
void zebStraightBlend::row(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend) {
    static const bool wide = __builtin_cpu_supports("avx2");
    int64_t i = wide ? zebStraightBlendWide::blocks(to, from, count, alpha, blend) : 0;
    i += zebBlendBlocks<Narrow>(to + i, from + i, count - i, alpha, blend);
    const __m128i zero = _mm_setzero_si128(), strength = _mm_set1_epi16(alpha);
    for (; i < count; ++i) {
        __m128i straight = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(from[i])), zero);
        __m128i target = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(to[i])), zero);
        to[i] =
            uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(drawn(straight, target, strength, alpha != 255, blend), zero)));
    }
}
