#include "zebBilinearScale.h"

#include <emmintrin.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int32_t kWeightBits = 7;
constexpr uint32_t kWeightRange = 1u << kWeightBits;

// A sample point along one axis: the two source pixels either side (the edge one past the
// ends) and the weight of the second.
struct Sample {
    int32_t first, second;
    uint32_t weight;
};

Sample sampleAt(pixman_fixed_t at, int32_t size) {
    const int32_t first = pixman_fixed_to_int(at);
    const auto pad = [size](int32_t i) { return std::clamp(i, 0, size - 1); };
    return {pad(first), pad(first + 1), uint32_t((at >> (16 - kWeightBits)) & (kWeightRange - 1))};
}

// Source rows blended across to the copy's columns, each channel of 8 bits by 7 of weight (15
// bits), in the byte order of the pixels. The copy's rows step down the source, so two rows kept serve
// every copy row.
class AcrossRows {
public:
    AcrossRows(const uint8_t *rows, int32_t stride, std::vector<Sample> columns)
        : m_rows(rows), m_stride(stride), m_columns(std::move(columns)) {
        for (Kept &kept : m_kept) kept.channels.resize(m_columns.size() * 4);
    }
    // The row's blend; `keep` stays valid beside it.
    const uint16_t *row(int32_t source, const uint16_t *keep) {
        for (const Kept &kept : m_kept)
            if (kept.source == source) return kept.channels.data();
        Kept &into = m_kept[0].channels.data() == keep ? m_kept[1] : m_kept[0];
        into.source = source;
        const auto *pixels = m_rows + int64_t(source) * m_stride;
        uint16_t *out = into.channels.data();
        for (const Sample &column : m_columns) {
            const uint8_t *left = pixels + size_t(column.first) * 4, *right = pixels + size_t(column.second) * 4;
            for (int channel = 0; channel < 4; ++channel)
                *out++ = uint16_t(left[channel] * (kWeightRange - column.weight) + right[channel] * column.weight);
        }
        return into.channels.data();
    }

private:
    struct Kept {
        int32_t source = -1;
        std::vector<uint16_t> channels;
    };
    const uint8_t *m_rows;
    int32_t m_stride;
    std::vector<Sample> m_columns;
    Kept m_kept[2];
};
// Each channel of the copy's row: the two rows' blends across, blended down by the weight of the
// lower and cut to 8 bits, eight channels at a time.
void blendDown(const uint16_t *upper, const uint16_t *lower, uint32_t weight, uint8_t *out, size_t channels) {
    const uint32_t upperWeight = kWeightRange - weight;
    const __m128i weights = _mm_set1_epi32(int32_t(weight << 16 | upperWeight));
    size_t i = 0;
    for (; i + 8 <= channels; i += 8) {
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i *>(upper + i));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lower + i));
        const __m128i first =
            _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(above, below), weights), 2 * kWeightBits);
        const __m128i second =
            _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(above, below), weights), 2 * kWeightBits);
        const __m128i words = _mm_packs_epi32(first, second);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(words, words));
    }
    for (; i < channels; ++i) out[i] = uint8_t((upper[i] * upperWeight + lower[i] * weight) >> (2 * kWeightBits));
}
}  // namespace

bool zebBilinearScale::applies(const pixman_transform_t &back) {
    const auto &m = back.matrix;
    return m[0][0] > 0 && m[1][1] > 0 && m[0][1] == 0 && m[1][0] == 0 && m[2][0] == 0 && m[2][1] == 0 &&
           m[2][2] == pixman_fixed_1;
}

bool zebBilinearScale::scale(pixman_image_t *from, const pixman_transform_t &back, uint32_t *into, int32_t w,
                             int32_t h) {
    const int32_t fromW = pixman_image_get_width(from), fromH = pixman_image_get_height(from);
    const auto *rows = reinterpret_cast<const uint8_t *>(pixman_image_get_data(from));
    // Sides beyond pixman's 16-bit extents are left to pixman, which draws nothing there.
    constexpr int32_t longestSide = 32766;
    if (!rows || pixman_image_get_format(from) != PIXMAN_a8r8g8b8 || fromW < 1 || fromH < 1 ||
        std::max({w, h, fromW, fromH}) > longestSide)
        return false;
    // The first copy pixel's centre in the source, then a step of the matrix's scale per pixel.
    pixman_vector_t start{{pixman_fixed_1 / 2, pixman_fixed_1 / 2, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&back, &start)) return false;
    std::vector<Sample> columns(static_cast<size_t>(w));
    pixman_fixed_t x = start.vector[0] - pixman_fixed_1 / 2;
    for (Sample &column : columns) {
        column = sampleAt(x, fromW);
        x += back.matrix[0][0];
    }
    // Blending across and then down gives the sums pixman's blend of the four pixels gives.
    AcrossRows across(rows, pixman_image_get_stride(from), std::move(columns));
    pixman_fixed_t y = start.vector[1] - pixman_fixed_1 / 2;
    const size_t channels = size_t(w) * 4;
    for (int32_t row = 0; row < h; ++row, y += back.matrix[1][1]) {
        const Sample down = sampleAt(y, fromH);
        const uint16_t *upper = across.row(down.first, nullptr);
        const uint16_t *lower = across.row(down.second, upper);
        blendDown(upper, lower, down.weight, reinterpret_cast<uint8_t *>(into + int64_t(row) * w), channels);
    }
    return true;
}
