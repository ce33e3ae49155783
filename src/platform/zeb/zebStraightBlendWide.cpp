/*
 * Draws straight pixels into premultiplied ones, eight per step, by giving the Wide operations to
 * the zebBlendBlocks template. Wide::draw widens bytes to 16-bit lanes, and drawn premultiplies,
 * applies the strength and composites.
 */
#include "zebStraightBlendWide.h"

#include "zebBlendBlocks.h"

#include <immintrin.h>

namespace {
// Channel by channel in 16-bit lanes: round(x * m / 255), exact for x, m <= 255.
__m256i scaled(__m256i x, __m256i m) {
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, m), _mm256_set1_epi16(0x80));
    // The high half of t * 257 equals (t + (t >> 8)) >> 8: 200 * 128 gives t = 25728 and the
    // result 100.
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x0101));
}

// Each pixel's alpha lane copied over its four lanes.
__m256i alphas(__m256i x) {
    // The shuffle works within each 128-bit half, so the indices repeat.
    const __m256i lanes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                           6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(x, lanes);
}

// Four pixels, unpacked to 16-bit lanes.
__m256i drawn(__m256i straight, __m256i target, __m256i strength, bool scale, bool blend) {
    // Premultiplying scales the colour by alpha and alpha by 255, which keeps it.
    __m256i pixel = scaled(straight, _mm256_blend_epi16(alphas(straight), _mm256_set1_epi16(255), 0x88));
    if (scale) pixel = scaled(pixel, strength);
    if (!blend) return pixel;
    // XOR with 255 gives the inverse alpha, 200 becoming 55; the byte add saturates at 255.
    return _mm256_adds_epu8(pixel, scaled(target, _mm256_xor_si256(alphas(pixel), _mm256_set1_epi16(0xff))));
}

struct Wide {
    static constexpr int64_t width = 8;
    static __m256i load(const uint32_t *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
    static void store(uint32_t *p, __m256i pixels) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), pixels); }
    static bool transparent(__m256i pixels) { return _mm256_testz_si256(pixels, _mm256_set1_epi32(int(0xff000000))); }
    // True when no alpha bit is clear in any of the eight pixels.
    static bool opaque(__m256i pixels) { return _mm256_testc_si256(pixels, _mm256_set1_epi32(int(0xff000000))); }
    static __m256i draw(__m256i straight, __m256i target, uint8_t alpha, bool scale, bool blend) {
        const __m256i zero = _mm256_setzero_si256(), strength = _mm256_set1_epi16(alpha);
        // Unpacking takes pixels 0, 1, 4, 5 here and 2, 3, 6, 7 below; packing, also per half,
        // restores their order.
        const __m256i low =
            drawn(_mm256_unpacklo_epi8(straight, zero), _mm256_unpacklo_epi8(target, zero), strength, scale, blend);
        const __m256i high =
            drawn(_mm256_unpackhi_epi8(straight, zero), _mm256_unpackhi_epi8(target, zero), strength, scale, blend);
        return _mm256_packus_epi16(low, high);
    }
};
}  // namespace

// For a count of 13 this returns 8, and zebStraightBlend::row draws the other five.
int64_t zebStraightBlendWide::blocks(uint32_t *to, const uint32_t *from, int64_t count, uint8_t alpha, bool blend) {
    return zebBlendBlocks<Wide>(to, from, count, alpha, blend);
}
