// A colour for painting generated art.
#pragma once
#include <cstdint>

// A colour with components 0..1; alpha is straight.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
    static Colour hex(std::uint32_t rgb, float alpha = 1.0f);
    Colour withAlpha(float alpha) const;
    // Linear mix: t = 0 gives this colour, t = 1 the other.
    Colour mix(const Colour &other, float t) const;
};
