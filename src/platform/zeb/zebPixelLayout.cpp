/*
 * Converts rows of pixels between a format given by depth and channel masks and 32-bit 0xAARRGGBB.
 * The constructor turns each mask into a Channel and notes whether a faster path fits: a plain
 * copy for the identical layout, or masks and shifts alone when every channel has eight bits.
 * Other formats go pixel by pixel through readRaw and expand, or reduce and writeRaw.
 */
#include "zebPixelLayout.h"

#include "zebPremultiply.h"

#include <bit>
#include <cstring>

bool zebPixelLayout::validDepth(int32_t depth) { return depth == 8 || depth == 16 || depth == 24 || depth == 32; }

// Mask 0xF800 gives shift 11 and maximum 31. A zero mask leaves early, since countr_zero would
// return 32 and a shift by that much is undefined.
zebPixelLayout::Channel zebPixelLayout::channelOf(uint32_t mask) {
    Channel channel;
    if (mask == 0) return channel;
    channel.mask = mask;
    channel.shift = uint8_t(std::countr_zero(mask));
    uint32_t bits = uint32_t(std::bit_width(mask >> channel.shift));
    // A full 32-bit channel needs its own case because 1u << 32 is undefined.
    channel.maximum = bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
    return channel;
}

zebPixelFormat zebPixelLayout::describe(int32_t depth, uint32_t rmask, uint32_t gmask, uint32_t bmask, uint32_t amask) {
    zebPixelFormat format{};
    format.bitsPerPixel = depth;
    format.rmask = rmask;
    format.gmask = gmask;
    format.bmask = bmask;
    format.amask = amask;
    auto fill = [](uint32_t mask, uint8_t &shift, uint8_t &loss) {
        Channel channel = channelOf(mask);
        int bits = mask ? std::bit_width(mask >> channel.shift) : 0;
        shift = channel.shift;
        // Loss is how many of eight bits the channel lacks: 3 for a 5-bit channel, 8 for an absent
        // one, 0 for eight bits or more.
        loss = uint8_t(bits >= 8 ? 0 : 8 - bits);
    };
    fill(rmask, format.rshift, format.rloss);
    fill(gmask, format.gshift, format.gloss);
    fill(bmask, format.bshift, format.bloss);
    fill(amask, format.ashift, format.aloss);
    return format;
}

// The fast-path flag bytes8_ is worked out from bytes_ and the channels, and members are
// initialised in the order of their declaration, so those must stay declared before it.
zebPixelLayout::zebPixelLayout(const zebPixelFormat &format)
    : red_(channelOf(format.rmask)),
      green_(channelOf(format.gmask)),
      blue_(channelOf(format.bmask)),
      alpha_(channelOf(format.amask)),
      bytes_(format.bitsPerPixel / 8),
      argb32_(format.bitsPerPixel == 32 && format.rmask == 0xff0000 && format.gmask == 0xff00 && format.bmask == 0xff &&
              format.amask == 0xff000000),
      bytes8_(bytes_ == 4 && eightBits(red_) && eightBits(green_) && eightBits(blue_) &&
              (eightBits(alpha_) || !alpha_.mask)) {}

bool zebPixelLayout::eightBits(const Channel &channel) { return channel.maximum == 255; }

uint32_t zebPixelLayout::expand(const Channel &channel, uint32_t raw, uint32_t absent) {
    if (!channel.maximum) return absent;
    uint32_t v = (raw & channel.mask) >> channel.shift;
    // Scales to 0..255, rounding to nearest: 16 of 31 gives (4080 + 15) / 31 = 132. The product is
    // 64-bit because a channel wider than 24 bits would overflow 32.
    return uint32_t((uint64_t(v) * 255 + channel.maximum / 2) / channel.maximum);
}

uint32_t zebPixelLayout::reduce(const Channel &channel, uint32_t value8) {
    if (!channel.maximum) return 0;
    // The reverse of expand, also rounded: 132 with maximum 31 gives (4092 + 127) / 255 = 16, so
    // that value survives the round trip.
    uint32_t v = uint32_t((uint64_t(value8) * channel.maximum + 127) / 255);
    return (v << channel.shift) & channel.mask;
}

