#include "zebStraightBlend.h"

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
}  // namespace

void zebStraightBlend::row(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend) {
    const __m128i zero = _mm_setzero_si128(), strength = _mm_set1_epi16(alpha);
    const bool scale = alpha != 255;
    int64_t i = 0;
    for (; i + 2 <= count; i += 2) {
        __m128i straight = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(from + i)), zero);
        __m128i target = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(to + i)), zero);
        __m128i pixels = drawn(straight, target, strength, scale, blend);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(to + i), _mm_packus_epi16(pixels, zero));
    }
    if (i < count) {
        __m128i straight = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(from[i])), zero);
        __m128i target = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(to[i])), zero);
        to[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(drawn(straight, target, strength, scale, blend), zero)));
    }
}
