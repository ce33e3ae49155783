#include "zebStraightBlend.h"

#include <immintrin.h>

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

// The same arithmetic in 256-bit lanes, for processors that have them.
__attribute__((target("avx2"))) __m256i scaled(__m256i x, __m256i m) {
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, m), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x0101));
}

__attribute__((target("avx2"))) __m256i alphas(__m256i x) {
    const __m256i lanes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                           6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(x, lanes);
}

// Four pixels, unpacked to 16-bit lanes; their alpha lanes are scaled by 255.
__attribute__((target("avx2"))) __m256i drawn(__m256i straight, __m256i target, __m256i strength, bool scale,
                                              bool blend) {
    __m256i pixel = scaled(straight, _mm256_blend_epi16(alphas(straight), _mm256_set1_epi16(255), 0x88));
    if (scale) pixel = scaled(pixel, strength);
    if (!blend) return pixel;
    return _mm256_adds_epu8(pixel, scaled(target, _mm256_xor_si256(alphas(pixel), _mm256_set1_epi16(0xff))));
}

// Eight pixels at a time, as `row` draws four; returns how many it drew, leaving fewer than eight.
__attribute__((target("avx2"))) int64_t wideRow(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha,
                                                bool blend) {
    const __m256i zero = _mm256_setzero_si256(), strength = _mm256_set1_epi16(alpha);
    const __m256i alphaBytes = _mm256_set1_epi32(int(0xff000000));
    const bool scale = alpha != 255;
    int64_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i straight = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + i));
        if (blend && _mm256_testz_si256(straight, alphaBytes)) continue;
        if (!scale && _mm256_testc_si256(straight, alphaBytes)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(to + i), straight);
            continue;
        }
        const __m256i target = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(to + i));
        const __m256i low =
            drawn(_mm256_unpacklo_epi8(straight, zero), _mm256_unpacklo_epi8(target, zero), strength, scale, blend);
        const __m256i high =
            drawn(_mm256_unpackhi_epi8(straight, zero), _mm256_unpackhi_epi8(target, zero), strength, scale, blend);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(to + i), _mm256_packus_epi16(low, high));
    }
    return i;
}
}  // namespace

// Four pixels at a time, eight where the processor has 256-bit lanes; a run of transparent
// pixels blended leaves the target as it is, and opaque ones at full strength replace it, as
// pixman skips and copies them.
void zebStraightBlend::row(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend) {
    static const bool wide = __builtin_cpu_supports("avx2");
    const __m128i zero = _mm_setzero_si128(), strength = _mm_set1_epi16(alpha);
    const __m128i alphaBytes = _mm_set1_epi32(int(0xff000000));
    const bool scale = alpha != 255;
    int64_t i = wide ? wideRow(to, from, count, alpha, blend) : 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i straight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        const __m128i a = _mm_and_si128(straight, alphaBytes);
        if (blend && _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        if (!scale && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaBytes)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), straight);
            continue;
        }
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to + i));
        const __m128i low =
            drawn(_mm_unpacklo_epi8(straight, zero), _mm_unpacklo_epi8(target, zero), strength, scale, blend);
        const __m128i high =
            drawn(_mm_unpackhi_epi8(straight, zero), _mm_unpackhi_epi8(target, zero), strength, scale, blend);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_packus_epi16(low, high));
    }
    for (; i < count; ++i) {
        __m128i straight = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(from[i])), zero);
        __m128i target = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(to[i])), zero);
        to[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(drawn(straight, target, strength, scale, blend), zero)));
    }
}