uint32_t zebPixelLayout::readRaw(const uint8_t *at) const {
    switch (bytes_) {
        case 1:
            return at[0];
        case 2: {
            // Copied with memcpy because the address need not be aligned. Two- and four-byte
            // pixels are in the machine's byte order, three-byte ones lowest byte first.
            uint16_t v;
            std::memcpy(&v, at, 2);
            return v;
        }
        case 3:
            return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16;
        default: {
            uint32_t v;
            std::memcpy(&v, at, 4);
            return v;
        }
    }
}

void zebPixelLayout::writeRaw(uint8_t *at, uint32_t raw) const {
    switch (bytes_) {
        case 1:
            at[0] = uint8_t(raw);
            break;
        case 2: {
            uint16_t v = uint16_t(raw);
            std::memcpy(at, &v, 2);
            break;
        }
        case 3:
            at[0] = uint8_t(raw);
            at[1] = uint8_t(raw >> 8);
            at[2] = uint8_t(raw >> 16);
            break;
        default:
            std::memcpy(at, &raw, 4);
            break;
    }
}

void zebPixelLayout::unpackRow(const uint8_t *source, uint32_t *argb, int32_t count) const {
    // This layout would also pass the bytes8_ test, so it is checked first to get the plain copy.
    if (argb32_) {
        std::memcpy(argb, source, size_t(count) * 4);
        return;
    }
    if (bytes8_) {
        unpackBytesRow(source, argb, count);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint32_t raw = readRaw(source + size_t(i) * bytes_);
        argb[i] = expand(alpha_, raw, 255) << 24 | expand(red_, raw, 0) << 16 | expand(green_, raw, 0) << 8 |
                  expand(blue_, raw, 0);
    }
}

void zebPixelLayout::unpackBytesRow(const uint8_t *source, uint32_t *argb, int32_t count) const {
    // An 8-bit channel expands to itself, so each is a mask and a shift; a missing alpha is 255.
    const uint32_t rm = red_.mask, gm = green_.mask, bm = blue_.mask, am = alpha_.mask;
    const uint32_t rs = red_.shift, gs = green_.shift, bs = blue_.shift, as = alpha_.shift;
    const uint32_t absentAlpha = am ? 0 : 0xff000000u;
    for (int32_t i = 0; i < count; ++i) {
        uint32_t raw;
        std::memcpy(&raw, source + size_t(i) * 4, 4);
        argb[i] = (absentAlpha | ((raw & am) >> as) << 24) | ((raw & rm) >> rs) << 16 | ((raw & gm) >> gs) << 8 |
                  ((raw & bm) >> bs);
    }
}

// The flag opaque is carried from row to row: start it as true, and one row with a pixel below
// alpha 255 makes it false for good. The result tells whether any premultiplied pixel of this row
// is non-zero.
bool zebPixelLayout::unpackPremultipliedRow(const uint8_t *source, uint32_t *argb, int32_t count, bool &opaque) const {
    unpackRow(source, argb, count);
    uint32_t alphas = 0xff000000, any = 0;
    for (int32_t i = 0; i < count; ++i) {
        argb[i] = zebPremultiply::toPremultiplied(argb[i]);
        // The AND of all alphas stays 255 only if each one is 255. An empty row leaves opaque as
        // it was and returns false.
        alphas &= argb[i];
        any |= argb[i];
    }
    opaque = opaque && (alphas >> 24) == 255;
    return any != 0;
}

// Stores the colours as given, without undoing any premultiplication. The target is read as well
// as written unless the layout is plain ARGB, whose masks cover every bit.
void zebPixelLayout::packRow(const uint32_t *argb, uint8_t *target, int32_t count) const {
    if (argb32_) {
        std::memcpy(target, argb, size_t(count) * 4);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint32_t p = argb[i];
        uint32_t raw = reduce(alpha_, p >> 24) | reduce(red_, (p >> 16) & 255) | reduce(green_, (p >> 8) & 255) |
                       reduce(blue_, p & 255);
        // Bits outside every mask keep what the caller had there.
        uint32_t kept = readRaw(target + size_t(i) * bytes_) & ~(red_.mask | green_.mask | blue_.mask | alpha_.mask);
        // The two parts cannot overlap, since reduce confines each channel to its mask. With 5-bit
        // channels in the low 15 bits and no alpha, bit 15 keeps its old value.
        writeRaw(target + size_t(i) * bytes_, raw | kept);
    }
}
