/*
 * Paints each piece of scenery as a main outline first, then details over it. Secondary shades are
 * mostly mixed from the given colour with the dark or paper tone, so a new main colour carries
 * through to folds, weave and bands. No state is kept between calls.
 */
#include "coverShapes.h"

#include <cmath>

namespace {

const Colour kPaper = Colour::hex(0xf0e2c0);
const Colour kDark = Colour::hex(0x2a1a10);

}  // namespace

void CoverShapes::books(ObjectCanvas &c, const Colour &colour) {
    const Colour spines[] = {colour, colour.mix(Colour::hex(0x2a4a7a), 0.55f), colour.mix(Colour::hex(0x3a6a30), 0.5f)};
    for (int i = 0; i < 3; ++i) {
        // Books stack upwards with tops at 14, -6 and -26. Each is 18 high, leaving a gap of 2,
        // and the alternating shift makes the pile uneven.
        const float top = 14 - i * 20, shift = (i % 2 ? 6 : -4);
        c.shape({{-44 + shift, top}, {44 + shift, top}, {44 + shift, top + 18}, {-44 + shift, top + 18}}, spines[i]);
        c.patch({{36 + shift, top + 3}, {42 + shift, top + 3}, {42 + shift, top + 15}, {36 + shift, top + 15}}, kPaper);
        c.stroke(-30 + shift, top + 9, 20 + shift, top + 9, 1.4f, kPaper.mix(spines[i], 0.4f));
    }
}

void CoverShapes::cloth(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-48, -6}, {-20, -16}, {10, -10}, {46, -18}, {50, 20}, {30, 30}, {4, 22}, {-26, 32}, {-50, 24}}, colour);
    const Colour fold = colour.mix(kDark, 0.3f);
    c.stroke(-20, -12, -14, 28, 2.2f, fold);
    c.stroke(12, -8, 6, 22, 2.2f, fold);
    c.stroke(34, -14, 32, 26, 1.6f, fold);
    c.shine(-30, 0, 14, 0.35f);
}

void CoverShapes::basket(ObjectCanvas &c, const Colour &colour) {
    c.shape({{-46, -12}, {46, -12}, {36, 30}, {-36, 30}}, colour);
    c.ellipse(0, -12, 46, 8, colour.mix(kDark, 0.35f));
    const Colour weave = colour.mix(kDark, 0.4f);
    // Each row is 2.5 shorter at both ends than the one above, following the sloping sides: the
    // last spans -34.5 to 34.5 at y = 25, where the basket is about 37 wide each way.
    for (int i = 0; i < 4; ++i) c.stroke(-42 + i * 2.5f, -2 + i * 9, 42 - i * 2.5f, -2 + i * 9, 1.5f, weave);
    for (int i = -3; i <= 3; ++i) c.stroke(i * 12.0f, -8, i * 10.0f, 28, 1.2f, weave);
}

void CoverShapes::jar(ObjectCanvas &c, const Colour &colour) {
    c.shape(
        {{-14, -40}, {14, -40}, {16, -30}, {32, -14}, {34, 20}, {24, 38}, {-24, 38}, {-34, 20}, {-32, -14}, {-16, -30}},
        colour);
    c.ellipse(0, -40, 15, 4, colour.mix(kDark, 0.4f));
    c.stroke(-32, 4, 32, 4, 2.4f, colour.mix(kPaper, 0.5f));
    c.stroke(-33, 12, 33, 12, 1.4f, colour.mix(kDark, 0.3f));
    c.shine(-16, -12, 10);
}

void CoverShapes::sprig(ObjectCanvas &c, const Colour &colour) {
    c.bar(-40, 30, 30, -30, 2.5f, colour.mix(kDark, 0.4f));
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5 puts the sixth leaf at t = 1. Even leaves point up and left, odd ones down
        // and right.
        const float t = i / 5.0f, x = -36 + 64 * t, y = 26 - 52 * t, side = i % 2 ? 1.0f : -1.0f;
        const float lx = x + side * 14, ly = y + side * 8;
        c.shape({{x, y}, {lx - 6, ly - 8 * side}, {lx + 10, ly}, {lx - 2, ly + 8 * side}}, colour);
    }
}
