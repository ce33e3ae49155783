// Conversions between straight and premultiplied 0xAARRGGBB pixels. The
// product rounds exactly (round(c * a / 255)), as the compositor does.
#ifndef ZEB_PREMULTIPLY_H
#define ZEB_PREMULTIPLY_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct zebPremultiply {
    // What premultiplying does to a picture's straight pixels: they are all opaque; it changes
    // none of them and some are not opaque (transparent black, say); it changes some; or they
    // have not been looked at.
    enum class Rows { unknown, opaque, unchanged, changed };

    // ceil(2^32 / a) for each alpha: a numerator below 2^16 times it, shifted down 32 bits, is
    // its exact quotient by a (the error stays under 2^-16, the fraction of n / a at most
    // 253 / 254), without a division per channel.
    struct Reciprocals {
        uint64_t of[256] = {};
        constexpr Reciprocals() {
            for (uint64_t a = 1; a < 256; ++a) of[a] = ((uint64_t(1) << 32) + a - 1) / a;
        }
    };
    static const Reciprocals &reciprocals() {
        static constexpr Reciprocals table;
        return table;
    }

    static uint32_t scale(uint32_t channel, uint32_t alpha) {
        uint32_t t = channel * alpha + 128;
        return (t + (t >> 8)) >> 8;
    }

    static uint32_t toPremultiplied(uint32_t straight) {
        uint32_t a = straight >> 24;
        if (a == 255) return straight;
        if (a == 0) return 0;
        return a << 24 | scale((straight >> 16) & 255, a) << 16 | scale((straight >> 8) & 255, a) << 8 |
               scale(straight & 255, a);
    }

    static uint32_t toStraight(uint32_t premultiplied) {
        uint32_t a = premultiplied >> 24;
        if (a == 255) return premultiplied;
        if (a == 0) return 0;
        const uint64_t reciprocal = reciprocals().of[a];
        auto channel = [a, reciprocal](uint32_t c) {
            uint32_t v = uint32_t(((c * 255 + a / 2) * reciprocal) >> 32);
            return v > 255 ? 255u : v;
        };
        return a << 24 | channel((premultiplied >> 16) & 255) << 16 | channel((premultiplied >> 8) & 255) << 8 |
               channel(premultiplied & 255);
    }

    // What premultiplying does to h rows of w straight pixels, `pitch` pixels apart. Blocks of
    // opaque and transparent black pixels, which it leaves alone, are passed over whole; only a
    // block holding another pixel, and the end of a row, are looked at pixel by pixel.
    static Rows rowsOf(const uint32_t *pixels, int32_t w, int32_t h, size_t pitch) {
        constexpr int32_t block = 16;
        uint32_t alphas = 0xff000000;
        const auto eachPixel = [&alphas](const uint32_t *from, const uint32_t *to) {
            for (; from < to; ++from) {
                if (toPremultiplied(*from) != *from) return false;
                alphas &= *from;
            }
            return true;
        };
        for (int32_t y = 0; y < h; ++y) {
            const uint32_t *row = pixels + size_t(y) * pitch;
            int32_t i = 0;
            for (; i + block <= w; i += block) {
                // p - 1 wraps to the top for 0, and opaque pixels are the top 2^24 values.
                uint32_t least = 0xffffffff, together = 0xffffffff;
                for (int32_t k = 0; k < block; ++k) {
                    least = std::min(least, row[i + k] - 1);
                    together &= row[i + k];
                }
                if (least >= 0xfeffffffu)
                    alphas &= together;
                else if (!eachPixel(row + i, row + i + block))
                    return Rows::changed;
            }
            if (!eachPixel(row + i, row + w)) return Rows::changed;
        }
        return (alphas >> 24) == 255 ? Rows::opaque : Rows::unchanged;
    }
};

#endif
