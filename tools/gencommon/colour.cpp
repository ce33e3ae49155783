/*
 * Builds colours from packed 0xrrggbb integers and mixes them; nothing is clamped, so t outside
 * 0..1 runs past either colour.
 */
#include "colour.h"

Colour Colour::hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Colour Colour::withAlpha(float alpha) const { return {r, g, b, alpha}; }

Colour Colour::mix(const Colour &other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}
